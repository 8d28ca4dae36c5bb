// Makes the program's pictures into a resource folder:
//   orvessa_make_pictures <output-folder>
// Each picture is saved under its numeric resource id and read back to make
// sure the file is in the form the program's loaders accept.

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace pictures {

QImage blackCanvas(int width, int height)
{
    QImage image(width, height, kBmpFormat);
    // A new QImage holds uninitialised memory, so without the fill any pixel left unpainted would
    // differ from run to run.
    image.fill(Qt::black);
    return image;
}

} // namespace pictures

namespace {

using pictures::kBmpFormat;

// The 14-byte file header plus the 40-byte info header; in a 24-bit file without a palette the
// pixels start right after them.
constexpr int kBmpHeaderBytes = 54;
constexpr int kBmpInfoBytes = 40;
constexpr int kBmpBitsPerPixel = 24;
constexpr int kIconMaxColours = 16;

// Reads a little-endian number whatever the host's byte order, and at offsets that need not be
// aligned, such as 2 or 10. It checks no bounds: the caller makes sure that the bytes are there.
template <typename T>
T field(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Our loader reads only plain bottom-up 24-bit BMPs, so check the header as
// written rather than trusting the image library's defaults.
bool isPlainBmp(const QString& path, const QImage& image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // The size test comes first because the field reads below, which reach byte 33, rely on it.
    if (bytes.size() < kBmpHeaderBytes || !bytes.startsWith("BM"))
        return false;
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of colour, and
    // (15 + 3) / 4 * 4 = 16.
    const qint64 stride = (image.width() * 3 + 3) / 4 * 4;
    const qint64 expectedSize = kBmpHeaderBytes + stride * image.height();
    // The height at offset 22 is signed, and a top-down file stores it negative, so equality with
    // the image's height also proves the bottom-up order. Zero at offset 30 means uncompressed.
    return field<quint32>(bytes, 2) == expectedSize && bytes.size() == expectedSize
           && field<quint32>(bytes, 10) == kBmpHeaderBytes && field<quint32>(bytes, 14) == kBmpInfoBytes
           && field<qint32>(bytes, 18) == image.width() && field<qint32>(bytes, 22) == image.height()
           && field<quint16>(bytes, 26) == 1 && field<quint16>(bytes, 28) == kBmpBitsPerPixel
           && field<quint32>(bytes, 30) == 0;
}

bool saveBmp(const QDir& dir, int id, const QImage& image)
{
    const QString path = dir.filePath(QStringLiteral("%1.bmp").arg(id));
    // The chain stops at its first failure, so an image in another format is never written. The
    // file read back is converted first because QImage's comparison fails when the formats differ,
    // even if the colours agree.
    const bool ok = image.format() == kBmpFormat && image.save(path, "BMP") && isPlainBmp(path, image)
                    && QImage(path).convertToFormat(kBmpFormat) == image;
    std::printf("%-4s %s (%dx%d)\n", ok ? "ok" : "BAD", qPrintable(path), image.width(), image.height());
    return ok;
}

bool saveIcon(const QDir& dir, int id, const QImage& icon)
{
    const QString path = dir.filePath(QStringLiteral("%1.png").arg(id));
    bool ok = icon.format() == QImage::Format_Indexed8 && icon.colorCount() <= kIconMaxColours
              && icon.save(path, "PNG");
    const QImage back(path);
    // Comparing as RGB32 tests the colours seen, so a palette stored in another order still
    // passes. If the file could not be read, back is null and its format fails the test.
    ok = ok && back.format() == QImage::Format_Indexed8 && back.colorCount() <= kIconMaxColours
         && back.convertToFormat(QImage::Format_RGB32) == icon.convertToFormat(QImage::Format_RGB32);
    std::printf("%-4s %s (%dx%d, %lld colours)\n", ok ? "ok" : "BAD", qPrintable(path), icon.width(), icon.height(),
                static_cast<long long>(back.colorCount()));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application even though nothing is shown; run with
    // QT_QPA_PLATFORM=offscreen where there is no display.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    const QImage glow = pictures::makeStarGlow();
    // The call stands left of "&& ok" here and below, so an earlier failure does not skip it and
    // one run reports on every picture.
    ok = pictures::glowMatchesReference(glow, true) && ok;
    ok = saveBmp(dir, 149, glow) && ok;

    int signCount = 0;
    const pictures::SignName* signs = pictures::signNames(&signCount);
    for (int i = 0; i < signCount; ++i) {
        const QImage sign = pictures::makeSignName(signs[i]);
        if (!pictures::signNameIsClean(sign))
            std::fprintf(stderr, "%s: stray colour or letters touching the edge\n", signs[i].text);
        // A sign that fails its check is not saved, but the loop goes on to the next.
        ok = pictures::signNameIsClean(sign) && saveBmp(dir, signs[i].id, sign) && ok;
    }

    ok = saveBmp(dir, 144, pictures::makeHorseshoe()) && ok; // Luck
    ok = saveBmp(dir, 143, pictures::makeHeart()) && ok; // Love
    ok = saveBmp(dir, 142, pictures::makeDollar()) && ok; // Money
    ok = saveBmp(dir, 165, pictures::makePlanetLegend()) && ok;
    ok = saveBmp(dir, 176, pictures::makeAboutPicture()) && ok;
    ok = saveIcon(dir, 173, pictures::makeProgramIcon()) && ok;

    if (!ok)
        std::fprintf(stderr, "some pictures failed their checks\n");
    return ok ? 0 : 1;
}
