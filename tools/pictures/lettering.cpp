// Pictures made of lettering: the constellation names shown under the sky
// view and the small legend of planet colours.

#include "pictures.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace pictures {
namespace {

const QColor kSignColour(192, 192, 0);
// Every name is set with the same letter pitch so they read as one family of
// labels; only a name too long for its picture is squeezed a little.
constexpr double kSignAdvance = 60.0;
constexpr double kSignMarginX = 2.0;
constexpr double kSignMarginY = 1.0;
// Outlines are measured at this size and then scaled; sizes are in pixels.
constexpr double kMeasureSize = 100.0;

// clang-format off
const SignName kSignNames[] = {
    {150, "AQUARIUS", 476, 83},    {151, "PISCES", 360, 79},   {152, "ARIES", 313, 76},
    {163, "TAURUS", 362, 73},      {156, "GEMINI", 360, 76},   {158, "CANCER", 365, 79},
    {157, "LEO", 193, 74},         {162, "VIRGO", 311, 75},    {159, "LIBRA", 314, 76},
    {153, "SCORPIO", 422, 73},     {164, "SAGITTARIUS", 653, 79}, {161, "CAPRICORN", 539, 77},
};
// clang-format on

// The legend lists the Sun and then the planets outward from it, in the colours
// the sky view draws them in.
struct LegendEntry
{
    const char* name;
    QColor colour;
};
// clang-format off
const LegendEntry kLegend[] = {
    {"SUN", QColor(230, 102, 0)},   {"MERCURY", QColor(204, 204, 255)}, {"VENUS", QColor(0, 255, 0)},
    {"EARTH", QColor(0, 255, 255)}, {"MARS", QColor(255, 0, 0)},        {"JUPITER", QColor(0, 128, 255)},
};
// clang-format on
constexpr int kLegendWidth = 75;
constexpr int kLegendHeight = 93;
constexpr int kLegendMarginX = 2;
// Small text needs hinting to stay sharp; 13 px is the largest size at which
// the longest name still fits, smaller sizes are tried only as a fallback.
constexpr int kLegendPixelSize = 13;
constexpr int kLegendMinPixelSize = 9;

QRawFont loadFont(const QString& file, double pixelSize, QFont::HintingPreference hinting = QFont::PreferNoHinting)
{
    QRawFont font(file, pixelSize, hinting);
    if (!font.isValid())
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(file));
    return font;
}

// Outline of a whole word with the font's own spacing, baseline at y = 0.
QPainterPath wordOutline(const QRawFont& font, const QString& word)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(word);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath outline;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return outline;
}

// One common size for all names: the largest whose ink fits every picture's
// height, rounded down so the cap height is a whole number of pixels and the
// flat tops and bottoms of the letters land on pixel edges.
double signPixelSize(const QRawFont& measureFont)
{
    double scale = 1e9;
    for (const SignName& sign : kSignNames) {
        const QRectF ink = wordOutline(measureFont, QString::fromLatin1(sign.text)).boundingRect();
        scale = std::min(scale, (sign.height - 2 * kSignMarginY) / ink.height());
    }
    const double capAtMeasure = -wordOutline(measureFont, QStringLiteral("H")).boundingRect().top();
    const double capPixels = std::floor(capAtMeasure * scale);
    return kMeasureSize * capPixels / capAtMeasure;
}

// Drawn as a glyph run so the hinted outlines of the raw font are used.
QGlyphRun glyphRun(const QRawFont& font, const QString& text)
{
    QGlyphRun run;
    run.setRawFont(font);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    run.setGlyphIndexes(glyphs);
    QList<QPointF> positions;
    QPointF pen;
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs)) {
        positions.append(pen);
        pen += advance;
    }
    run.setPositions(positions);
    return run;
}

struct LegendFont
{
    QRawFont font;
    double widest = 0;
};

LegendFont legendFont()
{
    LegendFont legend;
    for (int size = kLegendPixelSize; size >= kLegendMinPixelSize; --size) {
        legend.font = loadFont(kLegendFontFile, size, QFont::PreferFullHinting);
        legend.widest = 0;
        for (const LegendEntry& entry : kLegend) {
            const QRectF ink = wordOutline(legend.font, QString::fromLatin1(entry.name)).boundingRect();
            legend.widest = std::max(legend.widest, ink.right());
        }
        if (legend.widest <= kLegendWidth - 2 * kLegendMarginX)
            break;
    }
    return legend;
}

} // namespace

const SignName* signNames(int* count)
{
    *count = static_cast<int>(std::size(kSignNames));
    return kSignNames;
}

QImage makeSignName(const SignName& sign)
{
    static const double pixelSize = signPixelSize(loadFont(kSignFontFile, kMeasureSize));
    const QRawFont font = loadFont(kSignFontFile, pixelSize);
    const QString word = QString::fromLatin1(sign.text);

    // A larger size than the face's natural 60 px pitch gives taller capitals;
    // the horizontal squeeze brings the pitch back to the label grid.
    const double pitch = font.advancesForGlyphIndexes(font.glyphIndexesForString(QStringLiteral("M")))[0].x();
    double squeeze = kSignAdvance / pitch;
    QPainterPath outline = QTransform::fromScale(squeeze, 1.0).map(wordOutline(font, word));
    const double room = sign.width - 2 * kSignMarginX;
    if (outline.boundingRect().width() > room)
        outline = QTransform::fromScale(room / outline.boundingRect().width(), 1.0).map(outline);

    const QRectF ink = outline.boundingRect();
    const double baseline = std::round((sign.height - ink.height()) / 2.0 - ink.top());
    const double left = (sign.width - ink.width()) / 2.0 - ink.left();

    QImage image = blackCanvas(sign.width, sign.height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline.translated(left, baseline), kSignColour);
    return image;
}

bool signNameIsClean(const QImage& image)
{
    // Soft edges may only darken the label colour, never shift its hue, and
    // the outermost pixels must stay black so no letter is cut off.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            if (qRed(p) != qGreen(p) || qBlue(p) != 0 || qRed(p) > kSignColour.red() || (edge && qRed(p) != 0))
                return false;
        }
    }
    return true;
}

QImage makePlanetLegend()
{
    const LegendFont legend = legendFont();
    QImage image = blackCanvas(kLegendWidth, kLegendHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Each name sits with its capitals centred in an equal band of the height.
    const double band = double(kLegendHeight) / std::size(kLegend);
    const double capHeight = -wordOutline(legend.font, QStringLiteral("H")).boundingRect().top();
    const double left = std::round((kLegendWidth - legend.widest) / 2.0);
    for (std::size_t i = 0; i < std::size(kLegend); ++i) {
        const double baseline = std::round(i * band + (band + capHeight) / 2.0);
        painter.setPen(kLegend[i].colour);
        painter.drawGlyphRun(QPointF(left, baseline), glyphRun(legend.font, QString::fromLatin1(kLegend[i].name)));
    }
    return image;
}

} // namespace pictures
