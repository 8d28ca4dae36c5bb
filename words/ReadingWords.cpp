/*
 * Turns computed rating terms into finished sentences in the reader's language. Small helpers
 * supply the pieces: Tr looks a text up, Number and Signed write whole numbers, Term writes one
 * summand. SumText chains terms into a sum and BodyText explains one body's term; ExplanationText
 * joins both, and ReadingText puts the birth date, sign, days and ratings before it.
 * RatingBreakdownText uses SumText for a single rating. No state is kept here: the numbers come
 * from the terms, reading or ratings handed in.
 */
#include "ReadingWords.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "RatingExplanation.h"
#include "SkyWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace {

// Translation tools collect literals, and text is a variable here, so callers wrap theirs in
// QT_TRANSLATE_NOOP with this same context; an unmarked text would not be collected and would stay
// English. The default count of -1 leaves %n untouched; zero or more replaces it and picks the
// plural form.
QString Tr(const char* text, const char* comment = nullptr, int count = -1)
{
    return QCoreApplication::translate("RatingExplanation", text, comment, count);
}

QString LongDate(const CCalendarDate& date)
{
    // DateOf must return a type other than CCalendarDate: that steers this call to the other
    // LongDate instead of back into itself.
    return LongDate(DateOf(date));
}

// A whole number in the desktop's digits.
QString Number(int value)
{
    return QLocale().toString(value);
}

// "+24", "0", "-3".
QString Signed(int value)
{
    // Number writes the minus of a negative value itself but no plus, so the plus is added here; 0
    // gets neither.
    return value > 0 ? QLocale().positiveSign() + Number(value) : Number(value);
}

// " + 5 Mercury" or " - 12 Jupiter"; the first term keeps its own sign. The
// number and its name are ordered by the language ("5 Mercury", "水星 5").
QString Term(int value, const QString& what, bool first)
{
    // A later term drops its sign here because the operator in front carries it: -12 with
    // "Jupiter" becomes "12 Jupiter", then " - 12 Jupiter" below. As the first term it would stay
    // "-12 Jupiter". Zero takes the plus, as in " + 0 Mars".
    const QString term = FilledSentence(
        QCoreApplication::translate("RatingExplanation", "%1 %2", "a term of a sum: its number (%1) and its name (%2)"),
        {Number(first ? value : std::abs(value)), what});
    if (first)
        return term;
    return QStringLiteral(" %1 %2").arg(value < 0 ? QLocale().negativeSign() : QLocale().positiveSign(), term);
}

} // namespace

QString SumText(const SRatingTerms& terms, ERating rating)
{
    // The enum value doubles as the index into today and birth, so its numbering must match the
    // order of those arrays.
    const int r = static_cast<int>(rating);
    QString text = Term(kRatingBase, Tr(QT_TRANSLATE_NOOP("RatingExplanation", "base")), true)
                   + Term(terms.today[r], Tr(QT_TRANSLATE_NOOP("RatingExplanation", "today")), false)
                   + Term(terms.birth[r], Tr(QT_TRANSLATE_NOOP("RatingExplanation", "birth")), false);
    // Mercury, which enters all three, first; then as the rules add them.
    for (ERatedBody body :
         {ERatedBody::Mercury, ERatedBody::Sun, ERatedBody::Jupiter, ERatedBody::Venus, ERatedBody::Mars}) {
        // Skips a body that has no part in this rating; one that takes part with a term of 0 is
        // still written.
        if (SRatingTerms::Enters(body, rating))
            text += Term(terms.Body(body).term, TranslatedBodyName(body), false);
    }
    const int sum = terms.Sum(rating);
    text += QStringLiteral(" = ") + Number(sum);
    // The raw sum stays visible and the rating is added when the two differ: a sum of -4 with a
    // rating of 0 ends "= -4, shown as 0".
    if (sum != terms.Rating(rating))
        text = FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1, shown as %2")),
                              {text, Number(terms.Rating(rating))});
    return text;
}

QString BodyText(const SRatingTerms& terms, ERatedBody body, int sign)
{
    const SBodyTerm& b = terms.Body(body);
    // One angle gives both the aspect's name and its number, so 120 reads as "trine (120
    // degrees)".
    const int aspect = DecidingAspect(b);
    const QString name = TranslatedBodyName(body);
    const QString separation = ReadingFixed("%.1f", b.separation);
    const QString constellation = TranslatedConstellationName(sign);
    const QString aspectName = TranslatedAspectName(aspect);
    const QString degrees = Number(aspect);
    const QString factor = ReadingFixed("%+.2f", b.factor);
    // The Sun's sentence has no latitude part, so its term is %7 and not %10. In both lists the
    // position decides the placeholder, the first entry filling %1; a changed sentence needs its
    // list changed in step.
    if (body == ERatedBody::Sun) {
        return FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1 stands %2 degrees from the centre of %3; "
                                                                        "the %4 (%5 degrees) decides its factor, %6; "
                                                                        "term %7.")),
                              {name, separation, constellation, aspectName, degrees, factor, Signed(b.term)});
    }
    return FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1 stands %2 degrees from the centre of %3; the "
                                                                    "%4 (%5 degrees) decides its factor, %6; latitude "
                                                                    "%7 degrees against the centre's %8, ratio %9; "
                                                                    "term %10.")),
                          {name, separation, constellation, aspectName, degrees, factor,
                           ReadingFixed("%.1f", b.latitude), ReadingFixed("%.1f", terms.centreLatitude),
                           ReadingFixed("%+.2f", b.latitudeRatio), Signed(b.term)});
}

QString ExplanationText(const SRatingTerms& terms, int sign)
{
    QString text;
    // The cast relies on the ratings being numbered from 0 without gaps; the loop over the bodies
    // below relies on the same.
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        text += FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1: %2")),
                               {TranslatedRatingName(rating), SumText(terms, rating)})
                + QLatin1Char('\n');
    }
    // The rating lines already end in a line break, so the leading one here leaves a blank line; a
    // translation has to keep both breaks.
    text += Tr(QT_TRANSLATE_NOOP("RatingExplanation", "\nSeen from the Sun (the Sun itself counts as longitude 0):\n"));
    for (int k = 0; k < kRatedBodyCount; ++k)
        text += QStringLiteral("  ") + BodyText(terms, static_cast<ERatedBody>(k), sign) + QLatin1Char('\n');
    return text;
}

QString RatingBreakdownText(const SReading& reading, ERating rating)
{
    const QString first = LongDate(reading.days.first);
    if (reading.days.count <= 1) {
        return FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "On %1: %2")),
                              {first, SumText(reading.terms, rating)});
    }
    // Filled in two steps: Tr replaces %n with the count and picks the plural form, then
    // FilledSentence puts the dates into %1 and %2.
    QString text = WithSingleStops(
        FilledSentence(Tr(QT_TRANSLATE_N_NOOP("RatingExplanation", "The mean of the %n days from %1 to %2.\n"), nullptr,
                          reading.days.count),
                       {first, LongDate(LastDayOf(reading.days))}));
    QStringList values;
    for (const SRatings& day : reading.daily)
        values << Number(RatingOf(day, rating));
    // Without daily ratings the line is left out, rather than printed with an empty list.
    if (!values.isEmpty()) {
        text += WithSingleStops(FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "Day by day: %1.\n")),
                                               {QLocale().createSeparatedList(values)}));
    }
    // The terms belong to the first day, so this sum can differ from the bar: days rated 40, 55
    // and 61 have a mean of 52, while the sum explains the 40.
    return text
           + FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "On %1, the first day: %2")),
                            {first, SumText(reading.terms, rating)});
}

QString ReadingText(const SReading& reading)
{
    const QString born = LongDate(reading.birth);
    const QString constellation = TranslatedConstellationName(reading.sign);
    const QString first = LongDate(reading.days.first);
    // Whole sentences for one day and for several, so that no article or
    // preposition has to be glued before the words about the days.
    const QString luck = QString::number(reading.ratings.luck);
    const QString love = QString::number(reading.ratings.love);
    const QString money = QString::number(reading.ratings.money);
    // The second date moves the ratings on by one placeholder: Luck is %4 for one day and %5 for
    // several.
    QString text = reading.days.count == 1
                       ? FilledSentence(
                           Tr(QT_TRANSLATE_NOOP("RatingExplanation", "Born %1 (%2), rated for the sky of %3: Luck %4, "
                                                                     "Love %5, Money %6.\n")),
                           {born, constellation, first, luck, love, money})
                       : FilledSentence(
                           Tr(QT_TRANSLATE_N_NOOP("RatingExplanation", "Born %1 (%2), rated for the %n days from %3 "
                                                                       "to %4: Luck %5, Love %6, Money %7.\n"),
                              nullptr, reading.days.count),
                           {born, constellation, first, LongDate(LastDayOf(reading.days)), luck, love, money});
    text = WithSingleStops(text);
    if (reading.days.count > 1) {
        text += Tr(QT_TRANSLATE_NOOP("RatingExplanation", "Each bar shows the mean of the days' ratings; here is how "
                                                          "the first day's came about.\n"));
    }
    text += FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "\nOn %1:\n")), {first});
    return text + ExplanationText(reading.terms, reading.sign);
}

QString RatingsNoticeText(int sign, const SPeriodDays& days, const SRatings& shown)
{
    const QString name = TranslatedConstellationName(sign);
    const QString first = LongDate(days.first);
    const QString luck = QString::number(shown.luck);
    const QString love = QString::number(shown.love);
    const QString money = QString::number(shown.money);
    if (days.count <= 1) {
        // The third argument is part of the message's identity in the catalogue, so rewording it
        // cuts the sentence off from its existing translations.
        return FilledSentence(QCoreApplication::translate("RatingExplanation", "%1, %2: Luck %3, Love %4, Money %5.",
                                                          "the sign, the day rated, the three ratings"),
                              {name, first, luck, love, money});
    }
    return FilledSentence(QCoreApplication::translate("RatingExplanation", "%1, %2 to %3: Luck %4, Love %5, Money %6.",
                                                      "the sign, the first and last day rated, the three ratings"),
                          {name, first, LongDate(LastDayOf(days)), luck, love, money});
}
