#pragma once

#include "Reading.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPainter;

// The reading as a picture: the sky around the sign as the ratings see it,
// seen from the ecliptic's north, longitudes growing counterclockwise. The
// centre of the sign's constellation stands at the top; each rated body
// stands on a ring of its own at its longitude less the centre's (the Sun at
// longitude 0, as the ratings count it). Spokes mark the favourable
// multiples of 30 degrees (solid) and the unfavourable multiples of 45
// (dashed); on each body's ring a white tick marks the aspect that decided
// its factor. Beside each body, its term: a triangle up when it helps, down
// when it hurts, a ring when it is 0. The twelve constellations' centres
// around the rim, the sign's lit; a title above and a legend below.
//
// The wheel is a map of the sky and is never mirrored; under a right-to-left
// language its title and legend read from the right.
//
// Like the forecast chart, it serves the window and the command line alike;
// coordinates are logical pixels and everything scales with the size.
class CReadingWheel
{
    Q_DECLARE_TR_FUNCTIONS(CReadingWheel)

public:
    CReadingWheel() = default;
    explicit CReadingWheel(const SReading& reading);

    bool IsEmpty() const { return !m_hasReading; }
    const SReading& Reading() const { return m_reading; }

    void Draw(QPainter& painter, const QRectF& bounds) const;
    // Over the wheel drawn into the same bounds: a ring round one body (the
    // one the arrow keys reached), by its place in the reading order.
    void DrawHighlight(QPainter& painter, const QRectF& bounds, int order) const;
    QImage Render(const QSize& size, qreal pixelRatio = 1.0) const;

    // The bodies in the order the picture reads: round from the top,
    // clockwise, as a clock's hand goes.
    static constexpr int BodyCount() { return kRatedBodyCount; }
    ERatedBody BodyAt(int order) const { return m_order[order]; }
    // The body nearest a point, within its mark's reach, or -1.
    int OrderAt(const QRectF& bounds, const QPointF& point) const;

    // Degrees east of the centre of the sign's constellation, -180..180:
    // counterclockwise from the top of the wheel.
    double BodyAngle(ERatedBody body) const;
    // Where the deciding aspect lies on the wheel, degrees east, on the
    // body's side of the centre (0 and 180 on the line through the top).
    int AspectAngle(ERatedBody body) const;

    // Where things are for a wheel drawn into bounds.
    QPointF WheelCentre(const QRectF& bounds) const;
    double RingRadius(const QRectF& bounds, ERatedBody body) const;
    QPointF BodyPoint(const QRectF& bounds, ERatedBody body) const;
    QPointF AspectPoint(const QRectF& bounds, ERatedBody body) const;
    QPointF TermMarkPoint(const QRectF& bounds, ERatedBody body) const;
    double MarkRadius(const QRectF& bounds) const; // of a body's disc and its term mark

    // "Aries, born 5 April 1903: the sky of 14 December 2002": the title, in
    // full; and the lines it is drawn in for a wheel drawn into bounds,
    // wrapped where the width ends, never cut.
    QString Title() const;
    QStringList TitleLines(const QRectF& bounds) const;

    // One body in words, for screen readers and the line under the wheel:
    // its name, angle, deciding aspect, term and the ratings it counts in.
    QString BodyText(int order) const;

    static QString BodyWord(ERatedBody body); // "Venus", in the reader's language
    static QString AspectWord(int degrees); // "trine"

private:
    struct SLayout;
    SLayout MakeLayout(const QRectF& bounds) const;
    QPointF OnWheel(const SLayout& layout, double degrees, double radius) const;
    // The body's ring, its disc on it and its term mark beside the disc.
    static double Ring(const SLayout& layout, ERatedBody body);
    QPointF BodyOnWheel(const SLayout& layout, ERatedBody body) const;
    static QPointF TermMarkBeside(const SLayout& layout, const QPointF& disc);
    void DrawTitle(QPainter& painter, const SLayout& layout) const;
    void DrawRim(QPainter& painter, const SLayout& layout) const;
    void DrawSpokes(QPainter& painter, const SLayout& layout) const;
    void DrawRings(QPainter& painter, const SLayout& layout) const;
    void DrawAspects(QPainter& painter, const SLayout& layout) const;
    std::vector<std::pair<QRectF, Qt::Alignment>> LabelPlaces(const SLayout& layout, ERatedBody body,
                                                              const QSizeF& size) const;
    void DrawLabels(QPainter& painter, const SLayout& layout) const;
    void DrawBodies(QPainter& painter, const SLayout& layout) const;

    SReading m_reading;
    bool m_hasReading = false;
    ERatedBody m_order[kRatedBodyCount] = {ERatedBody::Sun, ERatedBody::Mercury, ERatedBody::Venus, ERatedBody::Mars,
                                           ERatedBody::Jupiter};
};
