/*
 * Turns one command's arguments into a checked request, computes the forecast for it and prints
 * that as text, JSON or CSV. RunForecast leads: ParseCommand and CheckPositionals settle syntax
 * and help, ReadRequest settles the values, and only then does MakeForecast run. The readers share
 * one request and one error string and stop at the first failure. The first day must be read
 * before the number of days, whose limit depends on it. A chart comes before the report, so a
 * failed one ends the command with no report printed.
 */
#include "ForecastCommand.h"

#include "CalendarQDate.h"
#include "ChartSize.h"
#include "CommandLineSupport.h"
#include "Forecast.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "SkyWords.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>

namespace {

// pixels. The chart is one 4-byte QImage: 8192 x 8192 with 366 days peaks
// near 280 MiB.
constexpr int kMaxSide = 8192;

// Complete only once ReadRequest has returned true; after a failure the later fields may still
// hold their initial values.
struct SForecastRequest
{
    CDateArgument birth;
    CDateArgument from;
    // Kept when --days is absent; ReadDays holds this default to the sky's last day too.
    int days = kDefaultForecastDays;
    SPictureRequest chart;
};

// Runs before ParseCommand, which adds --help and --on itself and then parses. The option names
// are repeated as plain strings in the readers and in RunForecast, so a renamed option must change
// there too.
void AddForecastOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.\n"
                       "--on DATE is taken as --from DATE."));
    const QString lastDay = IsoDateText(LastSkyDay());
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "BIRTH", "a value's name in --help"),
                                 QCoreApplication::translate("CommandLine", "Birth date, YYYY-MM-DD (%1).")
                                     .arg(QString::fromStdString(BirthRangeText())));
    // An entry with a third string takes a value. json and csv have none, which makes them flags,
    // and "--json=1" is a usage error.
    parser.addOptions({
        {QStringLiteral("from"),
         QCoreApplication::translate("CommandLine", "The first day (YYYY-MM-DD, %1); default today.")
             .arg(QString::fromStdString(SkyRangeText())),
         QCoreApplication::translate("CommandLine", "DATE", "a value's name in --help")},
        {QStringLiteral("days"),
         QCoreApplication::translate("CommandLine", "How many days, 1 to %1 (default %2); the last must not pass %3.")
             .arg(kMaxForecastDays)
             .arg(kDefaultForecastDays)
             .arg(lastDay),
         QCoreApplication::translate("CommandLine", "N", "a value's name in --help")},
        {QStringLiteral("json"), QCoreApplication::translate("CommandLine", "Print one JSON object.")},
        {QStringLiteral("csv"), QCoreApplication::translate("CommandLine", "Print CSV: date,luck,love,money.")},
        {QStringLiteral("chart"),
         QCoreApplication::translate("CommandLine", "Also draw the forecast as a chart into a PNG picture."),
         QCoreApplication::translate("CommandLine", "FILE.png", "a value's name in --help")},
        {QStringLiteral("size"),
         QCoreApplication::translate("CommandLine", "The chart's size in pixels (default %1x%2).")
             .arg(kDefaultChartWidth)
             .arg(kDefaultChartHeight),
         QCoreApplication::translate("CommandLine", "WxH", "a value's name in --help")},
    });
}

bool ReadFirstDay(const QCommandLineParser& parser, CDateArgument& from, std::string& error)
{
    const bool hasFrom = parser.isSet(QStringLiteral("from"));
    // Refused even when both give the same date, so neither has to win over the other.
    if (hasFrom && parser.isSet(QStringLiteral("on"))) {
        error = QCoreApplication::translate("CommandLine", "--from and --on name the same day: give one").toStdString();
        return false;
    }
    if (hasFrom)
        return ParseDateArgument(parser.value(QStringLiteral("from")).toStdString(), DateKind::SkyDate, "--from", from,
                                 error);
    // Covers both --on and no date at all; in the second case today is used, moved into the sky's
    // years if need be.
    return ResolveSkyDate(parser, from, error);
}

// The days must end by 31 December 2099, the last day the sky covers.
bool ReadDays(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    const QString given = parser.value(QStringLiteral("days"));
    // This bounds only a number that was typed. The sky's end is checked below, for typed and
    // default numbers alike.
    if (parser.isSet(QStringLiteral("days"))
        && !ParseIntArgument(given.toStdString(), 1, kMaxForecastDays, "--days", request.days, error))
        return false;
    const CCalendarDate from = CalendarDateOf(request.from);
    // The first day counts: from 2099-12-30 there are 2 days left, so --days 2 passes and --days 3
    // is refused.
    const int left = DaysLeftInSky(from);
    if (request.days <= left)
        return true;
    const QString days = QString::number(request.days);
    const QString last = IsoDateText(LastSkyDay());
    // The default gets its own wording, since the user never typed the number being refused. The
    // arg() that takes several strings fills all four places in one pass, which is why the numbers
    // are made strings first.
    error = (parser.isSet(QStringLiteral("days"))
                 ? QCoreApplication::translate("CommandLine", "--days must be a whole number from 1 to %1 from %2, so "
                                                              "that the last day is not past %3 (got %4)")
                 : QCoreApplication::translate("CommandLine", "--days must be a whole number from 1 to %1 from %2, so "
                                                              "that the last day is not past %3 (got %4, the default)"))
                .arg(QString::number(left), IsoDateText(from), last, days)
                .toStdString();
    return false;
}

bool ReadChart(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    // The empty last member means that no request is refused a chart as such; only a missing or
    // empty file name or a bad size can fail.
    const SPictureOption chart{
        QStringLiteral("chart"),
        QSize(kDefaultChartWidth, kDefaultChartHeight),
        kMaxSide,
        QCoreApplication::translate("CommandLine", "--size is the size of a chart: give --chart FILE.png too"),
        QCoreApplication::translate("CommandLine", "--chart is empty: give the name of the picture to write"),
        {},
    };
    return ReadPictureRequest(parser, chart, request.chart, error);
}

bool ReadRequest(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    // RunForecast tests json first, so without this check --csv would be silently ignored.
    if (parser.isSet(QStringLiteral("json")) && parser.isSet(QStringLiteral("csv"))) {
        error = QCoreApplication::translate("CommandLine", "--json and --csv cannot be given together").toStdString();
        return false;
    }
    // at(0) relies on CheckPositionals having found exactly one argument. The && chain fixes the
    // order and keeps the first error, as a later reader is not called after a failure.
    return ParseDateArgument(parser.positionalArguments().at(0).toStdString(), DateKind::Birth, "BIRTH", request.birth,
                             error)
           && ReadFirstDay(parser, request.from, error) && ReadDays(parser, request, error)
           && ReadChart(parser, request, error);
}

QString JsonReport(const SForecast& forecast)
{
    QJsonArray days;
    for (const SForecastDay& day : forecast.days) {
        days.append(QJsonObject{{QStringLiteral("on"), IsoDateText(day.day)},
                                {QStringLiteral("luck"), day.ratings.luck},
                                {QStringLiteral("love"), day.ratings.love},
                                {QStringLiteral("money"), day.ratings.money}});
    }
    // QJsonObject sorts its keys, so the output does not follow the order written here. The label
    // is taken straight from the table, not through TranslatedSignName as in the text report.
    // front() needs at least one day.
    const QJsonObject report{
        {QStringLiteral("birth"), IsoDateText(forecast.birth)},
        {QStringLiteral("sign"), forecast.sign},
        {QStringLiteral("label"), QString::fromUtf8(g_signLabels[forecast.sign])},
        {QStringLiteral("from"), IsoDateText(forecast.days.front().day)},
        {QStringLiteral("days"), days},
    };
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

QString CsvReport(const SForecast& forecast)
{
    QString out = QStringLiteral("date,luck,love,money\n");
    for (const SForecastDay& day : forecast.days) {
        // Plain %1 places ignore the locale, so no number brings in a grouping comma that would
        // split a field.
        out += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(IsoDateText(day.day))
                   .arg(day.ratings.luck)
                   .arg(day.ratings.love)
                   .arg(day.ratings.money);
    }
    return out;
}

// One row a day; a star follows each rating's best day.
QString TextReport(const SForecast& forecast)
{
    const QString sign = TranslatedSignName(forecast.sign);
    const int count = static_cast<int>(forecast.days.size());
    // One day has its own sentence because %n only puts in the number: with no translation loaded
    // the other would read "1 days".
    QString out = (count == 1
                       ? QCoreApplication::translate("CommandLine", "Forecast for %1, born %2: 1 day from %3\n\n")
                       : QCoreApplication::translate("CommandLine", "Forecast for %1, born %2: %n days from %3\n\n",
                                                     nullptr, count))
                      .arg(sign, IsoDateText(forecast.birth), IsoDateText(forecast.days.front().day));
    // The columns are as wide as their words in the desktop's language, in
    // a terminal's columns.
    const QString dateWord = QCoreApplication::translate("CommandLine", "Date");
    const QString dayWord = QCoreApplication::translate("CommandLine", "Day");
    int dayWidth = DisplayWidth(dayWord);
    // Qt numbers weekdays from 1, Monday, to 7, Sunday. All seven are measured, so the width does
    // not depend on which days the forecast covers.
    for (int weekday = 1; weekday <= 7; ++weekday)
        dayWidth = std::max(dayWidth, DisplayWidth(ReadingLocale().dayName(weekday, QLocale::ShortFormat)));
    out += PaddedToWidth(dateWord, 10, true) + QStringLiteral("  ") + PaddedToWidth(dayWord, dayWidth, true);
    int widths[3] = {};
    for (int r = 0; r < 3; ++r) {
        const QString name = TranslatedRatingName(kRatings[r]);
        // At least 5 columns: a 4-column name gets 5, a 7-column name keeps 7. The blank added
        // after each heading stands over the star's column.
        widths[r] = std::max(5, DisplayWidth(name));
        out += QStringLiteral("  ") + PaddedToWidth(name, widths[r], false) + QLatin1Char(' ');
    }
    // Drops the blank after the last heading; the line breaks after the title are inside the
    // string and stay.
    out = out.trimmed() + QLatin1Char('\n');
    // Indexes into forecast.days. best[r] is paired with kRatings[r] below, so both must list the
    // ratings in the same order.
    const int best[] = {BestDay(forecast, ERating::Luck), BestDay(forecast, ERating::Love),
                        BestDay(forecast, ERating::Money)};
    for (int i = 0; i < count; ++i) {
        const SForecastDay& day = forecast.days[i];
        QString row = IsoDateText(day.day) + QStringLiteral("  ")
                      + PaddedToWidth(ReadingLocale().dayName(DateOf(day.day).dayOfWeek(), QLocale::ShortFormat),
                                      dayWidth, true);
        for (int r = 0; r < 3; ++r) {
            // A positive field width pads on the left. With width 5, a best rating shown as 7
            // becomes two blanks, four more, then "7*"; any other day has a blank for the star,
            // which keeps the columns aligned.
            row += QStringLiteral("  %1%2")
                       .arg(ReadingLocale().toString(RatingOf(day.ratings, kRatings[r])), widths[r])
                       .arg(best[r] == i ? QLatin1Char('*') : QLatin1Char(' '));
        }
        out += row.trimmed() + QLatin1Char('\n');
    }
    return out
           + QCoreApplication::translate(
               "CommandLine", "\n* the best day for that rating (the first, when several share the top value)\n");
}

} // namespace

// writeChart may be null; that matters only when --chart is given.
int RunForecast(const QStringList& arguments, ForecastChartWriter writeChart)
{
    QCommandLineParser parser;
    AddForecastOptions(parser);
    int status = kExitOk;
    // False does not always mean failure: after --help the status is kExitOk.
    if (!ParseCommand(parser, "forecast", arguments, status) || !CheckPositionals(parser, 1, "BIRTH", status))
        return status;
    SForecastRequest request;
    std::string error;
    if (!ReadRequest(parser, request, error))
        return UsageError(error);
    const SForecast forecast = MakeForecast(CalendarDateOf(request.birth), CalendarDateOf(request.from), request.days);
    if (parser.isSet(QStringLiteral("chart"))) {
        // Tested after the request is read, so bad arguments still give status 2 where no chart
        // can be drawn.
        if (!writeChart)
            return ReportNoPictureDrawing();
        status = writeChart(forecast, request.chart.file, request.chart.size);
        if (status != kExitOk)
            return status;
    }
    const QString report = parser.isSet(QStringLiteral("json"))  ? JsonReport(forecast)
                           : parser.isSet(QStringLiteral("csv")) ? CsvReport(forecast)
                                                                 : TextReport(forecast);
    // Written as UTF-8 whatever the locale's encoding.
    std::fputs(report.toUtf8().constData(), stdout);
    return kExitOk;
}
