#pragma once

#include "OffscreenContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct Rgb
{
    int r, g, b;
};

// An off-screen GL context with the sky's GL state, and the drawn frame as
// pixels (top row first) to check.
class FrameFixture : public ::testing::Test
{
protected:
    static constexpr int kSize = 400;

    void SetUp() override;

    // Reads the frame back.
    void Grab();
    Rgb At(int x, int y) const;
    // Pixels of the frame for which the predicate holds.
    int Count(const std::function<bool(const Rgb&)>& predicate) const;
    // Sets an orthographic projection with one unit per pixel, origin at the
    // bottom left, and identity model-view.
    void PixelProjection() const;

    COffscreenContext m_context;
    std::vector<unsigned char> m_pixels;
};

// Lit at all: any channel above a dark threshold.
bool IsLit(const Rgb& c);
// The sign pictures' letters: red and green alike, no blue.
bool IsYellowGreen(const Rgb& c);
