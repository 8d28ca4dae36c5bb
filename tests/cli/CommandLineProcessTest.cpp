/*
 * Runs orvessa commands end to end and checks what a calling script would see: exit status,
 * stdout, stderr and the picture written. Status 0 means success, 2 means refused input and 1 a
 * picture that could not be written. JSON answers go through ParseObject, while text is compared
 * whole where its layout matters and by fragments elsewhere. Tests that expect particular readings
 * pass --on, so their results do not depend on the current day. The part left out on Windows
 * starts the program itself, to read the dynamic loader's report.
 */
#include "OrvessaProcess.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, HoroscopeJson)
{
    const SOrvessaRun r = RunOrvessa({"horoscope", "1980-06-15", "--on", "2002-12-14", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Success must leave stderr empty, so that any text there can be taken as a problem.
    EXPECT_TRUE(r.err.isEmpty());
    const QJsonObject o = ParseObject(r.out);
    EXPECT_EQ(o["birth"].toString(), "1980-06-15");
    EXPECT_EQ(o["on"].toString(), "2002-12-14");
    // The count fits 2000-01-01 as day 1: 366 days of 2000, 365 of 2001 and 348 of 2002 up to 14
    // December make 1079.
    EXPECT_EQ(o["day_number"].toInt(), 1079);
    EXPECT_EQ(o["sign"].toInt(), 4);
    // The trailing blank is part of the label and the comparison is exact, so trimming it in the
    // program would fail here.
    EXPECT_EQ(o["label"].toString(), "GEMINI ");
    for (const char* key : {"luck", "love", "money"}) {
        // Needed before the range checks: toInt() returns 0 for a missing key or a string, and 0
        // would pass as a rating.
        EXPECT_TRUE(o[key].isDouble()) << key;
        EXPECT_GE(o[key].toInt(), 0) << key;
        EXPECT_LE(o[key].toInt(), 100) << key;
    }
    // Options may come before the birth date too, with the same answer.
    const SOrvessaRun again = RunOrvessa({"horoscope", "--json", "--on", "2002-12-14", "1980-06-15"});
    // Compares the raw bytes, so key order and number format must match as well as the values.
    EXPECT_EQ(again.out, r.out);
}

TEST(CommandLine, HoroscopeText)
{
    // The birth date lies after the --on day, and the command still answers.
    const SOrvessaRun r = RunOrvessa({"horoscope", "2003-01-19", "--on", "2002-12-14"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains("CAPRICORN"));
    for (const char* word : {"Luck:", "Love:", "Money:"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST(CommandLine, SkyJson)
{
    const SOrvessaRun r = RunOrvessa({"sky", "--on", "2002-12-14", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject o = ParseObject(r.out);
    EXPECT_EQ(o["day_number"].toInt(), 1079);
    const QJsonArray bodies = o["bodies"].toArray();
    // The order is part of the output format, and the index into this list also decides below
    // which bodies need a sky_point.
    const char* names[] = {"EARTH", "SUN", "MERCURY", "VENUS", "MARS", "JUPITER"};
    ASSERT_EQ(bodies.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject body = bodies[i].toObject();
        EXPECT_EQ(body["name"].toString(), names[i]);
        EXPECT_EQ(body["position"].toArray().size(), 3);
        // Earth and the Sun, at 0 and 1, must lack the key altogether; the four planets from
        // Mercury on must have it.
        EXPECT_EQ(body.contains("sky_point"), i >= 2) << names[i];
    }
    // Compared without a tolerance. A missing element would read as 0.0 too, which the size check
    // in the loop above rules out.
    EXPECT_EQ(bodies[1].toObject()["position"].toArray()[0].toDouble(), 0.0);
    const QJsonArray constellations = o["constellations"].toArray();
    ASSERT_EQ(constellations.size(), 12);
    const QJsonObject aquarius = constellations[0].toObject();
    EXPECT_EQ(aquarius["name"].toString(), "Aquarius");
    EXPECT_EQ(aquarius["stars"].toInt(), 7);
    // The expected figure has two decimals, so the true value may differ by up to 0.005; 0.006
    // leaves a little room beyond that.
    EXPECT_NEAR(aquarius["centre"].toArray()[1].toDouble(), -28.40, 0.006);
    EXPECT_NEAR(aquarius["ring_radius"].toDouble(), 18.81, 0.006);
    // Full precision: 17 significant digits survive the round trip.
    EXPECT_TRUE(r.out.contains(QByteArray::number(aquarius["ring_radius"].toDouble(), 'g', 17)));
}

// A command line that must be refused. The limits in the table belong to the command: a side of
// 4097 is too large for render, while a chart may go up to 8192.
struct BadCase
{
    const char* name;
    QStringList arguments;
    // A fragment that stderr must contain. Where the field alone would not explain the refusal, it
    // holds the range or the month's length.
    const char* mentions;
};

// One clear line naming the field and its range, status 2, nothing on stdout.
TEST(CommandLine, BadInputIsRefused)
{
    // clang-format off
    const BadCase cases[] = {
        {"letters", {"horoscope", "nineteen"}, "BIRTH"},
        {"missing part", {"horoscope", "1980-06"}, "BIRTH"},
        {"day out of range", {"horoscope", "1980-06-32"}, "day must be 1 to 31"},
        {"year out of range", {"horoscope", "1900-06-15"}, "year must be 1901 to 2099"},
        {"no such day", {"horoscope", "1980-02-31", "--on", "2002-12-14"}, "BIRTH day: February 1980 has 29 days"},
        {"no such day, a common year", {"horoscope", "1981-02-29", "--json"}, "February 1981 has 28 days"},
        {"no such day to forecast", {"forecast", "1980-02-31"}, "BIRTH day: February 1980 has 29 days"},
        {"no such birth day to render", {"render", "x.png", "--birth", "1980-02-30"},
         "--birth day: February 1980 has 29 days"},
        {"huge number", {"horoscope", "1980-06-15", "--on", "999999999999999999999"}, "--on"},
        {"sky date out of range", {"sky", "--on", "2100-01-01"}, "1900-01-01 to 2099-12-31"},
        {"not a calendar day", {"sky", "--on", "2003-02-29"}, "--on"},
        {"missing birth", {"horoscope"}, "BIRTH"},
        {"extra argument", {"sky", "extra"}, "extra"},
        {"unknown option", {"sky", "--colour"}, "colour"},
        {"unknown command", {"horoscopes"}, "horoscopes"},
        {"option without value", {"sky", "--on"}, "on"},
        {"render without file", {"render"}, "FILE.png"},
        {"render size", {"render", "x.png", "--size", "0x10"}, "--size"},
        {"render size text", {"render", "x.png", "--size", "big"}, "WIDTHxHEIGHT"},
        // Past it memory would pass 600 MiB (measured: 8192 x 8192 took 1.1 GiB).
        {"render size past the limit", {"render", "x.png", "--size", "4097x64"}, "each 1 to 4096 pixels"},
        {"chart size past the limit", {"forecast", "1980-06-15", "--chart", "x.png", "--size", "64x8193"},
         "each 1 to 8192 pixels"},
        {"render tilt", {"render", "x.png", "--tilt", "91"}, "--tilt must be a whole number from 0 to 90"},
        {"render turn", {"render", "x.png", "--turn", "-181"}, "-180 to 180"},
        {"render trail", {"render", "x.png", "--trail-days", "1e3"}, "--trail-days"},
        {"render birth", {"render", "x.png", "--birth", "1980-02-30x"}, "--birth"},
        {"period past the sky", {"horoscope", "1980-06-15", "--on", "2099-12-28", "--period", "week"}, "2099-12-31"},
        {"tomorrow past the sky", {"horoscope", "1980-06-15", "--on", "2099-12-31", "--period", "tomorrow"},
         "2099-12-31"},
        {"unknown period", {"horoscope", "1980-06-15", "--period", "fortnight"}, "today, tomorrow, week or month"},
        {"explain over a week", {"horoscope", "1980-06-15", "--period", "week", "--explain"}, "--explain"},
        {"explain of several as text", {"horoscope", "1980-06-15", "1980-06-16", "--explain"}, "--json"},
    };
    // clang-format on
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun r = RunOrvessa(c.arguments);
        // Status 2 is kept for bad input; a failed write gives 1, so a script can tell the two
        // apart.
        EXPECT_EQ(r.status, 2);
        // Refusal has to come before any output, or a script could take half an answer for a whole
        // one.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
    }
}

// The reading of 5 April 1903 (Aries) on 14 December 2002, term by term as
// tests/sky/worked_ratings.py works it out from the rating rules.
TEST(CommandLine, ExplainJsonHasEachTerm)
{
    const SOrvessaRun r = RunOrvessa({"horoscope", "1903-04-05", "--on", "2002-12-14", "--explain", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The object must fit on one line even with the explanation in it, because several answers are
    // separated by line ends.
    ASSERT_EQ(r.out.count('\n'), 1);
    const QJsonObject o = ParseObject(r.out);
    EXPECT_EQ(o["luck"].toInt(), 31);
    EXPECT_EQ(o["love"].toInt(), 12);
    EXPECT_EQ(o["money"].toInt(), 35);
    const QJsonObject explain = o["explain"].toObject();
    EXPECT_EQ(explain.keys(), QStringList({"bodies", "love", "luck", "money"}));
    // clang-format off
    const struct
    {
        const char* rating;
        QStringList keys;
        // Pairs with keys by position, so both lists need the same length. The entry under "sum"
        // is the total of the others: for luck, 50 - 37 - 14 - 11 + 24 + 19 = 31.
        QList<int> values; // in the order of keys
    } sums[] = {
        {"luck", {"base", "birth", "jupiter", "mercury", "sum", "sun", "today"}, {50, -37, -14, -11, 31, 24, 19}},
        {"love", {"base", "birth", "mercury", "sum", "today", "venus"}, {50, -21, -11, 12, 0, -6}},
        {"money", {"base", "birth", "mars", "mercury", "sum", "today"}, {50, -4, -3, -11, 35, 3}},
    };
    // clang-format on
    for (const auto& sum : sums) {
        SCOPED_TRACE(sum.rating);
        const QJsonObject terms = explain[sum.rating].toObject();
        // Equality of the whole key list also catches a term that was added. It stops the row on
        // failure, since the values below are looked up by these keys.
        ASSERT_EQ(terms.keys(), sum.keys); // QJsonObject keeps its keys sorted
        for (qsizetype i = 0; i < sum.keys.size(); ++i) {
            // Today's term for love is 0, which toInt() also returns for a value that is not a
            // number.
            EXPECT_TRUE(terms[sum.keys[i]].isDouble()) << sum.keys[i].toStdString();
            EXPECT_EQ(terms[sum.keys[i]].toInt(), sum.values[i]) << sum.keys[i].toStdString();
        }
    }
    // clang-format off
    const struct
    {
        const char* body;
        // The same numbers as in the sums above: Mercury's -11 enters all three ratings, the Sun
        // and Jupiter count for luck, Venus for love and Mars for money.
        int term;
        const char* aspect;
    } bodies[] = {
        {"sun", 24, "semi-sextile"}, {"mercury", -11, "sextile"}, {"venus", -6, "square"},
        {"mars", -3, "opposition"},  {"jupiter", -14, "square"},
    };
    // clang-format on
    const QJsonObject bodyTerms = explain["bodies"].toObject();
    // The loop only looks up the five names it knows, so a sixth body would go unnoticed without
    // this count.
    EXPECT_EQ(bodyTerms.size(), 5);
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.body);
        const QJsonObject b = bodyTerms[body.body].toObject();
        EXPECT_EQ(b["term"].toInt(), body.term);
        EXPECT_EQ(b["aspect"].toString(), body.aspect);
    }
}

// A sum outside 0..100 is reported as it is, and the rating is the sum
// clamped: 3 February 1975 (Aquarius) on 1 March 1901 has a Luck of 114.
TEST(CommandLine, ExplainShowsTheUnclampedSum)
{
    const SOrvessaRun json = RunOrvessa({"horoscope", "1975-02-03", "--on", "1901-03-01", "--explain", "--json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject o = ParseObject(json.out);
    // A missing level of the object turns into an empty one and ends as 0, so a wrong path fails
    // the comparison and does not crash.
    EXPECT_EQ(o["explain"].toObject()["luck"].toObject()["sum"].toInt(), 114);
    EXPECT_EQ(o["luck"].toInt(), 100);

    // The same reading as text, so the sums can be compared: 50 + 35 - 40 + 28 + 22 + 19 = 114.
    const SOrvessaRun text = RunOrvessa({"horoscope", "1975-02-03", "--on", "1901-03-01", "--explain"});
    ASSERT_EQ(text.status, 0);
    // The first two literals join into one entry. A negative term is written with a minus sign in
    // place of the plus, and a zero term is still listed, as in "+ 0 today".
    for (const char* line : {"Luck: 50 base + 35 today - 40 birth + 28 Mercury + 22 Sun + 19 Jupiter = 114, "
                             "shown as 100",
                             "Love: 50 base + 0 today - 12 birth + 28 Mercury + 13 Venus = 79",
                             "Money: 50 base + 39 today - 15 birth + 28 Mercury - 13 Mars = 89",
                             "Sun stands 28.4 degrees from the centre of Aquarius"})
        EXPECT_TRUE(text.out.contains(line)) << line << "\n" << text.out.toStdString();
}

// Means worked out by tests/sky/worked_ratings.py, rounded half away from
// zero.
TEST(CommandLine, PeriodsAreMeansOfTheirDays)
{
    // clang-format off
    const struct
    {
        const char* name;
        // Follows "horoscope --json" on the command line, so each row begins with its birth date.
        QStringList arguments;
        const char* period;
        // Days averaged, then the three means. A week is 7 days from --on, while a month runs to
        // the end of the calendar month: from 6 to 30 September 2047 is 30 - 6 + 1 = 25 days. That
        // is why a month can start on 2099-12-31, with 1 day, while a week from 2099-12-28 is
        // refused. Tomorrow from 13 December gives the same ratings as today on the 14th.
        int days, luck, love, money;
    } cases[] = {
        {"week", {"1903-04-05", "--on", "2002-12-14", "--period", "week"}, "week", 7, 37, 30, 56},
        {"month", {"1988-03-28", "--on", "2047-09-06", "--period", "month"}, "month", 25, 49, 14, 52},
        {"tomorrow", {"1903-04-05", "--on", "2002-12-13", "--period", "tomorrow"}, "tomorrow", 1, 31, 12, 35},
        {"today", {"1903-04-05", "--on", "2002-12-14", "--period", "today"}, "today", 1, 31, 12, 35},
        {"month on the sky's last day", {"1903-04-05", "--on", "2099-12-31", "--period", "month"}, "month", 1, -1,
         -1, -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun r = RunOrvessa(QStringList{"horoscope", "--json"} + c.arguments);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject o = ParseObject(r.out);
        EXPECT_EQ(o["period"].toString(), c.period);
        EXPECT_EQ(o["days"].toInt(), c.days);
        // A rating lies within 0 to 100, so -1 can mark a row where only the period and its length
        // are checked.
        if (c.luck < 0)
            continue;
        EXPECT_EQ(o["luck"].toInt(), c.luck);
        EXPECT_EQ(o["love"].toInt(), c.love);
        EXPECT_EQ(o["money"].toInt(), c.money);
    }
    // Without --period the object stays as it was.
    const QJsonObject plain = ParseObject(RunOrvessa({"horoscope", "1903-04-05", "--on", "2002-12-14", "--json"}).out);
    // The keys must be absent, not merely empty or zero, so that scripts written for the plain
    // form see the same object.
    EXPECT_FALSE(plain.contains("period"));
    EXPECT_FALSE(plain.contains("days"));
    EXPECT_FALSE(plain.contains("explain"));
}

// Birth dates from the arguments and from standard input, answered in their
// order, one line each; bad ones named on stderr by where they stood.
TEST(CommandLine, SeveralBirthDates)
{
    const QByteArray input = "1903-03-22\n\n1980-13-01\r\n  1903-04-05  \nxyz";
    // The "-" is replaced by the lines of standard input at its own place in the order. It also
    // counts as an argument, so 2100-01-01 is argument 3.
    const SOrvessaRun text = RunOrvessa({"horoscope", "1903-04-05", "-", "2100-01-01", "--on", "2002-12-14"}, input);
    // One bad date is enough for status 2, although the good ones are still answered.
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.out, AsWritten("1903-04-05 ARIES Luck 31 Love 12 Money 35\n"
                                  "1903-03-22 ARIES Luck 45 Love 13 Money 29\n"
                                  "1903-04-05 ARIES Luck 31 Love 12 Money 35\n"));
    // Trimming removes the last line end, which would otherwise add an empty element and spoil the
    // count.
    const QList<QByteArray> errors = text.err.trimmed().split('\n');
    // Stops the test when the count is wrong, because the lines below index the list without a
    // check of their own.
    ASSERT_EQ(errors.size(), 3) << text.err.toStdString();
    EXPECT_TRUE(errors[0].contains("line 3") && errors[0].contains("1980-13-01")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("line 5") && errors[1].contains("xyz")) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].contains("argument 3") && errors[2].contains("2100-01-01")) << errors[2].toStdString();

    // With --json each date gets an object on a line of its own, so the output is split first and
    // each line parsed alone. Several dates may be explained in this form, whereas the text form
    // refuses them.
    const SOrvessaRun json = RunOrvessa({"horoscope", "-", "--on", "2002-12-14", "--json", "--explain"},
                                        "1903-04-05\n1903-03-22\n");
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(ParseObject(lines[0])["luck"].toInt(), 31);
    EXPECT_EQ(ParseObject(lines[1])["birth"].toString(), "1903-03-22");
    EXPECT_EQ(ParseObject(lines[1])["explain"].toObject()["luck"].toObject()["sum"].toInt(), 45);

    // A day its month lacks is the line's own error; the lines around it are
    // answered.
    const SOrvessaRun impossible = RunOrvessa({"horoscope", "-", "--on", "2002-12-14"},
                                              "1903-04-05\n1980-02-31\n1903-03-22\n");
    EXPECT_EQ(impossible.status, 2);
    EXPECT_EQ(impossible.out, AsWritten("1903-04-05 ARIES Luck 31 Love 12 Money 35\n"
                                        "1903-03-22 ARIES Luck 45 Love 13 Money 29\n"));
    // Exactly one line end, so the good dates around the bad one add nothing to stderr.
    EXPECT_EQ(impossible.err.count('\n'), 1) << impossible.err.toStdString();
    EXPECT_TRUE(impossible.err.contains("line 2") && impossible.err.contains("February 1980 has 29 days"))
        << impossible.err.toStdString();

    // Empty input is a list of no dates and succeeds in silence. That differs from a bare
    // "horoscope", which names no source of birth dates and is refused with status 2.
    const SOrvessaRun none = RunOrvessa({"horoscope", "-", "--on", "2002-12-14"}, "");
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.out.isEmpty());
}

// Drawn off-screen with no display at all.
TEST(CommandLine, RenderWritesThePicture)
{
    // Removes the folder and the picture in it when the test ends, so the image has to be read
    // before then.
    QTemporaryDir dir;
    const QString file = dir.filePath("sky.png");
    const SOrvessaRun r = RunOrvessa(
        {"render", file, "--on", "2002-12-14", "--birth", "1980-06-15", "--size", "320x200", "--trail-days", "30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QImage image(file);
    // A QImage is null when the file is absent or cannot be decoded, and its size and pixels would
    // then mean nothing.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(320, 200));
    // Counts pixels with a grey value above 40. More than 500 of the 64000 must be lit, under one
    // percent, which rules out a black picture without tying the test to exact pixels.
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    }
    EXPECT_GT(lit, 500);
}

TEST(CommandLine, RenderToAnUnwritablePlaceFails)
{
    QTemporaryDir dir;
    // The size is valid and the folder does not exist, so writing the file is what fails and the
    // status is 1, not 2.
    const SOrvessaRun r = RunOrvessa({"render", dir.filePath("no/such/folder/sky.png"), "--size", "64x64"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("cannot write")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

#ifndef _WIN32
// The shared libraries a run of orvessa loads, as the dynamic loader reports
// them (file names only). The sanitizer build's tests preload Mesa's driver,
// with X's libraries, so that its caches are not reported as leaks; a command
// that draws nothing never loads the driver and runs without the preload.
QStringList LoadedLibraries(const QStringList& arguments, bool draws)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the dynamic loader write a line to stderr for each file it handles, mixed with
    // whatever the program itself prints there.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    if (!draws)
        environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVESSA_BINARY), arguments);
    // Waits for the end of the process, so that the report read below is complete. The limit of 30
    // seconds keeps a hung command from blocking the tests.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().right(500).toStdString();
    QStringList loaded;
    // Drops the folder and keeps the name up to the " [" after it: "file=/usr/lib/libm.so.6 [0]"
    // gives "libm.so.6". A library can be reported several times, so the list may hold duplicates;
    // the caller only asks whether a name occurs.
    static const QRegularExpression file(QStringLiteral(R"(file=(?:\S*/)?(\S+?) \[)"));
    for (auto match = file.globalMatch(QString::fromLocal8Bit(process.readAllStandardError())); match.hasNext();)
        loaded << match.next().captured(1);
    return loaded;
}

// A script's command pays only for what it uses: the text commands for Qt
// Core and the calculation, render for GL through EGL but no widgets, and a
// PNG none of Qt's image plugins (under a descriptor limit, loading them
// printed warnings about GIF and ICO).
TEST(CommandLine, EachCommandLoadsOnlyWhatItNeeds)
{
    // Has to outlive the loop, since the rows below hold paths inside it.
    QTemporaryDir dir;
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        // Proves that the report was read at all: with an empty list every check for unwanted
        // libraries would pass.
        const char* needed;
        // Parts of file names, so version endings need not be given. "liborvessa" covers each
        // library whose name begins so, which is why the commands that draw rule out only
        // "liborvessa_window".
        QStringList unwanted;
    } cases[] = {
        {"horoscope", {"horoscope", "1980-06-15", "--on", "2002-12-14"}, "libQt6Core",
         {"libQt6Gui", "libQt6Widgets", "libQt6OpenGL", "libX11", "libxcb", "libfontconfig", "libfreetype", "libGLX",
          "libEGL", "liborvessa"}},
        {"sky", {"sky", "--on", "2002-12-14", "--json"}, "libQt6Core",
         {"libQt6Gui", "libQt6Widgets", "libX11", "libfontconfig", "libGLX", "libEGL", "liborvessa"}},
        {"forecast", {"forecast", "1980-06-15", "--from", "2002-12-14", "--csv"}, "libQt6Core",
         {"libQt6Gui", "libQt6Widgets", "libX11", "libfontconfig", "libGLX", "libEGL", "liborvessa"}},
        {"render", {"render", dir.filePath("sky.png"), "--size", "64x48"}, "libEGL",
         {"libQt6Widgets", "libQt6OpenGL", "liborvessa_window", "libqgif", "libqico", "libqjpeg"}},
        {"a chart", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", dir.filePath("chart.png")},
         "libQt6Gui", {"libQt6Widgets", "liborvessa_window", "libqgif", "libqico", "libqjpeg"}},
        {"a wheel", {"horoscope", "1980-06-15", "--on", "2002-12-14", "--wheel", dir.filePath("wheel.png")},
         "libQt6Gui", {"libQt6Widgets", "liborvessa_window", "libqgif", "libqico", "libqjpeg"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only render draws through GL and keeps the preload. A chart or a wheel counts as not
        // drawing here, although it writes a PNG.
        const QStringList loaded = LoadedLibraries(c.arguments, c.arguments.first() == "render");
        EXPECT_FALSE(loaded.filter(QLatin1String(c.needed)).isEmpty()) << loaded.join(' ').toStdString();
        for (const QString& library : c.unwanted)
            EXPECT_TRUE(loaded.filter(library).isEmpty()) << library.toStdString() << " loaded";
    }
}

#endif

TEST(CommandLine, HelpAndVersion)
{
    // Help that was asked for is a result: it goes to stdout with status 0, unlike the messages
    // for bad input.
    const SOrvessaRun help = RunOrvessa({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("horoscope"));
    // No birth date is given, so --help has to be handled before the check that would refuse a
    // bare "horoscope".
    const SOrvessaRun commandHelp = RunOrvessa({"horoscope", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    for (const char* option : {"--on", "--period", "--explain", "--json", "standard input"})
        EXPECT_TRUE(commandHelp.out.contains(option)) << option;
    const SOrvessaRun version = RunOrvessa({"--version"});
    EXPECT_EQ(version.status, 0);
    // Trimmed because the line end may differ between platforms; the rest must match exactly.
    EXPECT_EQ(version.out.trimmed(), "Orvessa 1.0");
}

} // namespace
