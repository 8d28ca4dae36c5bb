#include "RatingExplanation.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// printf into a std::string of the length the text needs.
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

struct SAspect
{
    int degrees;
    const char* name;
};

constexpr SAspect kAspects[] = {
    {0, "conjunction"}, {30, "semi-sextile"}, {45, "semi-square"},      {60, "sextile"},      {90, "square"},
    {120, "trine"},     {135, "sesquiquadrate"}, {150, "quincunx"}, {180, "opposition"},
};

constexpr const char* kRatingNames[kRatingCount] = {"Luck", "Love", "Money"};
constexpr const char* kBodyNames[kRatedBodyCount] = {"Sun", "Mercury", "Venus", "Mars", "Jupiter"};

// " + 5 Mercury" or " - 12 Jupiter"; the first term keeps its own sign.
std::string Term(int value, const char* what, bool first)
{
    char text[64];
    if (first)
        std::snprintf(text, sizeof text, "%d %s", value, what);
    else
        std::snprintf(text, sizeof text, " %c %d %s", value < 0 ? '-' : '+', std::abs(value), what);
    return text;
}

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

const char* RatingName(ERating rating)
{
    return kRatingNames[static_cast<int>(rating)];
}

const char* BodyName(ERatedBody body)
{
    return kBodyNames[static_cast<int>(body)];
}

std::string SumText(const SRatingTerms& terms, ERating rating)
{
    const int r = static_cast<int>(rating);
    std::string text = Term(kRatingBase, "base", true) + Term(terms.today[r], "today", false)
                       + Term(terms.birth[r], "birth", false);
    // Mercury, which enters all three, first; then as the rules add them.
    for (ERatedBody body : {ERatedBody::Mercury, ERatedBody::Sun, ERatedBody::Jupiter, ERatedBody::Venus,
                            ERatedBody::Mars}) {
        if (SRatingTerms::Enters(body, rating))
            text += Term(terms.Body(body).term, BodyName(body), false);
    }
    const int sum = terms.Sum(rating);
    text += " = " + std::to_string(sum);
    if (sum != terms.Rating(rating))
        text += ", shown as " + std::to_string(terms.Rating(rating));
    return text;
}

std::string BodyText(const SRatingTerms& terms, ERatedBody body, const std::string& constellation)
{
    const SBodyTerm& b = terms.Body(body);
    const int aspect = DecidingAspect(b);
    std::string sentence = Format("%s stands %.1f degrees from the centre of %s; the %s (%d degrees) "
                                  "decides its factor, %+.2f",
                                  BodyName(body), b.separation, constellation.c_str(), AspectName(aspect), aspect,
                                  b.factor);
    if (body != ERatedBody::Sun) {
        sentence += Format("; latitude %.1f degrees against the centre's %.1f, ratio %+.2f", b.latitude,
                           terms.centreLatitude, b.latitudeRatio);
    }
    return sentence + "; term " + (b.term > 0 ? "+" : "") + std::to_string(b.term) + ".";
}

std::string ExplanationText(const SRatingTerms& terms, const std::string& constellation)
{
    std::string text;
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        text += std::string(RatingName(rating)) + ": " + SumText(terms, rating) + "\n";
    }
    text += "\nSeen from the Sun (the Sun itself counts as longitude 0):\n";
    for (int k = 0; k < kRatedBodyCount; ++k)
        text += "  " + BodyText(terms, static_cast<ERatedBody>(k), constellation) + "\n";
    return text;
}
