#include "ForecastCommand.h"

#include "CalendarQDate.h"
#include "CommandLineSupport.h"
#include "Forecast.h"
#include "ZodiacSigns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>

namespace {

// pixels. The chart is one 4-byte QImage: 8192 x 8192 with 366 days peaks
// near 280 MiB.
constexpr int kMaxSide = 8192;

struct SForecastRequest
{
    CDateArgument birth;
    CDateArgument from;
    int days = kDefaultForecastDays;
    QString chartFile; // with --chart
    QSize chartSize{kDefaultChartWidth, kDefaultChartHeight};
};

QString Iso(const CCalendarDate& date)
{
    return DateOf(date).toString(Qt::ISODate);
}

CCalendarDate ToCalendarDate(const CDateArgument& date)
{
    return CCalendarDate(date.day, date.month, date.year);
}

void AddForecastOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Luck, Love and Money for each of N days from DATE, for the sign of BIRTH.\n"
                       "--on DATE is taken as --from DATE."));
    const QString lastDay = QString::fromStdString(IsoDate(LastSkyDay()));
    parser.addPositionalArgument(
        QStringLiteral("BIRTH"),
        QStringLiteral("Birth date, YYYY-MM-DD (%1).").arg(QString::fromStdString(BirthRangeText())));
    parser.addOptions({
        {QStringLiteral("from"),
         QStringLiteral("The first day (YYYY-MM-DD, %1); default today.").arg(QString::fromStdString(SkyRangeText())),
         QStringLiteral("DATE")},
        {QStringLiteral("days"),
         QStringLiteral("How many days, 1 to %1 (default %2); the last must not pass %3.")
             .arg(kMaxForecastDays)
             .arg(kDefaultForecastDays)
             .arg(lastDay),
         QStringLiteral("N")},
        {QStringLiteral("json"), QStringLiteral("Print one JSON object.")},
        {QStringLiteral("csv"), QStringLiteral("Print CSV: date,luck,love,money.")},
        {QStringLiteral("chart"), QStringLiteral("Also draw the forecast as a chart into a PNG picture."),
         QStringLiteral("FILE.png")},
        {QStringLiteral("size"),
         QStringLiteral("The chart's size in pixels (default %1x%2).").arg(kDefaultChartWidth).arg(kDefaultChartHeight),
         QStringLiteral("WxH")},
    });
}

bool ReadFirstDay(const QCommandLineParser& parser, CDateArgument& from, std::string& error)
{
    const bool hasFrom = parser.isSet(QStringLiteral("from"));
    if (hasFrom && parser.isSet(QStringLiteral("on"))) {
        error = "--from and --on name the same day: give one";
        return false;
    }
    if (hasFrom)
        return ParseDateArgument(parser.value(QStringLiteral("from")).toStdString(), DateKind::SkyDate, "--from",
                                 from, error);
    return ResolveSkyDate(parser, from, error);
}

// The days must end by 31 December 2099, the last day the sky covers.
bool ReadDays(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    const QString given = parser.value(QStringLiteral("days"));
    if (parser.isSet(QStringLiteral("days"))
        && !ParseIntArgument(given.toStdString(), 1, kMaxForecastDays, "--days", request.days, error))
        return false;
    const CCalendarDate from = ToCalendarDate(request.from);
    const int left = DaysLeftInSky(from);
    if (request.days <= left)
        return true;
    error = "--days must be a whole number from 1 to " + std::to_string(left) + " from "
            + Iso(from).toStdString() + ", so that the last day is not past " + IsoDate(LastSkyDay()) + " (got "
            + std::to_string(request.days) + (parser.isSet(QStringLiteral("days")) ? ")" : ", the default)");
    return false;
}

bool ReadChart(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    const bool hasSize = parser.isSet(QStringLiteral("size"));
    if (!parser.isSet(QStringLiteral("chart"))) {
        if (hasSize)
            error = "--size is the size of a chart: give --chart FILE.png too";
        return !hasSize;
    }
    request.chartFile = parser.value(QStringLiteral("chart"));
    if (request.chartFile.isEmpty()) {
        error = "--chart is empty: give the name of the picture to write";
        return false;
    }
    int width = kDefaultChartWidth, height = kDefaultChartHeight;
    if (hasSize
        && !ParseSizeArgument(parser.value(QStringLiteral("size")).toStdString(), kMaxSide, "--size", width, height,
                              error))
        return false;
    request.chartSize = QSize(width, height);
    return true;
}

bool ReadRequest(const QCommandLineParser& parser, SForecastRequest& request, std::string& error)
{
    if (parser.isSet(QStringLiteral("json")) && parser.isSet(QStringLiteral("csv"))) {
        error = "--json and --csv cannot be given together";
        return false;
    }
    return ParseDateArgument(parser.positionalArguments().at(0).toStdString(), DateKind::Birth, "BIRTH",
                             request.birth, error)
           && ReadFirstDay(parser, request.from, error) && ReadDays(parser, request, error)
           && ReadChart(parser, request, error);
}

QString JsonReport(const SForecast& forecast)
{
    QJsonArray days;
    for (const SForecastDay& day : forecast.days) {
        days.append(QJsonObject{{QStringLiteral("on"), Iso(day.day)},
                                {QStringLiteral("luck"), day.ratings.luck},
                                {QStringLiteral("love"), day.ratings.love},
                                {QStringLiteral("money"), day.ratings.money}});
    }
    const QJsonObject report{
        {QStringLiteral("birth"), Iso(forecast.birth)},
        {QStringLiteral("sign"), forecast.sign},
        {QStringLiteral("label"), QString::fromUtf8(g_signLabels[forecast.sign])},
        {QStringLiteral("from"), Iso(forecast.days.front().day)},
        {QStringLiteral("days"), days},
    };
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

QString CsvReport(const SForecast& forecast)
{
    QString out = QStringLiteral("date,luck,love,money\n");
    for (const SForecastDay& day : forecast.days) {
        out += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(Iso(day.day))
                   .arg(day.ratings.luck)
                   .arg(day.ratings.love)
                   .arg(day.ratings.money);
    }
    return out;
}

// One row a day; a star follows each rating's best day.
QString TextReport(const SForecast& forecast)
{
    const QString sign = QString::fromStdString(SignName(forecast.sign));
    const int count = static_cast<int>(forecast.days.size());
    QString out = QStringLiteral("Forecast for %1, born %2: %3 day%4 from %5\n\n")
                      .arg(sign, Iso(forecast.birth))
                      .arg(count)
                      .arg(count == 1 ? QString() : QStringLiteral("s"), Iso(forecast.days.front().day));
    out += QStringLiteral("Date        Day");
    for (ERating which : kRatings)
        out += QStringLiteral("  %1 ").arg(QLatin1String(RatingName(which)), 5);
    out = out.trimmed() + QLatin1Char('\n');
    const int best[] = {BestDay(forecast, ERating::Luck), BestDay(forecast, ERating::Love),
                        BestDay(forecast, ERating::Money)};
    for (int i = 0; i < count; ++i) {
        const SForecastDay& day = forecast.days[i];
        QString row = QStringLiteral("%1  %2").arg(
            Iso(day.day), QLocale::c().dayName(DateOf(day.day).dayOfWeek(), QLocale::ShortFormat));
        for (int r = 0; r < 3; ++r) {
            row += QStringLiteral("  %1%2")
                       .arg(RatingOf(day.ratings, kRatings[r]), 5)
                       .arg(best[r] == i ? QLatin1Char('*') : QLatin1Char(' '));
        }
        out += row.trimmed() + QLatin1Char('\n');
    }
    return out + QStringLiteral("\n* the best day for that rating (the first, when several share the top value)\n");
}

} // namespace

int RunForecast(const QStringList& arguments, ForecastChartWriter writeChart)
{
    QCommandLineParser parser;
    AddForecastOptions(parser);
    int status = kExitOk;
    if (!ParseCommand(parser, "forecast", arguments, status) || !CheckPositionals(parser, 1, "BIRTH", status))
        return status;
    SForecastRequest request;
    std::string error;
    if (!ReadRequest(parser, request, error))
        return UsageError(error);
    const SForecast forecast =
        MakeForecast(ToCalendarDate(request.birth), ToCalendarDate(request.from), request.days);
    if (parser.isSet(QStringLiteral("chart"))) {
        if (!writeChart) {
            std::fprintf(stderr, "orvessa: cannot draw the chart: no picture drawing in this process\n");
            return kExitFailed;
        }
        status = writeChart(forecast, request.chartFile, request.chartSize);
        if (status != kExitOk)
            return status;
    }
    const QString report = parser.isSet(QStringLiteral("json"))  ? JsonReport(forecast)
                           : parser.isSet(QStringLiteral("csv")) ? CsvReport(forecast)
                                                                 : TextReport(forecast);
    std::fputs(report.toUtf8().constData(), stdout);
    return kExitOk;
}
