/*
 * Turns the numbers behind a rating into names. DecidingAspect rounds a body's separation to an
 * aspect angle, AspectName looks that angle up in a table, and BodyName indexes a second table.
 * The strings are only marked for translation here and are returned untranslated.
 */
#include "RatingExplanation.h"

#include "TranslatorMarks.h"

#include <cmath>

namespace {

struct SAspect
{
    int degrees;
    const char* name;
};

// clang-format off
constexpr SAspect kAspects[] = {
    {0, QT_TRANSLATE_NOOP("RatingExplanation", "conjunction")},
    {30, QT_TRANSLATE_NOOP("RatingExplanation", "semi-sextile")},
    {45, QT_TRANSLATE_NOOP("RatingExplanation", "semi-square")},
    {60, QT_TRANSLATE_NOOP("RatingExplanation", "sextile")},
    {90, QT_TRANSLATE_NOOP("RatingExplanation", "square")},
    {120, QT_TRANSLATE_NOOP("RatingExplanation", "trine")},
    {135, QT_TRANSLATE_NOOP("RatingExplanation", "sesquiquadrate")},
    {150, QT_TRANSLATE_NOOP("RatingExplanation", "quincunx")},
    {180, QT_TRANSLATE_NOOP("RatingExplanation", "opposition")},
};

// Indexed directly by ERatedBody, so the order must follow that enum.
constexpr const char* kBodyNames[kRatedBodyCount] = {
    QT_TRANSLATE_NOOP("RatingExplanation", "Sun"), QT_TRANSLATE_NOOP("RatingExplanation", "Mercury"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Venus"), QT_TRANSLATE_NOOP("RatingExplanation", "Mars"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Jupiter")};
// clang-format on

} // namespace

int DecidingAspect(const SBodyTerm& body)
{
    // A separation of 130 gives 120 with a positive factor, otherwise 135. From 0..180, each
    // result has an entry in kAspects.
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
