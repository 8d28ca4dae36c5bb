#include "RatingExplanation.h"

#include "TextFormat.h"

#include <cmath>

namespace {

struct SAspect
{
    int degrees;
    const char* name;
};

// This layer stays free of Qt: the marker lupdate looks for is only a marker
// here, and the words are looked up through g_lookup where they are shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

constexpr SAspect kAspects[] = {
    {0, QT_TRANSLATE_NOOP("RatingExplanation", "conjunction")}, {30, QT_TRANSLATE_NOOP("RatingExplanation", "semi-sextile")}, {45, QT_TRANSLATE_NOOP("RatingExplanation", "semi-square")},
    {60, QT_TRANSLATE_NOOP("RatingExplanation", "sextile")},    {90, QT_TRANSLATE_NOOP("RatingExplanation", "square")},       {120, QT_TRANSLATE_NOOP("RatingExplanation", "trine")},
    {135, QT_TRANSLATE_NOOP("RatingExplanation", "sesquiquadrate")}, {150, QT_TRANSLATE_NOOP("RatingExplanation", "quincunx")}, {180, QT_TRANSLATE_NOOP("RatingExplanation", "opposition")},
};

constexpr const char* kBodyNames[kRatedBodyCount] = {
    QT_TRANSLATE_NOOP("RatingExplanation", "Sun"), QT_TRANSLATE_NOOP("RatingExplanation", "Mercury"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Venus"), QT_TRANSLATE_NOOP("RatingExplanation", "Mars"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Jupiter")};
// The ratings' names for the translations; RatingName gives the key.
[[maybe_unused]] constexpr const char* kRatingWords[] = {QT_TRANSLATE_NOOP("RatingExplanation", "Luck"),
                                                         QT_TRANSLATE_NOOP("RatingExplanation", "Love"),
                                                         QT_TRANSLATE_NOOP("RatingExplanation", "Money")};
ReadingTextLookup g_lookup = nullptr;

// A text in the reader's language.
std::string L(const char* text)
{
    return g_lookup ? g_lookup(text) : std::string(text);
}

// " + 5 Mercury" or " - 12 Jupiter"; the first term keeps its own sign.
std::string Term(int value, const char* what, bool first)
{
    const std::string word = L(what);
    if (first)
        return FormatText("%d %s", value, word.c_str());
    return FormatText(" %c %d %s", value < 0 ? '-' : '+', std::abs(value), word.c_str());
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

const char* BodyName(ERatedBody body)
{
    return kBodyNames[static_cast<int>(body)];
}

std::string SumText(const SRatingTerms& terms, ERating rating)
{
    const int r = static_cast<int>(rating);
    std::string text = Term(kRatingBase, QT_TRANSLATE_NOOP("RatingExplanation", "base"), true) + Term(terms.today[r], QT_TRANSLATE_NOOP("RatingExplanation", "today"), false)
                       + Term(terms.birth[r], QT_TRANSLATE_NOOP("RatingExplanation", "birth"), false);
    // Mercury, which enters all three, first; then as the rules add them.
    for (ERatedBody body : {ERatedBody::Mercury, ERatedBody::Sun, ERatedBody::Jupiter, ERatedBody::Venus,
                            ERatedBody::Mars}) {
        if (SRatingTerms::Enters(body, rating))
            text += Term(terms.Body(body).term, BodyName(body), false);
    }
    const int sum = terms.Sum(rating);
    text += " = " + std::to_string(sum);
    if (sum != terms.Rating(rating))
        text += FormatText(L(QT_TRANSLATE_NOOP("RatingExplanation", ", shown as %d")).c_str(), terms.Rating(rating));
    return text;
}

std::string BodyText(const SRatingTerms& terms, ERatedBody body, const std::string& constellation)
{
    const SBodyTerm& b = terms.Body(body);
    const int aspect = DecidingAspect(b);
    // The translations keep the order of the printf arguments.
    std::string sentence = FormatText(L(QT_TRANSLATE_NOOP("RatingExplanation", "%s stands %.1f degrees from the centre of %s; the %s (%d degrees) "
                                         "decides its factor, %+.2f"))
                                      .c_str(),
                                  L(BodyName(body)).c_str(), b.separation, constellation.c_str(),
                                  L(AspectName(aspect)).c_str(), aspect, b.factor);
    if (body != ERatedBody::Sun) {
        sentence += FormatText(L(QT_TRANSLATE_NOOP("RatingExplanation", "; latitude %.1f degrees against the centre's %.1f, ratio %+.2f")).c_str(),
                           b.latitude, terms.centreLatitude, b.latitudeRatio);
    }
    return sentence + FormatText(L(QT_TRANSLATE_NOOP("RatingExplanation", "; term %s%d.")).c_str(), b.term > 0 ? "+" : "", b.term);
}

std::string ExplanationText(const SRatingTerms& terms, const std::string& constellation)
{
    std::string text;
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        text += L(RatingName(rating)) + ": " + SumText(terms, rating) + "\n";
    }
    text += L(QT_TRANSLATE_NOOP("RatingExplanation", "\nSeen from the Sun (the Sun itself counts as longitude 0):\n"));
    for (int k = 0; k < kRatedBodyCount; ++k)
        text += "  " + BodyText(terms, static_cast<ERatedBody>(k), constellation) + "\n";
    return text;
}

void SetReadingTextLookup(ReadingTextLookup lookup)
{
    g_lookup = lookup;
}
