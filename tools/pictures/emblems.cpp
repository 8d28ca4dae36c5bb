// Emblems shown beside the luck, love and money lines of the horoscope.
// They are tiny, so shapes are bold with few details.

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>

#include <cstdio>

namespace pictures {
namespace {

constexpr int kEmblemSize = 35;
const QColor kHorseshoeColour(255, 208, 32);
const QColor kHorseshoeShade(150, 110, 0);
constexpr double kHorseshoeBand = 8.0;
const QColor kHeartColour(220, 24, 36);
const QColor kHeartHighlight(255, 120, 120);
const QColor kDollarColour(40, 200, 60);

QImage emblemCanvas()
{
    return blackCanvas(kEmblemSize, kEmblemSize);
}

void beginSmooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
}

} // namespace

QImage makeHorseshoe()
{
    QImage image = emblemCanvas();
    QPainter painter(&image);
    beginSmooth(painter);

    // Open end down, the way a shoe is seen nailed over a door in pictures;
    // the arc runs past a half circle so the heels turn slightly inwards.
    const QRectF track(7.5, 6.0, 20.0, 23.0);
    const double start = -35.0;
    const double sweep = 250.0;
    QPainterPath arc;
    arc.arcMoveTo(track, start);
    arc.arcTo(track, start, sweep);

    QPainterPathStroker band;
    band.setWidth(kHorseshoeBand);
    band.setCapStyle(Qt::FlatCap);
    QPainterPath shoe = band.createStroke(arc).simplified();
    // Centre the shoe itself, not the circle it was bent around.
    const QPointF shift = QPointF(kEmblemSize / 2.0, kEmblemSize / 2.0) - shoe.boundingRect().center();
    shoe.translate(shift);
    painter.setPen(QPen(kHorseshoeShade, 1.0));
    painter.setBrush(kHorseshoeColour);
    painter.drawPath(shoe);

    // Nail holes along the middle of the band, symmetric about the top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHorseshoeShade);
    for (double angle : {-12.0, 30.0, 66.0, 114.0, 150.0, 192.0}) {
        QPainterPath probe;
        probe.arcMoveTo(track, angle);
        painter.drawEllipse(probe.currentPosition() + shift, 1.1, 1.1);
    }
    return image;
}

QImage makeHeart()
{
    QImage image = emblemCanvas();
    QPainter painter(&image);
    beginSmooth(painter);

    // Two lobes meeting in a notch at the top and a point at the bottom.
    const double cx = kEmblemSize / 2.0;
    QPainterPath heart;
    heart.moveTo(cx, 31.0);
    heart.cubicTo(cx - 6.0, 25.0, 2.0, 20.0, 2.5, 11.5);
    heart.cubicTo(3.0, 5.0, 8.5, 3.0, 11.5, 3.2);
    heart.cubicTo(14.5, 3.4, 16.5, 5.5, cx, 9.0);
    heart.cubicTo(18.5, 5.5, 20.5, 3.4, 23.5, 3.2);
    heart.cubicTo(26.5, 3.0, 32.0, 5.0, 32.5, 11.5);
    heart.cubicTo(33.0, 20.0, cx + 6.0, 25.0, cx, 31.0);
    painter.fillPath(heart, kHeartColour);

    // A soft glint on the left lobe keeps the shape from looking flat.
    painter.setPen(QPen(kHeartHighlight, 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath glint;
    glint.moveTo(6.0, 12.5);
    glint.quadTo(6.5, 7.5, 10.5, 6.5);
    painter.drawPath(glint);
    return image;
}

QImage makeDollar()
{
    QImage image = emblemCanvas();
    // The face's own dollar sign is better balanced than anything drawn by hand.
    const QRawFont font(kLegendFontFile, 40.0);
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(kLegendFontFile));
        return image;
    }
    QPainterPath glyph = font.pathForGlyph(font.glyphIndexesForString(QStringLiteral("$"))[0]);
    const QRectF ink = glyph.boundingRect();
    const double margin = 2.0;
    const double scale = (kEmblemSize - 2 * margin) / ink.height();
    QTransform fit;
    fit.translate(kEmblemSize / 2.0, kEmblemSize / 2.0);
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());

    QPainter painter(&image);
    beginSmooth(painter);
    painter.fillPath(fit.map(glyph), kDollarColour);
    return image;
}

} // namespace pictures
