// The README's pictures are the program's: each one the README shows under a
// caption giving the command that draws it is drawn again by that command,
// as the caption writes it, and must come out as the file in doc/. The
// window's picture, drawn by a window test, has its caption name that test.

#include "OrvessaProcess.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The test that draws the window's picture, as its caption must name it.
constexpr char kWindowPictureTest[] = "WholeWindow.DrawsTheReadmePicture";

struct SPicture
{
    QString file; // "doc/forecast.png"
    QString caption; // the paragraph under it, on one line
};

// Every picture of the README, with the paragraph that follows it.
std::vector<SPicture> ReadmePictures()
{
    QFile readme(QStringLiteral(ORVESSA_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+\.png)\)\n\n((?:.+\n)+))"));
    std::vector<SPicture> pictures;
    for (const QRegularExpressionMatch& match : picture.globalMatch(text))
        pictures.push_back({match.captured(1), match.captured(2).simplified()});
    return pictures;
}

// How far two pictures differ: pixels whose colour is not the same, and
// the largest difference of one channel.
struct SDifference
{
    int pixels = 0;
    int largest = 0;
};

SDifference Compare(const QImage& drawn, const QImage& kept)
{
    SDifference difference;
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = kept.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++difference.pixels;
            difference.largest = std::max({difference.largest, std::abs(qRed(p) - qRed(q)),
                                           std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                           std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return difference;
}

TEST(ReadmePictures, EachIsWhatItsCommandDraws)
{
    const std::vector<SPicture> pictures = ReadmePictures();
    ASSERT_FALSE(pictures.empty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const SPicture& picture : pictures) {
        SCOPED_TRACE(picture.file.toStdString());
        const QImage kept(QStringLiteral(ORVESSA_SOURCE_DIR "/") + picture.file);
        ASSERT_FALSE(kept.isNull());
        // "`orvessa render doc/sky.png --on 2002-12-14`": the command, which
        // writes the picture it stands under.
        const QRegularExpression command(QStringLiteral("`orvessa ([^`]*)`"));
        QStringList arguments;
        for (const QRegularExpressionMatch& match : command.globalMatch(picture.caption)) {
            const QStringList words = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.contains(picture.file))
                arguments = words;
        }
        if (arguments.isEmpty()) {
            EXPECT_TRUE(picture.caption.contains(QLatin1String(kWindowPictureTest)))
                << "the caption gives no command drawing it: " << picture.caption.toStdString();
            continue;
        }
        const QString drawnFile = folder.filePath(QStringLiteral("drawn.png"));
        arguments.replace(arguments.indexOf(picture.file), drawnFile);
        const SOrvessaRun run = RunOrvessa(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage drawn(drawnFile);
        ASSERT_EQ(drawn.size(), kept.size());
        const SDifference difference = Compare(drawn, kept);
        EXPECT_EQ(difference.pixels, 0) << "largest difference " << difference.largest
                                        << "; draw it again with `orvessa "
                                        << arguments.join(u' ').replace(drawnFile, picture.file).toStdString() << "`";
    }
}

} // namespace
