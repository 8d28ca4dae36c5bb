#include "BitmapResource.h"
#include "BitmapTexture.h"
#include "FrameFixture.h"
#include "SkyGlState.h"
#include "SkyScene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <set>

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

// Stars are the glow drawn anywhere in the frame: drawn into the frame's far
// corner, the glow is as bright and grey in its middle as the texture is.
TEST_F(TextureTest, TheGlowDrawsInTheFarCornerOfTheFrame)
{
    CSkyScene scene;
    scene.Populate();
    MakeSkyTextures(scene);
    constexpr int kSide = 100;
    PixelProjection();
    glTranslated(kSize - kSide, kSize - kSide, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawPictureOneToOne(kGlowTexture, kSide, kSide);
    Grab();
    const Rgb middle = At(kSize - kSide / 2, kSide / 2); // rows run top down
    EXPECT_GT(middle.r, 200);
    EXPECT_EQ(middle.r, middle.g);
    EXPECT_EQ(middle.g, middle.b);
    EXPECT_LT(At(kSize / 2, kSize / 2).r, 10) << "nothing drawn outside the corner";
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

// A body given a picture wears it: drawn as a sphere that fills the frame,
// the picture's black background and its letters show through the body's
// colour, where the same body without a picture is one even shade.
TEST_F(TextureTest, ABodyWithAPictureWearsItAndOneWithoutMakesNone)
{
    const auto drawnBody = [this](CSkyBody& body) {
        body.SetColor(1.0f, 1.0f, 1.0f);
        body.SetRadius(1.0);
        GLuint before = 0;
        glGenTextures(1, &before);
        body.MakeTexture();
        GLuint after = 0;
        glGenTextures(1, &after);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Self-lit, so the picture's shades come through without the
        // scene's lights.
        const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, white);
        body.Draw();
        Grab();
        return after - before - 1; // textures the body made
    };
    const auto distinctShades = [this] {
        std::set<int> shades;
        for (int x = kSize / 4; x < 3 * kSize / 4; ++x) {
            const Rgb c = At(x, kSize / 2);
            shades.insert(c.r * 65536 + c.g * 256 + c.b);
        }
        return shades.size();
    };

    CSkyBody plain(nullptr, "PLAIN", 0);
    EXPECT_EQ(drawnBody(plain), 0u);
    EXPECT_EQ(plain.GetTexture(), 0u);
    const int plainLit = Count(IsLit);
    EXPECT_GT(plainLit, kSize * kSize / 2);
    EXPECT_EQ(Count(IsYellowGreen), 0);

    CSkyBody pictured(nullptr, "PICTURED", 152); // the ARIES picture
    EXPECT_EQ(drawnBody(pictured), 1u);
    EXPECT_TRUE(glIsTexture(pictured.GetTexture()));
    EXPECT_GT(Count(IsYellowGreen), 500) << "the letters on the sphere";
    EXPECT_LT(Count(IsLit), plainLit / 2) << "the picture's black background";
    EXPECT_GT(distinctShades(), 3u);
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
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, picture.width, picture.height, GL_BGR_EXT, GL_UNSIGNED_BYTE, picture.bits);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    PixelProjection();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawPictureOneToOne(name, picture.width, picture.height);
    Grab();
    EXPECT_GT(MeanDifferenceToPicture(152, m_pixels, kSize), 20.0);
}

} // namespace
