/*
 * Turns a birth date into the command's output: Read rates it on the shared sky, and Report writes
 * that reading as JSON, as one line or as a labelled block. The request and the days are fixed at
 * construction, so successive calls differ only in the birth date. Text for people goes through
 * translation and the reading locale's digits, whereas JSON keeps fixed keys and plain numbers for
 * programs.
 */
#include "HoroscopeReport.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "RatingExplanation.h"
#include "ReadingWords.h"
#include "SkyWords.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <QList>
#include <QPair>

#include <algorithm>
#include <cstdio>

namespace {

// Labelled lines, the values lined up one column after the longest label
// (as a terminal counts columns): "Birth date: 1980-06-15". A label that
// ends in a full-width colon (Japanese, Chinese) already holds its space:
// the padding goes before the colon, and the value follows it directly.
QString Labelled(const QList<QPair<QString, QString>>& lines)
{
    static const QChar kFullWidthColon(0xff1a);
    // The widest label must be known before the first line is written. With "Birth date:" the
    // width is 11, so "Luck:" is padded to 12 columns and its value starts right under the date.
    int width = 0;
    for (const auto& line : lines)
        width = std::max(width, DisplayWidth(line.first));
    QString out;
    for (const auto& [label, value] : lines) {
        if (label.endsWith(kFullWidthColon)) {
            const QString name = label.chopped(1);
            // The columns missing to the widest label. With a width of 11 and a label of 6, room
            // is 5: two ideographic spaces make four columns and one blank the fifth, which keeps
            // the colons in line.
            const int room = width - DisplayWidth(label);
            // Ideographic spaces, two columns each, and a blank for an odd one.
            out += name + QString(room / 2, QChar(0x3000)) + QString(room % 2, QLatin1Char(' ')) + kFullWidthColon
                   + value + QLatin1Char('\n');
        } else {
            out += PaddedToWidth(label, width + 1, true) + value + QLatin1Char('\n');
        }
    }
    return out;
}

// A number a person reads, in the locale's digits (Arabic-Indic under
// Egyptian Arabic), as the sentences around it write theirs.
QString Number(int value)
{
    return ReadingLocale().toString(value);
}

// Keys in JSON: lower-case names.
QString Key(const char* name)
{
    return QString::fromLatin1(name).toLower();
}

// Gives the terms from two sides: under each rating the parts that make up its sum, and under
// "bodies" how each body's term came about. The loop counters double as enum values and array
// indexes, so the order of ERating and ERatedBody must match that of the arrays in SRatingTerms.
QJsonObject ExplainJson(const SRatingTerms& terms)
{
    QJsonObject explain;
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        QJsonObject sum{{"base", kRatingBase}, {"today", terms.today[r]}, {"birth", terms.birth[r]}};
        for (int k = 0; k < kRatedBodyCount; ++k) {
            const auto body = static_cast<ERatedBody>(k);
            // A body that does not enter this rating is left out instead of being listed as 0, so
            // a reader can tell it from one that enters with a term of 0.
            if (SRatingTerms::Enters(body, rating))
                sum.insert(Key(BodyName(body)), terms.bodies[k].term);
        }
        sum.insert(QStringLiteral("sum"), terms.Sum(rating));
        explain.insert(Key(RatingName(rating)), sum);
    }
    QJsonObject bodies;
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const SBodyTerm& body = terms.bodies[k];
        const int aspect = DecidingAspect(body);
        bodies.insert(Key(BodyName(static_cast<ERatedBody>(k))),
                      QJsonObject{{"term", body.term},
                                  {"aspect", QString::fromLatin1(AspectName(aspect))},
                                  {"aspect_degrees", aspect},
                                  {"separation", body.separation},
                                  {"factor", body.factor},
                                  {"latitude_ratio", body.latitudeRatio}});
    }
    explain.insert(QStringLiteral("bodies"), bodies);
    return explain;
}

} // namespace

// Populate runs once here and not in Read, so a long batch does not set up the scene again for
// each date. The days are not checked: the caller has to test Days() before the first Read.
CHoroscopeReporter::CHoroscopeReporter(const SHoroscopeRequest& request)
    : m_request(request)
    , m_days(DaysOfPeriod(request.period, CalendarDateOf(request.on)))
{
    m_sky.Populate();
}

SReading CHoroscopeReporter::Read(const CDateArgument& birth)
{
    return ReadBirthDate(m_sky, CalendarDateOf(birth), m_days);
}

std::string CHoroscopeReporter::Report(const CDateArgument& birth, bool oneLine)
{
    // The forms are tried in order: JSON wins over oneLine, and oneLine returns before the
    // explanation is reached. The caller therefore has to refuse --explain for one-line text.
    const SReading reading = Read(birth);
    if (m_request.json)
        return Json(reading);
    // Binds by position, so the names are right only while the ratings are declared in the order
    // luck, love, money.
    const auto [luck, love, money] = reading.ratings;

    if (oneLine) {
        return QCoreApplication::translate("CommandLine", "%1 %2 Luck %3 Love %4 Money %5\n")
            .arg(IsoDateText(CalendarDateOf(birth)), TranslatedSignName(reading.sign))
            .arg(Number(luck), Number(love), Number(money))
            .toStdString();
    }
    // The lambda gets its text at run time, where the translation tools cannot see it;
    // QT_TRANSLATE_NOOP around each literal marks it for them.
    const auto label = [](const char* text) { return QCoreApplication::translate("CommandLine", text); };
    QList<QPair<QString, QString>> lines{{label(QT_TRANSLATE_NOOP("CommandLine", "Birth date:")), IsoDateText(CalendarDateOf(birth))},
                                         {label(QT_TRANSLATE_NOOP("CommandLine", "Sky of:")), IsoDateText(CalendarDateOf(m_request.on))}};
    if (m_request.hasPeriod) {
        const QString from = IsoDateText(m_days.first);
        const QString to = IsoDateText(LastDayOf(m_days));
        const QString period = TranslatedPeriodName(m_request.period);
        // One day has a text of its own because %n merely inserts the number when no translation
        // is loaded, which would read "1 days".
        lines.append(
            {label(QT_TRANSLATE_NOOP("CommandLine", "Period:")),
             m_days.count == 1
                 ? QCoreApplication::translate("CommandLine", "%1, 1 day from %2 to %3 (the mean of each rating)")
                       .arg(period, from, to)
                 : QCoreApplication::translate("CommandLine", "%1, %n days from %2 to %3 (the mean of each rating)",
                                               nullptr, m_days.count)
                       .arg(period, from, to)});
    }
    lines.append({label(QT_TRANSLATE_NOOP("CommandLine", "Sign:")), TranslatedSignName(reading.sign)});
    lines.append({label(QT_TRANSLATE_NOOP("CommandLine", "Luck:")), Number(luck)});
    lines.append({label(QT_TRANSLATE_NOOP("CommandLine", "Love:")), Number(love)});
    lines.append({label(QT_TRANSLATE_NOOP("CommandLine", "Money:")), Number(money)});
    QString out = Labelled(lines);
    // Dated by the first day rated, not by the request's date. CheckDays lets --explain through
    // for a single day only, so the terms and the ratings above them speak of the same day.
    if (m_request.explain)
        out += QCoreApplication::translate("CommandLine", "\nWhy, on %1:\n").arg(IsoDateText(m_days.first))
               + ExplanationText(reading.terms, reading.sign);
    return out.toStdString();
}

std::string CHoroscopeReporter::Json(const SReading& reading)
{
    // Built as a calendar date because "day_number" needs GetDayNumber as well as the ISO text.
    const CCalendarDate on(m_request.on.day, m_request.on.month, m_request.on.year);
    QJsonObject o{{"birth", IsoDateText(reading.birth)},
                  {"on", IsoDateText(on)},
                  {"day_number", on.GetDayNumber()},
                  {"sign", reading.sign},
                  {"label", QString::fromLatin1(g_signLabels[reading.sign])},
                  {"luck", reading.ratings.luck},
                  {"love", reading.ratings.love},
                  {"money", reading.ratings.money}};
    // These keys appear only when --period was given, so a program must not count on them; the
    // ratings are then means over "days" days.
    if (m_request.hasPeriod) {
        o.insert(QStringLiteral("period"), QString::fromLatin1(PeriodName(m_request.period)));
        o.insert(QStringLiteral("days"), m_days.count);
    }
    if (m_request.explain)
        o.insert(QStringLiteral("explain"), ExplainJson(reading.terms));
    // Compact form puts no line breaks inside the object, so the added newline makes exactly one
    // line per birth date.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
}
