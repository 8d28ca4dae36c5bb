#pragma once

#include <QWidget>

// A picture whose items a screen reader reads as a list and the keys step
// through. One item is current: Home and End reach the ends, and the keys a
// subclass names (KeyStep) move from it. While the widget has the keyboard's
// focus, the current item has the accessible focus.
class CItemListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CItemListWidget(QWidget* parent = nullptr);

    int CurrentItem() const { return m_current; } // -1 without items
    // Clamped to the items; nothing happens without any.
    void SetCurrentItem(int index);

    // No items here, which also holds while the widget is being destroyed and
    // a screen reader still asks.
    virtual int ItemCount() const { return 0; }
    virtual int ItemAt(const QPoint&) const { return -1; } // widget's coordinates, -1 for none
    virtual QRect ItemRect(int index) const = 0; // widget's coordinates
    virtual QString ItemName(int index) const = 0;
    virtual QString ItemDescription(int) const { return QString(); }

    // The picture at the widget's size and the screen's pixel ratio, without
    // the current item's mark.
    virtual QImage Picture() const = 0;

signals:
    void CurrentItemChanged(int index);

protected:
    // How far a key moves from the current item; 0 for keys that do not.
    virtual int KeyStep(int key) const = 0;
    // The subclass has new items: none is current yet, and screen readers
    // read the list again.
    void ResetItems();
    // The picture, made again only for a new size or pixel ratio or once
    // forgotten; the subclass draws the current item's mark over it.
    void DrawPicture(QPainter& painter);
    void ForgetPicture() { m_picture = QImage(); }
    void DrawFocusFrame(QPainter& painter) const;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellCurrentItemFocused();

    QImage m_picture; // as last drawn
    int m_current = -1;
};
