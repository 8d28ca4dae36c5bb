#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct OrvessaResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

OrvessaResult RunOrvessa(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORVESSA_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject ParseObject(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

TEST(CommandLine, HoroscopeJson)
{
    const OrvessaResult r = RunOrvessa({"horoscope", "1980-06-15", "--on", "2002-12-14", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const QJsonObject o = ParseObject(r.out);
    EXPECT_EQ(o["birth"].toString(), "1980-06-15");
    EXPECT_EQ(o["on"].toString(), "2002-12-14");
    EXPECT_EQ(o["day_number"].toInt(), 1079);
    EXPECT_EQ(o["sign"].toInt(), 4);
    EXPECT_EQ(o["label"].toString(), "GEMINI ");
    for (const char* key : {"luck", "love", "money"}) {
        EXPECT_TRUE(o[key].isDouble()) << key;
        EXPECT_GE(o[key].toInt(), 0) << key;
        EXPECT_LE(o[key].toInt(), 100) << key;
    }
    // Options may come before the birth date too, with the same answer.
    const OrvessaResult again = RunOrvessa({"horoscope", "--json", "--on", "2002-12-14", "1980-06-15"});
    EXPECT_EQ(again.out, r.out);
}

TEST(CommandLine, HoroscopeText)
{
    const OrvessaResult r = RunOrvessa({"horoscope", "2003-01-19", "--on", "2002-12-14"});
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains("CAPRICORN"));
    for (const char* word : {"Luck:", "Love:", "Money:"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST(CommandLine, SkyJson)
{
    const OrvessaResult r = RunOrvessa({"sky", "--on", "2002-12-14", "--json"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject o = ParseObject(r.out);
    EXPECT_EQ(o["day_number"].toInt(), 1079);
    const QJsonArray bodies = o["bodies"].toArray();
    const char* names[] = {"EARTH", "SUN", "MERCURY", "VENUS", "MARS", "JUPITER"};
    ASSERT_EQ(bodies.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject body = bodies[i].toObject();
        EXPECT_EQ(body["name"].toString(), names[i]);
        EXPECT_EQ(body["position"].toArray().size(), 3);
        EXPECT_EQ(body.contains("sky_point"), i >= 2) << names[i];
    }
    EXPECT_EQ(bodies[1].toObject()["position"].toArray()[0].toDouble(), 0.0);
    const QJsonArray constellations = o["constellations"].toArray();
    ASSERT_EQ(constellations.size(), 12);
    const QJsonObject aquarius = constellations[0].toObject();
    EXPECT_EQ(aquarius["name"].toString(), "Aquarius");
    EXPECT_EQ(aquarius["stars"].toInt(), 7);
    EXPECT_NEAR(aquarius["centre"].toArray()[1].toDouble(), -28.40, 0.006);
    EXPECT_NEAR(aquarius["ring_radius"].toDouble(), 18.81, 0.006);
    // Full precision: 17 significant digits survive the round trip.
    EXPECT_TRUE(r.out.contains(QByteArray::number(aquarius["ring_radius"].toDouble(), 'g', 17)));
}

struct BadCase
{
    const char* name;
    QStringList arguments;
    const char* mentions;
};

// One clear line naming the field and its range, status 2, nothing on stdout.
TEST(CommandLine, BadInputIsRefused)
{
    const BadCase cases[] = {
        {"letters", {"horoscope", "nineteen"}, "BIRTH"},
        {"missing part", {"horoscope", "1980-06"}, "BIRTH"},
        {"day out of range", {"horoscope", "1980-06-32"}, "day must be 1 to 31"},
        {"year out of range", {"horoscope", "1900-06-15"}, "year must be 1901 to 2099"},
        {"huge number", {"horoscope", "1980-06-15", "--on", "999999999999999999999"}, "--on"},
        {"sky date out of range", {"sky", "--on", "2100-01-01"}, "1900-01-01 to 2099-12-31"},
        {"not a calendar day", {"sky", "--on", "2003-02-29"}, "--on"},
        {"missing birth", {"horoscope"}, "BIRTH"},
        {"extra argument", {"horoscope", "1980-06-15", "extra"}, "extra"},
        {"unknown option", {"sky", "--colour"}, "colour"},
        {"unknown command", {"horoscopes"}, "horoscopes"},
        {"option without value", {"sky", "--on"}, "on"},
        {"render without file", {"render"}, "FILE.png"},
        {"render size", {"render", "x.png", "--size", "0x10"}, "--size"},
        {"render size text", {"render", "x.png", "--size", "big"}, "WIDTHxHEIGHT"},
        {"render tilt", {"render", "x.png", "--tilt", "91"}, "--tilt must be a whole number from 0 to 90"},
        {"render turn", {"render", "x.png", "--turn", "-181"}, "-180 to 180"},
        {"render trail", {"render", "x.png", "--trail-days", "1e3"}, "--trail-days"},
        {"render birth", {"render", "x.png", "--birth", "1980-02-30x"}, "--birth"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const OrvessaResult r = RunOrvessa(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
    }
}

// Drawn off-screen with no display at all.
TEST(CommandLine, RenderWritesThePicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("sky.png");
    const OrvessaResult r = RunOrvessa(
        {"render", file, "--on", "2002-12-14", "--birth", "1980-06-15", "--size", "320x200", "--trail-days", "30"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(320, 200));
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
    const OrvessaResult r = RunOrvessa({"render", dir.filePath("no/such/folder/sky.png"), "--size", "64x64"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("cannot write")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(CommandLine, HelpAndVersion)
{
    const OrvessaResult help = RunOrvessa({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("horoscope"));
    const OrvessaResult commandHelp = RunOrvessa({"horoscope", "--help"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_TRUE(commandHelp.out.contains("--on"));
    const OrvessaResult version = RunOrvessa({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.trimmed(), "Orvessa 1.0");
}

} // namespace
