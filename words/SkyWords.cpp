#include "SkyWords.h"

#include "ZodiacSigns.h"

#include <QCoreApplication>

namespace {

// In sign-index order, the same as g_signLabels; the trailing blank belongs
// to the text.
// clang-format off
constexpr const char* kSignLabels[kSignCount] = {
    QT_TRANSLATE_NOOP("ZodiacSigns", "AQUARIUS "),     QT_TRANSLATE_NOOP("ZodiacSigns", "PISCES "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "ARIES "),        QT_TRANSLATE_NOOP("ZodiacSigns", "TAURUS "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "GEMINI "),       QT_TRANSLATE_NOOP("ZodiacSigns", "CANCER "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "LEO "),          QT_TRANSLATE_NOOP("ZodiacSigns", "VIRGO "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "LIBRA "),        QT_TRANSLATE_NOOP("ZodiacSigns", "SCORPIO "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "SAGGITTARIUS "), QT_TRANSLATE_NOOP("ZodiacSigns", "CAPRICORN "),
};
// clang-format on

// The scene's constellation names, in sign-index order.
// clang-format off
constexpr const char* kConstellations[kSignCount] = {
    QT_TRANSLATE_NOOP("Constellations", "Aquarius"), QT_TRANSLATE_NOOP("Constellations", "Pisces"),
    QT_TRANSLATE_NOOP("Constellations", "Aries"),    QT_TRANSLATE_NOOP("Constellations", "Taurus"),
    QT_TRANSLATE_NOOP("Constellations", "Gemini"),   QT_TRANSLATE_NOOP("Constellations", "Cancer"),
    QT_TRANSLATE_NOOP("Constellations", "Leo"),      QT_TRANSLATE_NOOP("Constellations", "Virgo"),
    QT_TRANSLATE_NOOP("Constellations", "Libra"),    QT_TRANSLATE_NOOP("Constellations", "Scorpio"),
    QT_TRANSLATE_NOOP("Constellations", "Sagittarius"), QT_TRANSLATE_NOOP("Constellations", "Capricorn"),
};
// clang-format on

// clang-format off
constexpr const char* kBodies[kRatedBodyCount] = {
    QT_TRANSLATE_NOOP("RatingExplanation", "Sun"), QT_TRANSLATE_NOOP("RatingExplanation", "Mercury"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Venus"), QT_TRANSLATE_NOOP("RatingExplanation", "Mars"),
    QT_TRANSLATE_NOOP("RatingExplanation", "Jupiter")};

// In the scene's order.
constexpr const char* kSkyBodies[] = {
    QT_TRANSLATE_NOOP("SkyBodies", "EARTH"),   QT_TRANSLATE_NOOP("SkyBodies", "SUN"),
    QT_TRANSLATE_NOOP("SkyBodies", "MERCURY"), QT_TRANSLATE_NOOP("SkyBodies", "VENUS"),
    QT_TRANSLATE_NOOP("SkyBodies", "MARS"),    QT_TRANSLATE_NOOP("SkyBodies", "JUPITER")};

struct SAspectWord
{
    int degrees;
    const char* name;
};
// clang-format on

// clang-format off
constexpr SAspectWord kAspects[] = {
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
// clang-format on

constexpr const char* kRatings[kRatingCount] = {QT_TRANSLATE_NOOP("RatingExplanation", "Luck"),
                                                QT_TRANSLATE_NOOP("RatingExplanation", "Love"),
                                                QT_TRANSLATE_NOOP("RatingExplanation", "Money")};

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString TranslatedSignLabel(int sign)
{
    return Translated("ZodiacSigns", kSignLabels[sign]);
}

QString TranslatedSignName(int sign)
{
    return TranslatedSignLabel(sign).trimmed();
}

QString TranslatedConstellationName(int sign)
{
    return Translated("Constellations", kConstellations[sign]);
}

QString TranslatedBodyName(ERatedBody body)
{
    return Translated("RatingExplanation", kBodies[static_cast<int>(body)]);
}

QString TranslatedSkyBodyName(int index)
{
    return Translated("SkyBodies", kSkyBodies[index]);
}

QString TranslatedAspectName(int degrees)
{
    for (const SAspectWord& aspect : kAspects) {
        if (aspect.degrees == degrees)
            return Translated("RatingExplanation", aspect.name);
    }
    return {};
}

QString TranslatedRatingName(ERating rating)
{
    return Translated("RatingExplanation", kRatings[static_cast<int>(rating)]);
}

QString TranslatedPeriodName(ERatingPeriod period)
{
    switch (period) {
    case ERatingPeriod::Today:
        return QCoreApplication::translate("RatingPeriod", "today", "the period of the text report");
    case ERatingPeriod::Tomorrow:
        return QCoreApplication::translate("RatingPeriod", "tomorrow", "the period of the text report");
    case ERatingPeriod::ThisWeek:
        return QCoreApplication::translate("RatingPeriod", "week", "the period of the text report");
    case ERatingPeriod::ThisMonth:
        return QCoreApplication::translate("RatingPeriod", "month", "the period of the text report");
    }
    return {};
}
