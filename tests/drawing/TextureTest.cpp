#include "BitmapResource.h"
#include "BitmapTexture.h"
#include "FrameFixture.h"
#include "SkyGlState.h"
#include "SkyScene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>

namespace {

using TextureTest = FrameFixture;

TEST_F(TextureTest, GlowIsNameOneAndSignPicturesTwoToThirteen)
{
    CSkyScene scene;
    scene.Populate();
    MakeSkyTextures(scene);
    EXPECT_TRUE(glIsTexture(kGlowTexture));
    unsigned int expected = 2;
    for (const CConstellation* constellation : scene.GetConstellations())
        EXPECT_EQ(constellation->GetTexture(), expected++) << constellation->GetName();
    for (const CSkyBody* body : scene.GetBodies())
        EXPECT_EQ(body->GetTexture(), 0u) << body->GetName();

    // Name 1 holds the glow: grey, brightest in the middle.
    glBindTexture(GL_TEXTURE_2D, kGlowTexture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> texels(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    const unsigned char* middle = &texels[(static_cast<std::size_t>(height / 2) * width + width / 2) * 3];
    EXPECT_GT(middle[0], 200);
    EXPECT_EQ(middle[0], middle[1]);
    EXPECT_EQ(middle[1], middle[2]);
    EXPECT_LT(texels[0], 10);
}

// Draws a texture one picture pixel to one screen pixel and compares with
// the picture itself: a wrong row length slants it, swapped channels turn the
// yellow-green letters cyan.
double MeanDifferenceToPicture(int bitmapId, const std::vector<unsigned char>& pixels, int size)
{
    const CBitmapResource picture = FindBitmapResource(bitmapId);
    double sum = 0;
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = picture.bits + static_cast<std::size_t>(y) * picture.RowBytes();
        // Picture rows are bottom first; the frame is read top row first.
        const unsigned char* drawn = &pixels[(static_cast<std::size_t>(size - 1 - y) * size) * 4];
        for (int x = 0; x < picture.width; ++x) {
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(row[x * 3 + 2 - c]) - int(drawn[x * 4 + c]));
        }
    }
    return sum / (3.0 * picture.width * picture.height);
}

void DrawPictureOneToOne(unsigned int texture, int width, int height)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor3d(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2i(0, 0);
    glTexCoord2d(1, 0);
    glVertex2i(width, 0);
    glTexCoord2d(1, 1);
    glVertex2i(width, height);
    glTexCoord2d(0, 1);
    glVertex2i(0, height);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

TEST_F(TextureTest, SignPicturesArriveStraightAndYellowGreen)
{
    // Aries, Virgo and Leo: rows of 939, 933 and 579 bytes, padded to 4.
    for (int id : {152, 162, 157}) {
        SCOPED_TRACE(id);
        const CBitmapTexture texture = LoadBitmapTexture(id);
        PixelProjection();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawPictureOneToOne(texture.name, texture.width, texture.height);
        Grab();
        // GLU rescales to powers of two and back, which blurs edges a little.
        EXPECT_LT(MeanDifferenceToPicture(id, m_pixels, kSize), 12.0);
        EXPECT_GT(Count(IsYellowGreen), 500);
        EXPECT_EQ(Count([](const Rgb& c) { return c.b > 60; }), 0); // no cyan
    }
}

// The control: the same picture read with one-byte rows comes out slanted,
// which the comparison above sees.
TEST_F(TextureTest, OneByteRowsWouldSlant)
{
    const CBitmapResource picture = FindBitmapResource(152);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, picture.width, picture.height, GL_BGR, GL_UNSIGNED_BYTE, picture.bits);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    PixelProjection();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawPictureOneToOne(name, picture.width, picture.height);
    Grab();
    EXPECT_GT(MeanDifferenceToPicture(152, m_pixels, kSize), 20.0);
}

} // namespace
