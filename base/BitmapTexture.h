#pragma once

// The program's textures: the star glow and the sign pictures.
constexpr int kGlowBitmap = 149;
// The texture names the sky is drawn with. Each context the sky is drawn in
// (the window's view, the off-screen one) is new and shares with no other, so
// its names start at 1. MakeSkyTextures (sky/SkyGlState) makes the star glow
// first, so it is name 1 and the stars bind it by this name, then the twelve
// sign pictures in sign order, names 2 to 13.
constexpr unsigned int kGlowTexture = 1;

struct CBitmapTexture
{
    unsigned int name = 0; // as handed out by glGenTextures
    int width = 0;
    int height = 0;
};

// Makes a mipmapped RGB texture from a compiled-in 24-bit bitmap and leaves it
// bound. With a fixed name, that name is filled instead of the generated one
// (the glow is made as kGlowTexture). Needs a current GL context. A bitmap that
// cannot be found still reserves a name but fills nothing, and gives size 0.
CBitmapTexture LoadBitmapTexture(int bitmapId, unsigned int fixedName = 0);
