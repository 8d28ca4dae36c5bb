/*
 * Fills black first and lays the white edges over it, so the order of the fills matters.
 */
#include "PanelFrame.h"

#include <QPainter>
#include <QRect>

void PaintFramedBackground(QPainter& painter, const QRect& rect)
{
    constexpr int kFrameWidth = 1; // logical pixels
    painter.fillRect(rect, Qt::black);
    if (rect.isEmpty())
        return;
    const int w = rect.width();
    const int h = rect.height();
    painter.fillRect(QRect(rect.left(), rect.top(), w, kFrameWidth), Qt::white);
    // QRect::bottom() is top + height - 1: a 20-pixel-high rectangle at 0 gets its edge on row 19.
    painter.fillRect(QRect(rect.left(), rect.bottom(), w, kFrameWidth), Qt::white);
    painter.fillRect(QRect(rect.left(), rect.top(), kFrameWidth, h), Qt::white);
    painter.fillRect(QRect(rect.right(), rect.top(), kFrameWidth, h), Qt::white);
}
