/*
 * Lays out the key to the wheel's colours, marks and lines once, on construction, and draws it
 * later from the stored rectangles. The constructor lists the items, measures their text and flows
 * them into rows, which fixes the height a caller can read before drawing. Draw then shifts each
 * rectangle to the given corner, paints its symbol through DrawSymbol and its text beside it. A
 * default-constructed legend has no items and height 0, so it draws nothing.
 */
#include "WheelLegend.h"

#include "BodyColours.h"
#include "HumanText.h"
#include "SkyWords.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace WheelLook;

namespace {

const QColor kHelps(110, 215, 110);
const QColor kHurts(240, 110, 110);
const QColor kNoEffect(180, 180, 180);

} // namespace

QColor WheelLook::BodyColour(ERatedBody body)
{
    // The leading :: picks the global function; a bare name here would also find this one.
    const SBodyColour& colour = ::BodyColour(body);
    return QColor::fromRgbF(colour.red, colour.green, colour.blue);
}

void DrawTermMark(QPainter& painter, const QPointF& centre, double r, int term)
{
    painter.save();
    if (term == 0) {
        // The stroke straddles the ellipse, so the ring stays within r: at r = 6 the pen is 2 wide
        // and the outer edge lies at 4.5 + 1 = 5.5.
        painter.setPen(QPen(kNoEffect, std::max(1.0, r / 3)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r * 0.75, r * 0.75);
        painter.restore();
        return;
    }
    // The tip a radius from the centre, the base three quarters of one.
    const double tip = term > 0 ? -r : r, base = term > 0 ? 0.75 * r : -0.75 * r;
    // y grows downwards, so a negative tip points up. Only the term's sign counts: any positive
    // term at r = 8 gives the tip at -8 and the base at +6.
    const QPointF points[3] = {centre + QPointF(0, tip), centre + QPointF(-r, base), centre + QPointF(r, base)};
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(term > 0 ? kHelps : kHurts);
    painter.drawPolygon(points, 3);
    painter.restore();
}

// The words belong with the wheel's (context CReadingWheel).
CWheelLegend::CWheelLegend(const QFont& font, double scale, double mark, double width, bool rightToLeft)
    : m_font(font)
    , m_scale(scale)
    , m_mark(mark)
    , m_width(width)
    , m_rightToLeft(rightToLeft)
{
    for (int k = 0; k < kRatedBodyCount; ++k) {
        const auto body = static_cast<ERatedBody>(k);
        m_items.push_back({SItem::Body,
                           k,
                           FilledSentence(QCoreApplication::translate("CReadingWheel", "%1: %2"),
                                          {TranslatedBodyName(body), TranslatedRatingsOfBody(body)}),
                           {}});
    }
    m_items.push_back({SItem::Term, 1, QCoreApplication::translate("CReadingWheel", "helps"), {}});
    m_items.push_back({SItem::Term, -1, QCoreApplication::translate("CReadingWheel", "hurts"), {}});
    m_items.push_back({SItem::Term, 0, QCoreApplication::translate("CReadingWheel", "no effect"), {}});
    m_items.push_back(
        {SItem::Favourable, 0, QCoreApplication::translate("CReadingWheel", "favourable (multiples of 30°)"), {}});
    m_items.push_back(
        {SItem::Unfavourable, 0, QCoreApplication::translate("CReadingWheel", "unfavourable (multiples of 45°)"), {}});
    m_items.push_back({SItem::Tick, 0, QCoreApplication::translate("CReadingWheel", "deciding aspect"), {}});

    const QFontMetricsF metrics(m_font);
    const double rowHeight = metrics.height() * 1.35, gap = 5 * scale, spacing = 14 * scale;
    // One width for all symbols, at least the text's height, so every text starts equally far from
    // its item's edge.
    m_symbolWidth = std::max(14 * scale, metrics.height());
    double x = 0;
    int rows = 1;
    for (SItem& item : m_items) {
        const double itemWidth = m_symbolWidth + gap + metrics.horizontalAdvance(item.text);
        // x > 0 keeps an item wider than the whole row from leaving an empty row before it. With
        // width 300, spacing 14 and items of 120, the second ends at 254 and fits; the third would
        // end at 388 and starts a new row.
        if (x > 0 && x + itemWidth > width) {
            x = 0;
            ++rows;
        }
        // From the right edge under a right-to-left language.
        const double left = rightToLeft ? width - x - itemWidth : x;
        item.rect = QRectF(left, (rows - 1) * rowHeight, itemWidth, rowHeight);
        x += itemWidth + spacing;
    }
    m_height = rows * rowHeight;
}

void CWheelLegend::Draw(QPainter& painter, const QPointF& topLeft) const
{
    // Must equal the constructor's gap, or the text's box no longer matches the width measured for
    // it.
    const double gap = 5 * m_scale;
    painter.save();
    painter.setFont(m_font);
    for (const SItem& item : m_items) {
        const QRectF rect = item.rect.translated(topLeft);
        const double symbolLeft = m_rightToLeft ? rect.right() - m_symbolWidth : rect.left();
        DrawSymbol(painter, item, QPointF(symbolLeft + m_symbolWidth / 2, rect.center().y()));
        // Set again for each item, since DrawSymbol leaves its own pen behind.
        painter.setPen(kText);
        const double textLeft = m_rightToLeft ? rect.left() : rect.left() + m_symbolWidth + gap;
        painter.drawText(QRectF(textLeft, rect.top(), rect.width() - m_symbolWidth - gap, rect.height()),
                         (m_rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, item.text);
    }
    painter.restore();
}

void CWheelLegend::DrawSymbol(QPainter& painter, const SItem& item, const QPointF& at) const
{
    const double half = m_symbolWidth / 2;
    switch (item.kind) {
    case SItem::Body:
        painter.setPen(QPen(kOutline, 1));
        // Qualified because the using directive makes the bare name ambiguous with the global
        // BodyColour.
        painter.setBrush(WheelLook::BodyColour(static_cast<ERatedBody>(item.value)));
        painter.drawEllipse(at, m_mark, m_mark);
        painter.setBrush(Qt::NoBrush);
        break;
    case SItem::Term: DrawTermMark(painter, at, m_mark, item.value); break;
    case SItem::Favourable:
    case SItem::Unfavourable: {
        QPen pen(kSpoke, std::max(1.0, m_scale));
        // Dash lengths count in pen widths: a pen 2 wide draws 8 and skips 6.
        if (item.kind == SItem::Unfavourable)
            pen.setDashPattern({4, 3});
        painter.setPen(pen);
        painter.drawLine(at - QPointF(half, 0), at + QPointF(half, 0));
        break;
    }
    case SItem::Tick:
        // The flat cap ends the tick exactly 1.6 marks from its middle; Qt's default square cap
        // would add half a pen width at each end.
        painter.setPen(QPen(kTick, std::max(2.0, 2 * m_scale), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(at - QPointF(0, 1.6 * m_mark), at + QPointF(0, 1.6 * m_mark));
        break;
    }
}
