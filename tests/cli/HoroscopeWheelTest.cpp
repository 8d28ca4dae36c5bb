#include "OrvessaProcess.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pixels of a colour, to a few units a channel.
int CountColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= 4 && std::abs(c.green() - colour.green()) <= 4
                             && std::abs(c.blue() - colour.blue()) <= 4
                         ? 1
                         : 0;
        }
    }
    return count;
}

// The wheel drawn with no display, at its default size or the one asked
// for, beside the usual report; the five bodies in the sky's colours.
TEST(HoroscopeWheel, DrawnWithoutADisplay)
{
    QTemporaryDir dir;
    // clang-format off
    const struct
    {
        const char* name;
        QStringList options;
        QSize expected;
    } cases[] = {
        {"default size", {}, QSize(480, 480)},
        {"given size", {"--size", "320x360"}, QSize(320, 360)},
        {"json", {"--json", "--size", "640x480"}, QSize(640, 480)},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromUtf8(c.name) + ".png");
        const SOrvessaRun run = RunOrvessa(QStringList{"horoscope", "1903-04-05", "--on", "2002-12-14", "--wheel", file}
                                           + c.options);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.options.contains("--json") ? "\"luck\":31" : "Luck:       31"))
            << run.out.toStdString();
        const QImage wheel(file);
        ASSERT_EQ(wheel.size(), c.expected);
        // Sun orange, Mercury lavender, Venus green, Mars red, Jupiter blue.
        for (QColor colour :
             {QColor(255, 150, 30), QColor(204, 204, 255), QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 128, 255)})
            EXPECT_GT(CountColour(wheel, colour), 20) << colour.name().toStdString();
    }
}

// A period's wheel is its first day's, as the window's Reading shows it.
TEST(HoroscopeWheel, APeriodDrawsItsFirstDay)
{
    QTemporaryDir dir;
    const QString day = dir.filePath("day.png"), week = dir.filePath("week.png");
    ASSERT_EQ(RunOrvessa({"horoscope", "1980-06-15", "--on", "2003-06-15", "--wheel", day}).status, 0);
    const SOrvessaRun run = RunOrvessa(
        {"horoscope", "1980-06-15", "--on", "2003-06-15", "--period", "week", "--wheel", week});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(week), QImage(day));
}

// Every option is checked before anything is drawn: one line on stderr
// naming what is wrong, nothing on stdout, no picture, status 2.
TEST(HoroscopeWheel, InputErrors)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("w.png");
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* named;
    } cases[] = {
        {"bad size", {"1980-06-15", "--wheel", file, "--size", "480"}, "--size must be WIDTHxHEIGHT, each 1 to 8192"},
        {"size too large", {"1980-06-15", "--wheel", file, "--size", "9000x480"}, "--size must be WIDTHxHEIGHT, each 1 to 8192"},
        {"size zero", {"1980-06-15", "--wheel", file, "--size", "0x480"}, "--size must be WIDTHxHEIGHT"},
        {"size without wheel", {"1980-06-15", "--size", "480x480"}, "--size is the size of a wheel"},
        {"empty file name", {"1980-06-15", "--wheel="}, "--wheel is empty"},
        {"no file name", {"1980-06-15", "--wheel"}, "--wheel"},
        {"several births", {"1980-06-15", "1990-01-01", "--wheel", file}, "--wheel draws one birth date"},
        {"births from input", {"-", "--wheel", file}, "--wheel draws one birth date"},
        {"bad birth", {"1980-13-15", "--wheel", file}, "BIRTH month must be 1 to 12"},
        {"bad day", {"1980-06-15", "--on", "2100-01-01", "--wheel", file}, "--on must be"},
        {"no birth", {"--wheel", file}, "missing BIRTH"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(QStringList{"horoscope"} + c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
}

// A place that cannot be written: status 1, one line, no report.
TEST(HoroscopeWheel, UnwritableFile)
{
    QTemporaryDir dir;
    for (const QString& file : {dir.filePath("no/such/folder/w.png"), dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        const SOrvessaRun run = RunOrvessa({"horoscope", "1980-06-15", "--wheel", file});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("cannot write the wheel to")) << run.err.toStdString();
    }
}

TEST(HoroscopeWheel, Help)
{
    EXPECT_TRUE(RunOrvessa({"--help"}).out.contains("[--wheel FILE.png [--size WxH]]"));
    const SOrvessaRun help = RunOrvessa({"horoscope", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--wheel", "--size"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

} // namespace
