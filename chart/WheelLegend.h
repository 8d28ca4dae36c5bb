#pragma once

#include "RatingTerms.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The greys the reading wheel and its legend share: neutral, so that every
// coloured pixel is a body, its aspect or its term; the deciding aspects'
// ticks alone are pure white.
namespace WheelLook {
inline const QColor kText(200, 200, 200);
inline const QColor kSpoke(105, 105, 105);
inline const QColor kTick(255, 255, 255);
inline const QColor kOutline(14, 14, 14);
// The body's disc, in the colour the 3-D sky draws it in.
QColor BodyColour(ERatedBody body);
} // namespace WheelLook

// The shape a term is drawn with, at centre with radius r: a triangle
// pointing up for a term that helps (green), down for one that hurts (red),
// a grey ring for 0.
void DrawTermMark(QPainter& painter, const QPointF& centre, double r, int term);

// The reading wheel's legend under it: the ratings each body counts in, the
// term marks, the two kinds of spoke and the deciding aspect's tick, in rows
// that begin on the reading side (the right under a right-to-left language).
class CWheelLegend
{
public:
    CWheelLegend() = default;
    // Laid out in rows of `width` logical pixels, in `font`, with marks of
    // radius `mark`; scale sizes the gaps.
    CWheelLegend(const QFont& font, double scale, double mark, double width, bool rightToLeft);

    double Height() const { return m_height; }
    // The rows from `topLeft`, as wide as laid out.
    void Draw(QPainter& painter, const QPointF& topLeft) const;

private:
    struct SItem
    {
        enum EKind { Body, Term, Favourable, Unfavourable, Tick } kind;
        int value; // the body, or the term's sign
        QString text;
        QRectF rect; // the whole item, symbol and text, from the legend's top left
    };
    void DrawSymbol(QPainter& painter, const SItem& item, const QPointF& at) const;

    std::vector<SItem> m_items;
    QFont m_font;
    double m_scale = 1.0;
    double m_mark = 0.0;
    double m_symbolWidth = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    bool m_rightToLeft = false;
};
