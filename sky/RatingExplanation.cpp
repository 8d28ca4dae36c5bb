#include "RatingExplanation.h"

#include <cmath>

namespace {

struct SAspect
{
    int degrees;
    const char* name;
};

// clang-format off
constexpr SAspect kAspects[] = {
    {0, "conjunction"}, {30, "semi-sextile"},    {45, "semi-square"}, {60, "sextile"},     {90, "square"},
    {120, "trine"},     {135, "sesquiquadrate"}, {150, "quincunx"},   {180, "opposition"},
};
// clang-format on

constexpr const char* kBodyNames[kRatedBodyCount] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter"};

} // namespace

int DecidingAspect(const SBodyTerm& body)
{
    const double step = body.factor > 0.0 ? 30.0 : 45.0;
    return static_cast<int>(std::round(body.separation / step) * step);
}

const char* AspectName(int degrees)
{
    for (const SAspect& aspect : kAspects) {
        if (aspect.degrees == degrees)
            return aspect.name;
    }
    return "";
}

const char* BodyName(ERatedBody body)
{
    return kBodyNames[static_cast<int>(body)];
}
