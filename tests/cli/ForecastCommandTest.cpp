/*
 * Checks the forecast command from outside: each test runs it through RunOrvessa and judges the
 * exit status, stdout and stderr it gets back. Ratings are not compared with fixed figures but
 * with another output of the same program, so the tests hold the forecast, the horoscope and the
 * three output formats to each other. Status 0 stands for success, 2 for a mistake in the
 * arguments and 1 for a chart that cannot be written. Where a later step indexes into a result,
 * its size is asserted first, which ends the test instead of reading past the end.
 */
#include "OrvessaProcess.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each day's ratings are those `orvessa horoscope BIRTH --on DAY` gives for
// that day alone; the days run across a month's end, over a leap day and up
// to the last day the sky covers.
TEST(ForecastCommand, EachDayIsTheHoroscopeOfThatDay)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* from;
        // The days expected, in order; their number is also what is passed as --days, so a new
        // case needs no separate count.
        QStringList days;
    } cases[] = {
        {"month end", "2003-01-30", {"2003-01-30", "2003-01-31", "2003-02-01"}},
        {"leap day", "2024-02-28", {"2024-02-28", "2024-02-29", "2024-03-01"}},
        {"last days of 2099", "2099-12-30", {"2099-12-30", "2099-12-31"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(
            {"forecast", "1980-06-15", "--from", c.from, "--days", QString::number(c.days.size()), "--json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject forecast = ParseObject(run.out);
        EXPECT_EQ(forecast["birth"].toString(), "1980-06-15");
        EXPECT_EQ(forecast["sign"].toInt(), 4);
        EXPECT_EQ(forecast["label"].toString(), "GEMINI ");
        EXPECT_EQ(forecast["from"].toString(), c.from);
        const QJsonArray days = forecast["days"].toArray();
        // An assertion, not an expectation, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(days.size(), c.days.size());
        for (qsizetype i = 0; i < days.size(); ++i) {
            const QJsonObject day = days[i].toObject();
            EXPECT_EQ(day["on"].toString(), c.days[i]);
            const SOrvessaRun single = RunOrvessa({"horoscope", "1980-06-15", "--on", c.days[i], "--json"});
            const QJsonObject horoscope = ParseObject(single.out);
            // The two fallbacks differ on purpose: a rating missing from both outputs compares -1
            // with -2 and fails, where equal fallbacks would let it pass.
            for (const char* key : {"luck", "love", "money"})
                EXPECT_EQ(day[key].toInt(-1), horoscope[key].toInt(-2)) << c.days[i].toStdString() << " " << key;
        }
    }
}

// The same days as JSON, as CSV and as a table; the table stars each
// rating's highest day, the first of equal ones.
TEST(ForecastCommand, CsvAndTableAgreeWithJson)
{
    const QStringList base = {"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "20"};
    const QJsonArray days = ParseObject(RunOrvessa(base + QStringList{"--json"}).out)["days"].toArray();
    ASSERT_EQ(days.size(), 20);
    const SOrvessaRun csv = RunOrvessa(base + QStringList{"--csv"});
    ASSERT_EQ(csv.status, 0);
    const QByteArray lineEnd = AsWritten("\n"); // CR LF on Windows, as RFC 4180 asks
    // One heading line and 20 days, the last line ended like the others.
    EXPECT_EQ(csv.out.count(lineEnd), 21);
    // Trimming drops the final line end, which would otherwise give split an empty 22nd row.
    const QList<QByteArray> rows = QByteArray(csv.out).replace(lineEnd, "\n").trimmed().split('\n');
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows[0], "date,luck,love,money");
    const SOrvessaRun table = RunOrvessa(base);
    ASSERT_EQ(table.status, 0);
    const QString text = QString::fromUtf8(table.out);
    const char* keys[] = {"luck", "love", "money"};
    // For each rating, the index of its highest day so far, starting from the first day.
    int best[3] = {0, 0, 0};
    for (int i = 0; i < 20; ++i) {
        const QJsonObject day = days[i].toObject();
        // Row 0 is the heading, so day i stands in row i + 1.
        EXPECT_EQ(rows[i + 1], QStringLiteral("%1,%2,%3,%4")
                                   .arg(day["on"].toString())
                                   .arg(day["luck"].toInt())
                                   .arg(day["love"].toInt())
                                   .arg(day["money"].toInt())
                                   .toUtf8());
        for (int r = 0; r < 3; ++r) {
            // Strictly greater keeps the earliest of equal days: ratings 40, 55, 55 move the index
            // from 0 to 1 and leave it there, which is the day the table must star.
            if (day[keys[r]].toInt() > days[best[r]].toObject()[keys[r]].toInt())
                best[r] = i;
        }
    }
    EXPECT_TRUE(text.contains("2002-12-14  Sat")) << table.out.toStdString(); // a Saturday
    for (int r = 0; r < 3; ++r) {
        const QJsonObject day = days[best[r]].toObject();
        // Takes what follows the first appearance of the date, up to the end of that line. This
        // relies on the date of a best day not appearing in the text before its table row.
        const QString line = text.section(day["on"].toString(), 1, 1).section('\n', 0, 0);
        SCOPED_TRACE(keys[r]);
        EXPECT_TRUE(line.contains(QStringLiteral("%1*").arg(day[keys[r]].toInt()))) << line.toStdString();
    }
    // One star for each of the three ratings, so a tie must not be starred twice.
    EXPECT_EQ(text.count('*'), 3 + 1); // and the note under the table
}

// Input errors: one line on stderr naming the field and its range, nothing on
// stdout, status 2.
TEST(ForecastCommand, InputErrors)
{
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        // A part of the message, so a case may give only its start. The limit of 12 in the case
        // from 2099-12-20 counts both ends: the 20th to the 31st are 12 days, so 13 is the first
        // number refused, and the default of 30 is refused there too.
        const char* named;
    } cases[] = {
        {"bad birth", {"1980-13-15"}, "BIRTH month must be 1 to 12"},
        {"no birth", {}, "missing BIRTH"},
        {"not a calendar day", {"1980-06-15", "--from", "2003-02-29"}, "--from must be a date YYYY-MM-DD from 1900-01-01 to 2099-12-31"},
        {"before the sky", {"1980-06-15", "--from", "1899-12-31"}, "--from must be"},
        {"no days", {"1980-06-15", "--days", "0"}, "--days must be a whole number from 1 to 366"},
        {"too many days", {"1980-06-15", "--days", "367"}, "--days must be a whole number from 1 to 366"},
        {"days not a number", {"1980-06-15", "--days", "ten"}, "--days must be a whole number from 1 to 366"},
        {"past 2099", {"1980-06-15", "--from", "2099-12-20", "--days", "13"},
         "--days must be a whole number from 1 to 12 from 2099-12-20, so that the last day is not past 2099-12-31"},
        {"default days past 2099", {"1980-06-15", "--from", "2099-12-20"}, "(got 30, the default)"},
        {"bad size", {"1980-06-15", "--chart", "x.png", "--size", "800"}, "--size must be WIDTHxHEIGHT, each 1 to 8192"},
        {"size too large", {"1980-06-15", "--chart", "x.png", "--size", "9000x400"}, "--size must be WIDTHxHEIGHT"},
        {"size without chart", {"1980-06-15", "--size", "800x400"}, "--size"},
        {"json and csv", {"1980-06-15", "--json", "--csv"}, "--json and --csv"},
        {"from and on", {"1980-06-15", "--from", "2003-01-01", "--on", "2003-01-01"}, "--from and --on"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(QStringList{"forecast"} + c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
    }
}

// Up to the last day the sky covers, and no further.
TEST(ForecastCommand, LastDayOfTheSky)
{
    // A heading and the default 30 days: 2099-12-02 is the latest start from which they still end
    // on 2099-12-31.
    EXPECT_EQ(RunOrvessa({"forecast", "1980-06-15", "--from", "2099-12-02", "--csv"}).out.count('\n'), 31);
    EXPECT_EQ(RunOrvessa({"forecast", "1980-06-15", "--from", "2099-12-31", "--days", "1"}).status, 0);
    EXPECT_EQ(RunOrvessa({"forecast", "1980-06-15", "--from", "2099-01-01", "--days", "365"}).status, 0);
    // 366 is within the general range of --days, but 2099 has 365 days, so the last day would be
    // 2100-01-01; the line before ends exactly on the limit.
    EXPECT_EQ(RunOrvessa({"forecast", "1980-06-15", "--from", "2099-01-01", "--days", "366"}).status, 2);
}

// Tells whether a pixel is a vivid, bright colour within 4 degrees of the hue. Hues form a circle,
// so the shorter way round counts: 358 against 0 differs by 358, and 360 - 358 = 2 passes. Qt
// gives greys the hue -1, only 1 away from red, and it is the saturation test that keeps them out.
bool HasHue(QColor colour, int hue)
{
    const int difference = std::abs(colour.hsvHue() - hue);
    return colour.hsvSaturation() > 150 && colour.value() > 200 && std::min(difference, 360 - difference) <= 4;
}

// The chart drawn with no display, at its default size or the one asked
// for, with the lines in the bars' yellow, red and green; a place that
// cannot be written gives status 1.
TEST(ForecastCommand, ChartWithoutADisplay)
{
    QTemporaryDir dir;
    // clang-format off
    const struct
    {
        const char* name;
        // Arguments added to the command; empty leaves the chart at its default size.
        QStringList size;
        QSize expected;
    } cases[] = {
        {"default size", {}, QSize(800, 400)},
        {"given size", {"--size", "640x360"}, QSize(640, 360)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromUtf8(c.name) + ".png");
        const SOrvessaRun run = RunOrvessa(
            QStringList{"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "30", "--csv", "--chart", file}
            + c.size);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // The CSV is still printed in full beside the chart: a heading and 30 days.
        EXPECT_EQ(run.out.count('\n'), 31);
        // A missing or unreadable file loads as a null image of size 0x0, so the size check also
        // proves that the chart was written.
        const QImage chart(file);
        ASSERT_EQ(chart.size(), c.expected);
        // HSV hues in degrees: yellow, red and green.
        for (int hue : {60, 0, 120}) {
            int count = 0;
            for (int y = 0; y < chart.height(); ++y) {
                for (int x = 0; x < chart.width(); ++x)
                    count += HasHue(chart.pixelColor(x, y), hue) ? 1 : 0;
            }
            EXPECT_GT(count, 200) << hue;
        }
    }
    // The arguments are valid and only the folder is missing, hence status 1 and not 2. The empty
    // stdout shows that no forecast is printed when its chart fails.
    const SOrvessaRun refused = RunOrvessa({"forecast", "1980-06-15", "--chart", dir.filePath("no/such/folder/f.png")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains("cannot write the chart")) << refused.err.toStdString();
}

// The general help must contain the synopsis word for word, so reordering its options breaks this
// test; the command's own help need only mention each option.
TEST(ForecastCommand, Help)
{
    const SOrvessaRun overview = RunOrvessa({"--help"});
    EXPECT_TRUE(overview.out.contains("forecast BIRTH [--from DATE] [--days N] [--json | --csv]"));
    const SOrvessaRun help = RunOrvessa({"forecast", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--from", "--days", "--json", "--csv", "--chart", "--size"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

} // namespace
