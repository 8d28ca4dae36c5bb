/*
 * Draws a reading as a sky wheel and answers questions about where its parts lie and what they say
 * in words. MakeLayout turns a rectangle into sizes, fonts and positions. Draw, the point queries
 * and the hit test go through it, so they agree as long as they are given the same rectangle.
 * Angles are degrees from the centre of the reading's sign, positive to the east, with zero at the
 * top and counterclockwise growth; OnWheel turns them into pixels. Drawing walks the bodies in
 * their enum order, while OrderAt, BodyText and DrawHighlight take positions in m_order, sorted
 * clockwise.
 */
#include "ReadingWheel.h"

#include "Angles.h"
#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "PictureImage.h"
#include "RatingExplanation.h"
#include "SkyWords.h"
#include "WheelLegend.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace WheelLook;

namespace {

// Sizes in logical pixels for a wheel of the reference size; another size
// scales them by its own factor. Lettering never goes below what reads at
// 320 pixels.
constexpr double kReferenceSide = kDefaultWheelSide;
// Limits on the scale of lettering, padding and marks, not of the wheel itself: its radius comes
// from the room left over, so past four times the reference side the wheel still grows while its
// lettering does not.
constexpr double kMinScale = 0.6;
constexpr double kMaxScale = 4.0;
constexpr double kPad = 8;
// In each pair the first size is multiplied by the scale and the second is its floor. At the
// smallest scale of 0.6 a label would be 6.6 pixels and is raised to 9.
constexpr double kLabelPixels = 11, kMinLabelPixels = 9;
constexpr double kSmallPixels = 9.5, kMinSmallPixels = 8;
constexpr double kTitlePixels = 13, kMinTitlePixels = 10;
constexpr double kMarkRadius = 6, kMinMarkRadius = 4;
// Each body's ring, as a share of the rim's inner radius, Sun outermost.
constexpr double kOuterRing = 0.84;
constexpr double kRingStep = 0.15;
// The hub's radius, also a share of the rim's inner radius; the spokes start at its edge.
constexpr double kHub = 0.12;

// Neutral greys beside WheelLook's.
const QColor kBackground(24, 24, 24);
const QColor kFace(14, 14, 14);
const QColor kRimBand(38, 38, 38);
const QColor kChosenSign(84, 84, 84);
const QColor kRing(50, 50, 50);
const QColor kDimText(150, 150, 150);
const QColor kStrongText(240, 240, 240);

// Folded into -180..180.
double Folded(double degrees)
{
    // fmod keeps the sign of its argument and leaves a value strictly between -360 and 360, so a
    // single correction is enough: 350 becomes -10 and -350 becomes 10. Exactly -180 becomes 180,
    // so the opposite point has one spelling.
    double a = std::fmod(degrees, 360.0);
    if (a > 180.0)
        a -= 360.0;
    else if (a <= -180.0)
        a += 360.0;
    return a;
}

// Whether the multiple of 15 degrees is an aspect of the factor: favourable
// at multiples of 30 that are not of 45 (where equal nearness counts as
// unfavourable), unfavourable at multiples of 45.
bool IsFavourable(int degrees)
{
    // A multiple of both 30 and 45 is a multiple of 90, hence the second test: 60 and 150 pass, 90
    // and 180 do not, and neither does 0. A false result alone does not mean unfavourable, as 15
    // or 75 is no aspect at all; DrawSpokes tests for 45 separately.
    return degrees % 30 == 0 && degrees % 90 != 0;
}

QString Signed(int value)
{
    return SignedReadingNumber(value);
}

// The title laid out in lines of at most width, broken between words (or
// between ideographs), from the reading side. Returns its height.
double WrapTitle(QTextLayout& text, double width, bool rightToLeft)
{
    QTextOption option(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    text.setTextOption(option);
    text.setCacheEnabled(true);
    double height = 0;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        // The width has to be set before the height is read, since it decides how much text the
        // line takes and so which glyphs its height must cover.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    text.endLayout();
    return height;
}

} // namespace

// The measurements for one rectangle, made afresh by MakeLayout on each call and not kept, so
// nothing has to be invalidated when the window's size changes.
struct CReadingWheel::SLayout
{
    QRectF bounds;
    double scale = 1.0;
    bool rightToLeft = false;
    QFont label, small, title;
    QRectF titleRow; // all the title's lines, and a little room around them
    QStringList titleLines;
    CWheelLegend legend;
    QPointF legendTopLeft;
    QPointF centre;
    double radius = 0.0; // the rim's outer edge
    double rimInner = 0.0; // the rim's inner edge, where the spokes end
    double mark = 0.0; // a body's disc and its term mark
};

CReadingWheel::CReadingWheel(const SReading& reading)
    : m_reading(reading)
    , m_hasReading(true)
{
    // Clockwise from the top: the east (positive) side comes last.
    const auto clockwise = [this](ERatedBody body) {
        // Wheel angles grow counterclockwise, so the sign is turned round and negatives move up by
        // a full turn: a body 10 degrees west sorts as 10, one 10 degrees east as 350.
        const double angle = -BodyAngle(body);
        return angle < 0 ? angle + 360.0 : angle;
    };
    // The sort only rearranges what m_order already holds. It is stable, so bodies at the same
    // angle keep their earlier order and the sequence is the same each time.
    std::stable_sort(std::begin(m_order), std::end(m_order),
                     [&](ERatedBody a, ERatedBody b) { return clockwise(a) < clockwise(b); });
}

QString CReadingWheel::BodyWord(ERatedBody body)
{
    return TranslatedBodyName(body);
}

QString CReadingWheel::AspectWord(int degrees)
{
    return TranslatedAspectName(degrees);
}

// The body's distance from the sign's centre, folded so that the shorter way round counts:
// longitude 5 against a centre of 350 gives -345, which folds to 15, east.
double CReadingWheel::BodyAngle(ERatedBody body) const
{
    return Folded(m_reading.terms.Body(body).longitude - m_reading.terms.centreLongitude);
}

// The deciding aspect placed on the body's own side of the top. A body at -52 decided by 45 gives
// -45, so the arc between the two stays short and does not run across the top.
int CReadingWheel::AspectAngle(ERatedBody body) const
{
    const int aspect = DecidingAspect(m_reading.terms.Body(body));
    return BodyAngle(body) < 0 ? -aspect : aspect;
}

// Title and legend claim their heights first, at the top and the bottom, and the wheel gets the
// largest circle that fits between them. The steps depend on each other: fonts need the scale, the
// title's height needs its line count, and the radius needs both the title row and the legend.
CReadingWheel::SLayout CReadingWheel::MakeLayout(const QRectF& bounds) const
{
    SLayout layout;
    layout.bounds = bounds;
    // The shorter side sets the scale, so a wide, low window does not get lettering too tall for
    // it.
    const double s = std::clamp(std::min(bounds.width(), bounds.height()) / kReferenceSide, kMinScale, kMaxScale);
    layout.scale = s;
    layout.rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    layout.label = PictureFont(std::max(kMinLabelPixels, kLabelPixels * s));
    layout.small = PictureFont(std::max(kMinSmallPixels, kSmallPixels * s));
    layout.title = PictureFont(std::max(kMinTitlePixels, kTitlePixels * s), true);
    const double pad = kPad * s;
    // A title too long for one line takes as many as it needs: the wheel
    // gives way, and the date stays.
    const QFontMetricsF titleMetrics(layout.title);
    // At least one pixel, so that the title is never wrapped to a zero or negative width in a tiny
    // rectangle.
    const double titleWidth = std::max(1.0, bounds.width() - 2 * pad);
    int titleLines = 1;
    if (!IsEmpty()) {
        QTextLayout title(Title(), layout.title);
        WrapTitle(title, titleWidth, layout.rightToLeft);
        titleLines = std::max(1, title.lineCount());
        for (int i = 0; i < title.lineCount(); ++i) {
            const QTextLine line = title.lineAt(i);
            // Trimming drops the space a line was broken at. These strings are for TitleLines;
            // DrawTitle lays the whole title out again at the width of titleRow, which gives the
            // same breaks.
            layout.titleLines.append(title.text().mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    // The first line gets 1.3 times its height, which leaves the room around the text; each
    // further line adds one line spacing.
    layout.titleRow = QRectF(bounds.left() + pad, bounds.top() + pad, titleWidth,
                             titleMetrics.height() * 1.3 + (titleLines - 1) * titleMetrics.lineSpacing());

    const double width = bounds.width() - 2 * pad;
    layout.mark = std::max(kMinMarkRadius, kMarkRadius * s);
    layout.legend = CWheelLegend(layout.label, s, layout.mark, width, layout.rightToLeft);
    const double legendTop = bounds.bottom() - pad - layout.legend.Height();
    layout.legendTopLeft = QPointF(bounds.left() + pad, legendTop);

    const double top = layout.titleRow.bottom() + pad, bottom = legendTop - pad;
    // Where title and legend leave no room, bottom lies above top and the difference is negative;
    // the radius then becomes 0 rather than negative, and Draw leaves the wheel out.
    layout.radius = std::max(0.0, std::min(bounds.width() - 2 * pad, bottom - top) / 2);
    layout.centre = QPointF(bounds.center().x(), (top + bottom) / 2);
    // The rim is 1.8 label heights wide, so it follows the lettering and not the radius. On a
    // small wheel it therefore takes a larger share.
    layout.rimInner = std::max(0.0, layout.radius - QFontMetricsF(layout.label).height() * 1.8);
    return layout;
}

// At 0 degrees the offset is (0, -radius), straight up; at 90 it is (-radius, 0), so east lies to
// the left.
QPointF CReadingWheel::OnWheel(const SLayout& layout, double degrees, double radius) const
{
    // Counterclockwise from the top, on a screen whose y grows downward.
    return layout.centre + QPointF(-radius * std::sin(degrees * kDegToRad), -radius * std::cos(degrees * kDegToRad));
}

// Sun outermost, each body a step further in.
double CReadingWheel::Ring(const SLayout& layout, ERatedBody body)
{
    return layout.rimInner * (kOuterRing - kRingStep * static_cast<int>(body));
}

QPointF CReadingWheel::BodyOnWheel(const SLayout& layout, ERatedBody body) const
{
    return OnWheel(layout, BodyAngle(body), Ring(layout, body));
}

// Beside the disc, on the side away from the wheel's middle line.
QPointF CReadingWheel::TermMarkBeside(const SLayout& layout, const QPointF& disc)
{
    // A disc exactly on the middle line counts as right. LabelPlaces makes the same choice with
    // the same test, and the two must stay alike for a label to land beyond the term mark.
    const double side = disc.x() >= layout.centre.x() ? 1.0 : -1.0;
    // Disc and mark are each given one mark radius either way, so a distance of 2.4 leaves a gap
    // of 0.4 between them.
    return disc + QPointF(side * layout.mark * 2.4, 0);
}

// This and the queries after it lay the wheel out from the rectangle alone. Pass the one given to
// Draw, or the answers will not match the picture.
QPointF CReadingWheel::WheelCentre(const QRectF& bounds) const
{
    return MakeLayout(bounds).centre;
}

double CReadingWheel::RingRadius(const QRectF& bounds, ERatedBody body) const
{
    return Ring(MakeLayout(bounds), body);
}

double CReadingWheel::MarkRadius(const QRectF& bounds) const
{
    return MakeLayout(bounds).mark;
}

QPointF CReadingWheel::BodyPoint(const QRectF& bounds, ERatedBody body) const
{
    return BodyOnWheel(MakeLayout(bounds), body);
}

QPointF CReadingWheel::AspectPoint(const QRectF& bounds, ERatedBody body) const
{
    const SLayout layout = MakeLayout(bounds);
    return OnWheel(layout, AspectAngle(body), Ring(layout, body));
}

QPointF CReadingWheel::TermMarkPoint(const QRectF& bounds, ERatedBody body) const
{
    const SLayout layout = MakeLayout(bounds);
    return TermMarkBeside(layout, BodyOnWheel(layout, body));
}

// Returns a position in m_order, not a body, ready for BodyText and DrawHighlight; -1 when there
// is no reading or no disc is near enough.
int CReadingWheel::OrderAt(const QRectF& bounds, const QPointF& point) const
{
    if (IsEmpty())
        return -1;
    // The reach is three disc radii, so a small disc need not be hit exactly: at scale 1 that is
    // 18 pixels.
    const double reach = 3 * MarkRadius(bounds);
    int nearest = -1;
    double best = reach;
    for (int order = 0; order < BodyCount(); ++order) {
        const QPointF d = BodyPoint(bounds, m_order[order]) - point;
        const double distance = std::hypot(d.x(), d.y());
        // Starting from the reach itself, this both limits the distance and finds the nearest.
        // With equal distances the later body in clockwise order wins.
        if (distance <= best) {
            best = distance;
            nearest = order;
        }
    }
    return nearest;
}

// Here order is not checked, unlike in DrawHighlight: it must be a valid position in m_order, so a
// -1 from OrderAt has to be caught before the call.
QString CReadingWheel::BodyText(int order) const
{
    const ERatedBody body = m_order[order];
    const double angle = BodyAngle(body);
    // The size is written without its sign, since the sentence says east or west: -12.34 reads as
    // 12.3 degrees west, with the locale's decimal sign.
    const QString degrees = ReadingLocale().toString(std::fabs(angle), 'f', 1);
    const QString sign = TranslatedConstellationName(m_reading.sign);
    const QString where = FilledSentence(angle >= 0 ? tr("%1 degrees east of the centre of %2")
                                                    : tr("%1 degrees west of the centre of %2"),
                                         {degrees, sign});
    const int aspect = DecidingAspect(m_reading.terms.Body(body));
    const QString decides = FilledSentence(tr("the %1 (%2 degrees) decides its factor"),
                                           {AspectWord(aspect), ReadingNumber(aspect)});
    const int term = m_reading.terms.Body(body).term;
    const QString ratings = TranslatedRatingsOfBody(body);
    const QString counts = term > 0   ? FilledSentence(tr("term %1 helps %2"), {Signed(term), ratings})
                           : term < 0 ? FilledSentence(tr("term %1 hurts %2"), {Signed(term), ratings})
                                      : FilledSentence(tr("term 0 leaves %1 as it is"), {ratings});
    return FilledSentence(tr("%1: %2; %3; %4."), {BodyWord(body), where, decides, counts});
}

QImage CReadingWheel::Render(const QSize& size, qreal pixelRatio) const
{
    // The picture is drawn from the origin in logical pixels and the image carries the ratio, so
    // BodyPoint with a rectangle of this size at the origin gives the place in the image before
    // the ratio is applied.
    return RenderPicture(*this, size, pixelRatio, kBackground);
}

void CReadingWheel::Draw(QPainter& painter, const QRectF& bounds) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(bounds, kBackground);
    const SLayout layout = MakeLayout(bounds);
    // Below four mark radii (24 pixels at scale 1) rings and discs would run together, so the
    // wheel is dropped while title and legend are still drawn.
    if (!IsEmpty() && layout.rimInner > 4 * layout.mark) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFace);
        painter.drawEllipse(layout.centre, layout.radius, layout.radius);
        DrawSpokes(painter, layout);
        DrawRings(painter, layout);
        DrawRim(painter, layout);
        DrawAspects(painter, layout);
        DrawLabels(painter, layout);
        // The bodies go on after the labels, so that a label that found no free place cannot cover
        // a disc or a term mark.
        DrawBodies(painter, layout);
    }
    if (!IsEmpty()) {
        DrawTitle(painter, layout);
        layout.legend.Draw(painter, layout.legendTopLeft);
    }
    painter.restore();
}

void CReadingWheel::DrawHighlight(QPainter& painter, const QRectF& bounds, int order) const
{
    if (IsEmpty() || order < 0 || order >= BodyCount())
        return;
    const SLayout layout = MakeLayout(bounds);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kStrongText, std::max(1.5, 2 * layout.scale)));
    painter.setBrush(Qt::NoBrush);
    // Twice the disc's radius, so the ring stands clear of the disc it marks.
    painter.drawEllipse(BodyPoint(bounds, m_order[order]), 2 * layout.mark, 2 * layout.mark);
    painter.restore();
}

QString CReadingWheel::Title() const
{
    return FilledSentence(tr("%1, born %2: the sky of %3"),
                          {TranslatedConstellationName(m_reading.sign), LongDate(DateOf(m_reading.birth)),
                           LongDate(DateOf(m_reading.days.first))});
}

QStringList CReadingWheel::TitleLines(const QRectF& bounds) const
{
    return MakeLayout(bounds).titleLines;
}

// From the reading side, in as many lines as it takes.
void CReadingWheel::DrawTitle(QPainter& painter, const SLayout& layout) const
{
    QTextLayout title(Title(), layout.title);
    const double height = WrapTitle(title, layout.titleRow.width(), layout.rightToLeft);
    painter.setPen(kStrongText);
    // Centring on the row's height splits the spare room evenly above and below the lines.
    title.draw(&painter, QPointF(layout.titleRow.left(), layout.titleRow.center().y() - height / 2));
}

// Each constellation's name along the rim at its centre, shrunk to fit
// between its neighbours; the sign's own lit at the top.
void CReadingWheel::DrawRim(QPainter& painter, const SLayout& layout) const
{
    const double middle = (layout.radius + layout.rimInner) / 2;
    QPainterPath band;
    band.addEllipse(layout.centre, layout.radius, layout.radius);
    // A path fills by the odd-even rule unless told otherwise, so the second circle cuts a hole in
    // the first and leaves only the band between them.
    band.addEllipse(layout.centre, layout.rimInner, layout.rimInner);
    painter.fillPath(band, kRimBand);
    double angles[kSignCount];
    for (int k = 0; k < kSignCount; ++k)
        angles[k] = Folded(m_reading.signLongitudes[k] - m_reading.signLongitudes[m_reading.sign]);
    // A name's room is the angle to its nearest neighbour, half of it on each side. With
    // neighbours 30 and 24 degrees away it gets 24, so 12 each way; as no name takes more than
    // half a gap, neighbours do not overlap.
    for (int k = 0; k < kSignCount; ++k) {
        double room = 360.0;
        for (int other = 0; other < kSignCount; ++other) {
            if (other != k)
                room = std::min(room, std::fabs(Folded(angles[other] - angles[k])));
        }
        const bool chosen = k == m_reading.sign;
        if (chosen) {
            QPainterPath sector;
            const QRectF outer(layout.centre - QPointF(layout.radius, layout.radius), QSizeF(2, 2) * layout.radius);
            sector.arcMoveTo(outer, 90 - room / 2);
            sector.arcTo(outer, 90 - room / 2, room);
            sector.closeSubpath();
            painter.fillPath(sector.intersected(band), kChosenSign);
        }
        QFont font = chosen ? layout.title : layout.small;
        const QString name = TranslatedConstellationName(k);
        // The arc's length at the middle of the rim, less a small gap. With 30 degrees, a middle
        // radius of 200 and scale 1 this is about 104.7 - 4 = 100.7 pixels. It can be negative
        // when two signs nearly coincide, which the lower bounds below allow for.
        const double width = room * kDegToRad * middle - 4 * layout.scale;
        const double natural = QFontMetricsF(font).horizontalAdvance(name);
        if (natural > width)
            font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * width / natural)));
        painter.setPen(QPen(kSpoke, 1));
        painter.drawLine(OnWheel(layout, angles[k], layout.rimInner),
                         OnWheel(layout, angles[k], layout.rimInner + (layout.radius - layout.rimInner) * 0.2));
        // Along the rim, upright on the lower half.
        const bool lower = std::fabs(angles[k]) > 90.0;
        painter.save();
        painter.translate(layout.centre);
        // The painter turns clockwise for positive angles and the wheel counts the other way,
        // hence the minus. On the lower half another half turn sets the letters upright, and y
        // changes sign below to keep the name at the same place on the rim.
        painter.rotate(-angles[k] + (lower ? 180.0 : 0.0));
        painter.setFont(font);
        painter.setPen(chosen ? kStrongText : kText);
        const double y = lower ? middle : -middle;
        // The box is at least as wide as the unshrunk name, so the eliding decides what is cut,
        // not the box. Eliding matters when the font has reached its floor of 6 pixels and the
        // name is still too wide.
        const double textWidth = std::max(width, natural);
        painter.drawText(QRectF(-textWidth / 2, y - layout.radius, textWidth, 2 * layout.radius), Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(name, Qt::ElideRight, std::max(width, 1.0)));
        painter.restore();
    }
}

// From the hub to the rim at every aspect, with its degrees by the rim.
void CReadingWheel::DrawSpokes(QPainter& painter, const SLayout& layout) const
{
    const double s = layout.scale;
    const double hub = layout.rimInner * kHub;
    const double labelRadius = layout.rimInner - QFontMetricsF(layout.small).height() * 0.7;
    painter.setFont(layout.small);
    // Starts at -165 because -180 and 180 are the same spoke. The steps of 15 that are no aspect
    // (15, 75, 105 and 165) are skipped, which leaves 0, 30, 45, 60, 90, 120, 135, 150 and 180 on
    // each side.
    for (int degrees = -165; degrees <= 180; degrees += 15) {
        const int aspect = std::abs(degrees);
        const bool favourable = IsFavourable(aspect);
        if (!favourable && aspect % 45 != 0)
            continue;
        QPen pen(kSpoke, std::max(1.0, s));
        // Dashed for the multiples of 45. The lengths are in pen widths, so the dashes grow with
        // the picture.
        if (!favourable)
            pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.drawLine(OnWheel(layout, degrees, hub), OnWheel(layout, degrees, labelRadius - 6 * s));
        painter.setPen(kDimText);
        const QPointF at = OnWheel(layout, degrees, labelRadius);
        painter.drawText(QRectF(at - QPointF(20 * s, 8 * s), QSizeF(40 * s, 16 * s)), Qt::AlignCenter,
                         QStringLiteral("%1°").arg(ReadingNumber(aspect)));
    }
}

void CReadingWheel::DrawRings(QPainter& painter, const SLayout& layout) const
{
    painter.setPen(QPen(kRing, std::max(1.0, layout.scale)));
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const double r = Ring(layout, static_cast<ERatedBody>(k));
        painter.drawEllipse(layout.centre, r, r);
    }
    painter.setPen(Qt::NoPen);
    // The hub is the one filled circle here; with a brush set earlier, the rings would paint over
    // the spokes.
    painter.setBrush(kRing);
    painter.drawEllipse(layout.centre, layout.rimInner * kHub, layout.rimInner * kHub);
}

// On each body's ring, an arc in its colour from the body to the aspect that
// decided its factor, and a white tick across the ring there.
void CReadingWheel::DrawAspects(QPainter& painter, const SLayout& layout) const
{
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const auto body = static_cast<ERatedBody>(k);
        const double r = Ring(layout, body);
        const double from = BodyAngle(body), to = AspectAngle(body);
        QColor colour = WheelLook::BodyColour(body);
        // Part transparent, so the ring and spokes under the arc still show.
        colour.setAlpha(110);
        // A flat cap ends the arc exactly at its two angles; a square or round one would run past
        // the tick.
        painter.setPen(QPen(colour, 0.6 * layout.mark, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        const QRectF circle(layout.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // Qt's arcs start at three o'clock, counterclockwise, in 1/16 degree.
        painter.drawArc(circle, qRound((90 + from) * 16), qRound((to - from) * 16));
        painter.setPen(QPen(kTick, std::max(2.0, 2 * layout.scale), Qt::SolidLine, Qt::FlatCap));
        // The tick reaches 1.6 mark radii either side of the ring. DrawLabels reserves a square of
        // 3.2 around it, so the two figures must change together.
        painter.drawLine(OnWheel(layout, to, r - 1.6 * layout.mark), OnWheel(layout, to, r + 1.6 * layout.mark));
    }
}

// The places a body's label may take, best first: beside its term mark,
// beside its disc on the other side, either a little higher or lower, then
// above or under the disc. The alignment says which side the text keeps to.
std::vector<std::pair<QRectF, Qt::Alignment>> CReadingWheel::LabelPlaces(const SLayout& layout, ERatedBody body,
                                                                         const QSizeF& size) const
{
    const QPointF point = BodyOnWheel(layout, body);
    const double m = layout.mark, w = size.width(), h = size.height();
    const bool right = point.x() >= layout.centre.x();
    // 3.8 mark radii clear the term mark, whose far edge is at 3.4. With the disc at x 300 right
    // of the centre, a mark of 6 and a width of 60, the label starts at 322.8; on the other side
    // it spans 230.4 to 290.4.
    const double markSide = right ? point.x() + 3.8 * m : point.x() - 3.8 * m - w;
    const double otherSide = right ? point.x() - 1.6 * m - w : point.x() + 1.6 * m;
    const double top = point.y() - 0.55 * h;
    std::vector<std::pair<QRectF, Qt::Alignment>> places;
    // The shift is half a label and one mark radius: with a height of 28 and a mark of 6, 20
    // pixels up, then 20 down.
    for (double shift : {0.0, -0.5 * h - m, 0.5 * h + m}) {
        places.push_back({QRectF(markSide, top + shift, w, h), right ? Qt::AlignLeft : Qt::AlignRight});
        places.push_back({QRectF(otherSide, top + shift, w, h), right ? Qt::AlignRight : Qt::AlignLeft});
    }
    places.push_back({QRectF(point.x() - w / 2, point.y() - 1.5 * m - h, w, h), Qt::AlignHCenter});
    places.push_back({QRectF(point.x() - w / 2, point.y() + 1.5 * m, w, h), Qt::AlignHCenter});
    return places;
}

// Beside each body: its name and term, and under them the aspect that
// decided it; each where it covers no disc, mark, tick or label before it
// and stays inside the rim, if there is such a place.
void CReadingWheel::DrawLabels(QPainter& painter, const SLayout& layout) const
{
    const QFontMetricsF labelMetrics(layout.label), smallMetrics(layout.small);
    std::vector<QRectF> taken;
    // A pass of its own, before any label is placed: the first label must also keep clear of
    // discs, marks and ticks of bodies that come later.
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const auto body = static_cast<ERatedBody>(k);
        const QPointF point = BodyOnWheel(layout, body);
        const QPointF mark = TermMarkBeside(layout, point);
        for (const QPointF& at : {point, mark})
            taken.emplace_back(at - QPointF(layout.mark, layout.mark), QSizeF(2, 2) * layout.mark);
        // The deciding aspect's tick, which a label would hide.
        const QPointF tick = OnWheel(layout, AspectAngle(body), Ring(layout, body));
        taken.emplace_back(tick - QPointF(1.6, 1.6) * layout.mark, QSizeF(3.2, 3.2) * layout.mark);
    }
    // Testing the four corners is enough, since a circle that holds them holds the whole
    // rectangle.
    const auto inside = [&](const QRectF& r) {
        for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const QPointF d = corner - layout.centre;
            if (std::hypot(d.x(), d.y()) > layout.rimInner)
                return false;
        }
        return true;
    };
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const auto body = static_cast<ERatedBody>(k);
        const QString first = FilledSentence(tr("%1 %2"), {BodyWord(body), Signed(m_reading.terms.Body(body).term)});
        const int aspect = DecidingAspect(m_reading.terms.Body(body));
        const QString second = FilledSentence(tr("%1 %2°"), {AspectWord(aspect), ReadingNumber(aspect)});
        const QSizeF size(std::max(labelMetrics.horizontalAdvance(first), smallMetrics.horizontalAdvance(second)) + 2,
                          labelMetrics.height() + smallMetrics.height());
        const auto places = LabelPlaces(layout, body, size);
        // The fallback when no place is both free and inside the rim: the label is then drawn at
        // the first choice, overlapping, rather than left out.
        auto chosen = places.front();
        for (const auto& place : places) {
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&](const QRectF& other) { return other.intersects(place.first); });
            if (free && inside(place.first)) {
                chosen = place;
                break;
            }
        }
        // Recorded even when it is the fallback, so later labels avoid it; bodies earlier in the
        // enum thus get first pick.
        taken.push_back(chosen.first);
        const QRectF& r = chosen.first;
        painter.setFont(layout.label);
        painter.setPen(kText);
        painter.drawText(QRectF(r.left(), r.top(), r.width(), labelMetrics.height()), chosen.second | Qt::AlignVCenter,
                         first);
        painter.setFont(layout.small);
        painter.setPen(kDimText);
        painter.drawText(QRectF(r.left(), r.top() + labelMetrics.height(), r.width(), smallMetrics.height()),
                         chosen.second | Qt::AlignVCenter, second);
    }
}

void CReadingWheel::DrawBodies(QPainter& painter, const SLayout& layout) const
{
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const auto body = static_cast<ERatedBody>(k);
        const QPointF point = BodyOnWheel(layout, body);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(WheelLook::BodyColour(body));
        painter.drawEllipse(point, layout.mark, layout.mark);
        DrawTermMark(painter, TermMarkBeside(layout, point), layout.mark, m_reading.terms.Body(body).term);
    }
    // Leaves no brush behind for what is drawn next; Draw's restore brings back the caller's own.
    painter.setBrush(Qt::NoBrush);
}
