// The picture in the About box: the program's name over the Twins, on a
// warm glow like a lamp-lit sky.

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRawFont>

#include <cmath>
#include <cstdio>

namespace pictures {
namespace {

constexpr int kAboutWidth = 299;
constexpr int kAboutHeight = 212;

const QString kTitle = QStringLiteral("ORVESSA");
const QString kTitleFontFile = kUrwFontDir + QStringLiteral("C059-Bold.otf");
const QColor kTitleColour(40, 210, 60);
const QColor kTitleShadow(0, 40, 0);
constexpr double kTitleCapHeight = 30.0;
constexpr double kTitleBaseline = 44.0;
constexpr double kTitleTracking = 4.0;

const QColor kGlowCore(236, 140, 48);
const QColor kGlowMiddle(150, 70, 18);
const QColor kGlowEdge(30, 10, 2);

const QColor kFigureFill(255, 230, 170);
const QColor kFigureOutline(90, 40, 10);
const QColor kStarColour(255, 255, 235);

// Geometry of one figure, relative to the point between its feet.
constexpr double kFigureSpacing = 74.0;
constexpr double kFigureBase = 204.0;
constexpr double kHeadRadius = 12.0;
constexpr double kArmWidth = 8.0;
constexpr double kLegWidth = 10.0;
constexpr double kHemHeight = 40.0;
constexpr double kHemHalfWidth = 20.0;
constexpr double kHandReach = 34.0;
constexpr double kHandHeight = 138.0;
constexpr double kStarAboveHand = 9.0;
constexpr double kStarRay = 6.0;

QPainterPath strokeOf(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// A belted tunic falling straight to the knee, over two legs with feet
// turned outwards, so the pair reads as young men rather than as symbols.
QPainterPath torso(double footX)
{
    const double b = kFigureBase;
    QPainterPath tunic;
    tunic.moveTo(footX - kHemHalfWidth, b - kHemHeight);
    tunic.quadTo(footX - 17, b - 60, footX - 14, b - 72);
    tunic.quadTo(footX - 24, b - 95, footX - 21, b - 102);
    tunic.quadTo(footX, b - 109, footX + 21, b - 102);
    tunic.quadTo(footX + 24, b - 95, footX + 14, b - 72);
    tunic.quadTo(footX + 17, b - 60, footX + kHemHalfWidth, b - kHemHeight);
    tunic.closeSubpath();

    QPainterPath legs;
    for (double side : {-1.0, 1.0}) {
        legs.moveTo(footX + side * 7, b - kHemHeight - 4);
        legs.lineTo(footX + side * 8, b - 6);
        legs.lineTo(footX + side * 15, b - 4);
    }
    QPainterPath neck;
    neck.addRect(footX - 4.5, b - 116, 9, 12);
    QPainterPath head;
    head.addEllipse(QPointF(footX, b - 116 - kHeadRadius + 2), kHeadRadius, kHeadRadius);
    return tunic.united(strokeOf(legs, kLegWidth)).united(neck).united(head);
}

// Belt and sash are drawn over the filled figure as lines in the outline colour.
void drawGarmentLines(QPainter& painter, double footX, double inward)
{
    const double b = kFigureBase;
    painter.setPen(QPen(kFigureOutline, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(footX - 14, b - 72), QPointF(footX + 14, b - 72));
    painter.setPen(QPen(kFigureOutline, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(footX - inward * 17, b - 101), QPointF(footX + inward * 12, b - 74));
}

// One twin; `inward` is +1 for the left twin (inner side to the right) and
// -1 for the right one. Each holds up his star with the outer hand while the
// inner arms reach across to meet between them.
QPainterPath figure(double footX, double inward)
{
    const double b = kFigureBase;
    QPainterPath arms;
    arms.moveTo(footX - inward * 19, b - 99);
    arms.quadTo(footX - inward * 38, b - 105, footX - inward * kHandReach, b - kHandHeight);
    arms.moveTo(footX + inward * 19, b - 99);
    arms.quadTo(footX + inward * 30, b - 78, footX + inward * kFigureSpacing / 2, b - 72);
    return torso(footX).united(strokeOf(arms, kArmWidth));
}

void drawGlow(QPainter& painter)
{
    QRadialGradient glow(QPointF(kAboutWidth / 2.0, kAboutHeight * 0.62), kAboutWidth * 0.62);
    glow.setColorAt(0.0, kGlowCore);
    glow.setColorAt(0.45, kGlowMiddle);
    glow.setColorAt(1.0, kGlowEdge);
    painter.fillRect(QRect(0, 0, kAboutWidth, kAboutHeight), glow);
}

void drawTwins(QPainter& painter)
{
    const double middle = kAboutWidth / 2.0;
    const QPainterPath twins = figure(middle - kFigureSpacing / 2, +1).united(figure(middle + kFigureSpacing / 2, -1));
    painter.setPen(QPen(kFigureOutline, 2.0));
    painter.setBrush(kFigureFill);
    painter.drawPath(twins);
    drawGarmentLines(painter, middle - kFigureSpacing / 2, +1);
    drawGarmentLines(painter, middle + kFigureSpacing / 2, -1);

    // Castor and Pollux, the two bright stars of the constellation.
    for (double side : {-1.0, 1.0}) {
        const QPointF star(middle + side * (kFigureSpacing / 2 + kHandReach),
                           kFigureBase - kHandHeight - kStarAboveHand);
        painter.setPen(QPen(kStarColour, 1.2));
        painter.drawLine(star + QPointF(-kStarRay, 0), star + QPointF(kStarRay, 0));
        painter.drawLine(star + QPointF(0, -kStarRay), star + QPointF(0, kStarRay));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kStarColour);
        painter.drawEllipse(star, 2.2, 2.2);
    }
}

void drawTitle(QPainter& painter)
{
    QRawFont measure(kTitleFontFile, 100.0);
    if (!measure.isValid()) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(kTitleFontFile));
        return;
    }
    const quint32 capH = measure.glyphIndexesForString(QStringLiteral("H"))[0];
    const double pixelSize = 100.0 * kTitleCapHeight / -measure.pathForGlyph(capH).boundingRect().top();
    const QRawFont font(kTitleFontFile, pixelSize);

    // Letter-spaced capitals read as a title rather than as a word in a line.
    QPainterPath title;
    double pen = 0;
    const QList<quint32> glyphs = font.glyphIndexesForString(kTitle);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        title.addPath(font.pathForGlyph(glyphs[i]).translated(pen, 0));
        pen += advances[i].x() + kTitleTracking;
    }
    const QRectF ink = title.boundingRect();
    title.translate(std::round((kAboutWidth - ink.width()) / 2.0 - ink.left()), kTitleBaseline);

    painter.fillPath(title.translated(1.5, 1.5), kTitleShadow);
    painter.fillPath(title, kTitleColour);
}

} // namespace

QImage makeAboutPicture()
{
    QImage image = blackCanvas(kAboutWidth, kAboutHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlow(painter);
    drawTwins(painter);
    drawTitle(painter);
    return image;
}

} // namespace pictures
