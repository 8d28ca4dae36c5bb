/*
 * Finds the translated name for a number or enum value. The English text serves as the key and its
 * context names the group it is looked up in; without a translation Qt hands the English text
 * back. g_signLabels and kSkyBodies are indexed unchecked, so callers must pass numbers within
 * them.
 */
#include "SkyWords.h"

#include "ConstellationCatalogue.h"
#include "RatingExplanation.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>

namespace {

// In the scene's order, as the sky's text report names them. The scene's own
// names differ (its Sun has none), so these stay here.
// clang-format off
constexpr const char* kSkyBodies[] = {
    QT_TRANSLATE_NOOP("SkyBodies", "EARTH"),   QT_TRANSLATE_NOOP("SkyBodies", "SUN"),
    QT_TRANSLATE_NOOP("SkyBodies", "MERCURY"), QT_TRANSLATE_NOOP("SkyBodies", "VENUS"),
    QT_TRANSLATE_NOOP("SkyBodies", "MARS"),    QT_TRANSLATE_NOOP("SkyBodies", "JUPITER")};
// clang-format on

QString Translated(const char* context, const char* text)
{
    // Texts arriving here in a variable must be marked for the catalogue where they are defined,
    // as kSkyBodies does.
    return QCoreApplication::translate(context, text);
}

} // namespace

QString TranslatedSignLabel(int sign)
{
    return Translated("ZodiacSigns", g_signLabels[sign]);
}

QString TranslatedSignName(int sign)
{
    // Trimmed after the lookup, because the key includes the trailing blank.
    return TranslatedSignLabel(sign).trimmed();
}

QString TranslatedConstellationName(int sign)
{
    return Translated("Constellations", ConstellationName(sign));
}

QString TranslatedBodyName(ERatedBody body)
{
    return Translated("RatingExplanation", BodyName(body));
}

QString TranslatedSkyBodyName(int index)
{
    // Valid for 0 to 5; 1 gives "SUN".
    return Translated("SkyBodies", kSkyBodies[index]);
}

QString TranslatedAspectName(int degrees)
{
    const char* name = AspectName(degrees);
    // Reads the first character, so AspectName must not return null; an empty name skips the
    // lookup.
    return *name ? Translated("RatingExplanation", name) : QString();
}

QString TranslatedRatingName(ERating rating)
{
    return Translated("RatingExplanation", RatingName(rating));
}

// The reading wheel's words, in its context; in a phrase, where French or
// Russian write the names in small letters.
QString TranslatedRatingsOfBody(ERatedBody body)
{
    switch (body) {
    case ERatedBody::Mercury: return QCoreApplication::translate("CReadingWheel", "Luck, Love and Money");
    case ERatedBody::Venus: return QCoreApplication::translate("CReadingWheel", "Love", "the rating, inside a phrase");
    case ERatedBody::Mars: return QCoreApplication::translate("CReadingWheel", "Money", "the rating, inside a phrase");
    // Both leave the switch for the "Luck" below, where a newly added body without its own case
    // would land too.
    case ERatedBody::Sun:
    case ERatedBody::Jupiter: break;
    }
    return QCoreApplication::translate("CReadingWheel", "Luck", "the rating, inside a phrase");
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
    // Reached by a value outside the four periods, which gets an empty name.
    return {};
}
