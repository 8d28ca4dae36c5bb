#pragma once

// The program's textures: the star glow and the sign pictures.
constexpr int kGlowBitmap = 149;
// The glow is the first texture of the view's context, so stars bind it by
// this name.
constexpr unsigned int kGlowTexture = 1;

struct CBitmapTexture
{
    unsigned int name = 0; // as handed out by glGenTextures
    int width = 0;
    int height = 0;
};

// Makes a mipmapped RGB texture from a compiled-in 24-bit bitmap and leaves it
// bound. With a fixed name, that name is filled instead of the generated one
// (the glow is made as name 1). Needs a current GL context. A bitmap that
// cannot be found still reserves a name but fills nothing, and gives size 0.
CBitmapTexture LoadBitmapTexture(int bitmapId, unsigned int fixedName = 0);
