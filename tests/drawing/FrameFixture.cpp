/*
 * Sets up a GL context for a drawing test and reads its pixels back. SetUp comes first, then the
 * test draws, and Grab copies the frame into m_pixels. At and Count read only that copy, so later
 * drawing needs another Grab.
 */
#include "FrameFixture.h"

#include "SkyGlState.h"

#include <QGuiApplication>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

void FrameFixture::SetUp()
{
    // Where the context is Qt's, one application serves every test.
    if constexpr (COffscreenContext::kNeedsGuiApplication) {
        // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char name[] = "drawing_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }
    std::string error;
    ASSERT_TRUE(m_context.Create(kSize, kSize, error)) << error;
    InitSkyGlState();
    glViewport(0, 0, kSize, kSize);
}

void FrameFixture::Grab()
{
    m_pixels = m_context.ReadPixels();
}

Rgb FrameFixture::At(int x, int y) const
{
    // Four bytes a pixel: At(1, 2) starts at byte (2 * 400 + 1) * 4 = 3204.
    const unsigned char* p = &m_pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
    return {p[0], p[1], p[2]};
}

int FrameFixture::Count(const std::function<bool(const Rgb&)>& predicate) const
{
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            count += predicate(At(x, y)) ? 1 : 0;
    }
    return count;
}

void FrameFixture::PixelProjection() const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

bool IsLit(const Rgb& c)
{
    return c.r > 24 || c.g > 24 || c.b > 24;
}

bool IsYellowGreen(const Rgb& c)
{
    return c.r > 60 && std::abs(c.r - c.g) < 24 && c.b < c.r / 4;
}
