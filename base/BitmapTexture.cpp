#include "BitmapTexture.h"

#include "BitmapResource.h"

#include <GL/gl.h>
#include <GL/glu.h>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

// The pixel-store state is left alone: the default unpack alignment of 4 is
// exactly the padded row length of a 24-bit bitmap. No texture parameter is
// set, so each texture keeps GL's initial mipmapped minification.
CBitmapTexture LoadBitmapTexture(int bitmapId, unsigned int fixedName)
{
    const CBitmapResource bitmap = FindBitmapResource(bitmapId & 0xFFFF);
    CBitmapTexture texture;
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, fixedName != 0 ? fixedName : texture.name);
    if (!bitmap.IsValid())
        return texture;
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, bitmap.width, bitmap.height, GL_BGR_EXT, GL_UNSIGNED_BYTE, bitmap.bits);
    texture.width = bitmap.width;
    texture.height = bitmap.height;
    return texture;
}
