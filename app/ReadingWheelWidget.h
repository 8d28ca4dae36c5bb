#pragma once

#include "ItemListWidget.h"
#include "ReadingWheel.h"

// The reading's wheel on screen. One body is current: the one clicked or
// reached with the arrow keys (Right or Down the next round the wheel
// clockwise from the top, Left or Up the one before, Home and End the
// ends; Left and Right swap under a right-to-left language); a ring marks it.
// For screen readers the wheel is a list of its bodies in that order, each
// named with its angle, aspect, term and ratings, and the current body takes
// the accessible focus.
class CReadingWheelWidget : public CItemListWidget
{
    Q_OBJECT

public:
    explicit CReadingWheelWidget(QWidget* parent = nullptr);

    // A new reading; the first body round the wheel becomes current.
    void SetWheel(CReadingWheel wheel);

    const CReadingWheel& Wheel() const { return m_wheel; }
    bool HasWheel() const { return !m_wheel.IsEmpty(); }
    int CurrentBody() const { return CurrentItem(); } // in the reading order, -1 without a wheel
    void SetCurrentBody(int order) { SetCurrentItem(order); }
    // The wheel at this size, without the current body's ring, at the
    // screen's pixel ratio.
    QImage Picture() const override;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    int ItemCount() const override { return HasWheel() ? CReadingWheel::BodyCount() : 0; }
    int ItemAt(const QPoint& point) const override { return m_wheel.OrderAt(rect(), point); }
    QRect ItemRect(int order) const override;
    // The body's words are its name alone: a description of the same words
    // would be read twice.
    QString ItemName(int order) const override { return m_wheel.BodyText(order); }

protected:
    int KeyStep(int key) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CReadingWheel m_wheel;
};
