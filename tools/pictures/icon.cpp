// The program icon: stars over the curved edge of the Earth. It is kept to
// the classic 16-colour palette so it looks the same on every desktop depth.

#include "pictures.h"

#include <QPainter>
#include <QPoint>

namespace pictures {
namespace {

constexpr int kIconSize = 32;

// The standard 16-colour palette; painting happens in full colour and is then
// mapped to the nearest entry, so soft edges become the greys and blues here.
// clang-format off
const QList<QRgb> kSixteenColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// clang-format on
const QColor kHorizonColour(0, 0, 128);
const QColor kHorizonRim(0, 0, 255);
const QColor kStarColour(Qt::white);
const QColor kStarRayColour(192, 192, 192);

// The horizon is the top of a circle much wider than the icon, so it bulges
// just enough to read as a planet rather than a flat floor.
constexpr double kHorizonRadius = 40.0;
constexpr double kHorizonTop = 23.0;

// Single-pixel stars, placed by eye so none sits in a row with another.
const QPoint kFaintStars[] = {{4, 3}, {27, 4}, {13, 12}, {29, 15}, {3, 17}, {21, 19}, {9, 21}};

void drawSparkle(QPainter& painter, QPointF centre, double arm)
{
    painter.setPen(QPen(kStarRayColour, 1.0));
    painter.drawLine(centre + QPointF(-arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre + QPointF(0, -arm), centre + QPointF(0, arm));
    painter.fillRect(QRectF(centre - QPointF(0.5, 0.5), QSizeF(1, 1)), kStarColour);
    painter.fillRect(QRectF(centre - QPointF(1.5, 0.5), QSizeF(3, 1)), kStarColour);
    painter.fillRect(QRectF(centre - QPointF(0.5, 1.5), QSizeF(1, 3)), kStarColour);
}

} // namespace

QImage makeProgramIcon()
{
    QImage canvas(kIconSize, kIconSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);

    const QPointF earthCentre(kIconSize / 2.0, kHorizonTop + kHorizonRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kHorizonRim, 1.5));
    painter.setBrush(kHorizonColour);
    painter.drawEllipse(earthCentre, kHorizonRadius, kHorizonRadius);

    // Stars are placed on whole pixels and drawn without smoothing: at this
    // size a blurred star turns into a grey smudge once reduced to 16 colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawSparkle(painter, QPointF(8.5, 8.5), 3.0);
    drawSparkle(painter, QPointF(22.5, 10.5), 2.0);
    drawSparkle(painter, QPointF(16.5, 3.5), 1.0);
    for (const QPoint& star : kFaintStars)
        painter.fillRect(QRect(star, QSize(1, 1)), kStarColour);
    painter.end();

    return canvas.convertToFormat(QImage::Format_Indexed8, kSixteenColours, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace pictures
