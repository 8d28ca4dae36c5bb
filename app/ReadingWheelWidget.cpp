#include "ReadingWheelWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

const QSize kPreferredSize(kDefaultWheelSide, kDefaultWheelSide);
constexpr int kSmallestSide = 320; // where the wheel's lettering still reads

} // namespace

CReadingWheelWidget::CReadingWheelWidget(QWidget* parent)
    : CItemListWidget(parent)
{
    setMinimumSize(kSmallestSide, kSmallestSide);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(tr("Wheel of the reading"));
}

QSize CReadingWheelWidget::sizeHint() const
{
    return kPreferredSize;
}

void CReadingWheelWidget::SetWheel(CReadingWheel wheel)
{
    m_wheel = std::move(wheel);
    ForgetPicture();
    setAccessibleDescription(tr("The five bodies round the sign, clockwise from the top; the arrow keys move from "
                                "body to body."));
    ResetItems();
    SetCurrentBody(0);
    update();
}

QRect CReadingWheelWidget::ItemRect(int order) const
{
    const QRectF bounds = rect();
    const double r = 2 * m_wheel.MarkRadius(bounds);
    const QPointF centre = m_wheel.BodyPoint(bounds, m_wheel.BodyAt(order));
    return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
}

QImage CReadingWheelWidget::Picture() const
{
    return m_wheel.Render(size(), devicePixelRatioF());
}

// The wheel is drawn once for each size and reading; a new current body
// repaints only its ring over it.
void CReadingWheelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPicture(painter);
    m_wheel.DrawHighlight(painter, rect(), CurrentBody());
    DrawFocusFrame(painter);
}

void CReadingWheelWidget::mousePressEvent(QMouseEvent* event)
{
    const int order = m_wheel.OrderAt(rect(), event->position());
    if (order >= 0)
        SetCurrentBody(order);
    QWidget::mousePressEvent(event);
}

// Round the wheel clockwise, which is to the right unless the language is
// written from right to left.
int CReadingWheelWidget::KeyStep(int key) const
{
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    switch (key) {
    case Qt::Key_Down: return 1;
    case Qt::Key_Up: return -1;
    case Qt::Key_Right: return mirrored ? -1 : 1;
    case Qt::Key_Left: return mirrored ? 1 : -1;
    default: return 0;
    }
}
