#pragma once

#include "RatingTerms.h"

// The bodies' colours, red, green and blue in 0..1: the 3-D sky draws the
// Earth and the planets in them, and every flat picture of the bodies (the
// reading wheel, its legend) takes the same ones, so a body is known by its
// colour wherever it stands. The Sun shines in the 3-D sky by its own glow
// (CSunBody); flat, it is this orange. The window's planet legend says the
// same colours in words (CHoroscopeDlg, "Legend: ...").
struct SBodyColour
{
    float red, green, blue;
};

constexpr SBodyColour kEarthColour = {0.0f, 1.0f, 1.0f}; // cyan

// In ERatedBody's order: Sun orange, Mercury lavender, Venus green, Mars red,
// Jupiter blue.
constexpr SBodyColour kRatedBodyColours[kRatedBodyCount] = {
    {1.0f, 150.0f / 255, 30.0f / 255}, {0.8f, 0.8f, 1.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 1.0f},
};

constexpr const SBodyColour& BodyColour(ERatedBody body)
{
    return kRatedBodyColours[static_cast<int>(body)];
}
