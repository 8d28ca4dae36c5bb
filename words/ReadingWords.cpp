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

QString Tr(const char* text)
{
    return QCoreApplication::translate("RatingExplanation", text);
}

// printf's rounding and sign ("%+.2f" keeps "-0.00"), written in the
// desktop's own digits, signs and decimal mark ("-0,50", Arabic "؜-٠٫٥٠").
QString Fixed(const char* format, double value)
{
    const QLocale locale;
    QString text;
    for (const QChar c : QString::asprintf(format, value)) {
        if (c.isDigit())
            text += locale.toString(c.digitValue());
        else if (c == QLatin1Char('.'))
            text += locale.decimalPoint();
        else if (c == QLatin1Char('-'))
            text += locale.negativeSign();
        else if (c == QLatin1Char('+'))
            text += locale.positiveSign();
        else
            text += c;
    }
    return text;
}

// A whole number in the desktop's digits.
QString Number(int value)
{
    return QLocale().toString(value);
}

// "+24", "0", "-3".
QString Signed(int value)
{
    return value > 0 ? QLocale().positiveSign() + Number(value) : Number(value);
}

// " + 5 Mercury" or " - 12 Jupiter"; the first term keeps its own sign. The
// number and its name are ordered by the language ("5 Mercury", "水星 5").
QString Term(int value, const QString& what, bool first)
{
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
    const int r = static_cast<int>(rating);
    QString text = Term(kRatingBase, Tr(QT_TRANSLATE_NOOP("RatingExplanation", "base")), true)
                   + Term(terms.today[r], Tr(QT_TRANSLATE_NOOP("RatingExplanation", "today")), false)
                   + Term(terms.birth[r], Tr(QT_TRANSLATE_NOOP("RatingExplanation", "birth")), false);
    // Mercury, which enters all three, first; then as the rules add them.
    for (ERatedBody body :
         {ERatedBody::Mercury, ERatedBody::Sun, ERatedBody::Jupiter, ERatedBody::Venus, ERatedBody::Mars}) {
        if (SRatingTerms::Enters(body, rating))
            text += Term(terms.Body(body).term, TranslatedBodyName(body), false);
    }
    const int sum = terms.Sum(rating);
    text += QStringLiteral(" = ") + Number(sum);
    if (sum != terms.Rating(rating))
        text = FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1, shown as %2")),
                              {text, Number(terms.Rating(rating))});
    return text;
}

QString BodyText(const SRatingTerms& terms, ERatedBody body, int sign)
{
    const SBodyTerm& b = terms.Body(body);
    const int aspect = DecidingAspect(b);
    const QString name = TranslatedBodyName(body);
    const QString separation = Fixed("%.1f", b.separation);
    const QString constellation = TranslatedConstellationName(sign);
    const QString aspectName = TranslatedAspectName(aspect);
    const QString degrees = Number(aspect);
    const QString factor = Fixed("%+.2f", b.factor);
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
                          {name, separation, constellation, aspectName, degrees, factor, Fixed("%.1f", b.latitude),
                           Fixed("%.1f", terms.centreLatitude), Fixed("%+.2f", b.latitudeRatio), Signed(b.term)});
}

QString ExplanationText(const SRatingTerms& terms, int sign)
{
    QString text;
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        text += FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "%1: %2")),
                               {TranslatedRatingName(rating), SumText(terms, rating)})
                + QLatin1Char('\n');
    }
    text += Tr(QT_TRANSLATE_NOOP("RatingExplanation", "\nSeen from the Sun (the Sun itself counts as longitude 0):\n"));
    for (int k = 0; k < kRatedBodyCount; ++k)
        text += QStringLiteral("  ") + BodyText(terms, static_cast<ERatedBody>(k), sign) + QLatin1Char('\n');
    return text;
}

QString RatingBreakdownText(const SReading& reading, ERating rating)
{
    const QString first = LongDate(DateOf(reading.days.first));
    if (reading.days.count <= 1) {
        return FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "On %1: %2")),
                              {first, SumText(reading.terms, rating)});
    }
    QString text = WithSingleStops(
        FilledSentence(QCoreApplication::translate("RatingExplanation", "The mean of the %n days from %1 to %2.\n",
                                                   nullptr, reading.days.count),
                       {first, LongDate(DateOf(LastDayOf(reading.days)))}));
    QStringList values;
    for (const SRatings& day : reading.daily)
        values << Number(RatingOf(day, rating));
    if (!values.isEmpty()) {
        text += WithSingleStops(FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "Day by day: %1.\n")),
                                               {QLocale().createSeparatedList(values)}));
    }
    return text
           + FilledSentence(Tr(QT_TRANSLATE_NOOP("RatingExplanation", "On %1, the first day: %2")),
                            {first, SumText(reading.terms, rating)});
}
