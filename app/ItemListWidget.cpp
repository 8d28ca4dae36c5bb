/*
 * Base of a widget that draws its items as one picture, keeps one of them current and shows them
 * to a screen reader as a list. A key press goes through KeyStep to SetCurrentItem, which
 * repaints, tells the reader and then emits the signal. The reader's side keeps only indexes and
 * asks the widget afresh for names, places and state, so m_current is the one record of the
 * current item.
 */
#include "ItemListWidget.h"

#include "ReaderFactory.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// One item for a screen reader: a list item standing over its part of the
// picture.
class CListItemAccessible : public QAccessibleInterface
{
public:
    CListItemAccessible(CItemListWidget* list, int index)
        : m_list(list)
        , m_index(index)
    {
    }

    // The index is fixed but the list can shrink or be destroyed, which nulls the QPointer: item 5
    // turns invalid once only three items are left.
    bool isValid() const override { return m_list && m_index < m_list->ItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        if (kind == QAccessible::Name)
            return m_list->ItemName(m_index);
        if (kind == QAccessible::Description)
            return m_list->ItemDescription(m_index);
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        return m_list->ItemRect(m_index).translated(m_list->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool current = isValid() && m_list->CurrentItem() == m_index;
        state.selected = current;
        state.focused = current && m_list->hasFocus();
        return state;
    }

private:
    QPointer<CItemListWidget> m_list;
    int m_index;
};

// The widget as a list of its items. The items' interfaces are made when
// first asked for and live as long as this one.
class CItemListAccessible : public QAccessibleWidget
{
public:
    explicit CItemListAccessible(CItemListWidget* list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    // The items are registered under their ids, not owned through pointers here, so they have to
    // be deleted by id or they would outlive the list.
    ~CItemListAccessible() override
    {
        for (const auto& [index, id] : m_items)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->ItemCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_items.find(index);
        if (found == m_items.end()) {
            auto* item = new CListItemAccessible(List(), index);
            found = m_items.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Finds only items that child() has already made; another interface gives -1.
        for (const auto& [index, id] : m_items) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        // Without a current item the index is -1, which child() turns into null; the same holds in
        // childAt() for a point that hits no item.
        return List()->hasFocus() ? child(List()->CurrentItem()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return child(List()->ItemAt(List()->mapFromGlobal(QPoint(x, y))));
    }

private:
    CItemListWidget* List() const { return static_cast<CItemListWidget*>(widget()); }

    mutable std::map<int, QAccessible::Id> m_items;
};

} // namespace

CItemListWidget::CItemListWidget(QWidget* parent)
    : QWidget(parent)
{
    CReaderFactory<CItemListAccessible, CItemListWidget>::Add(this);
    setFocusPolicy(Qt::StrongFocus);
}

void CItemListWidget::SetCurrentItem(int index)
{
    // Has to come before the clamp, whose upper bound would be -1 without items, below its lower
    // bound of 0.
    if (ItemCount() == 0)
        return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (index == m_current)
        return;
    // Stored before the reader is told and the signal sent, since both may read the current item
    // back.
    m_current = index;
    update();
    TellCurrentItemFocused();
    emit CurrentItemChanged(m_current);
}

void CItemListWidget::TellCurrentItemFocused()
{
    if (!hasFocus() || !QAccessible::isActive() || m_current < 0)
        return;
    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(this)->child(m_current)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Qt tells a reader that the list has the focus once this returns; the
// current item is told after it, so that a reader says the item the keys
// move from, as it does on opening a window that starts in the list.
void CItemListWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    QTimer::singleShot(0, this, &CItemListWidget::TellCurrentItemFocused);
}

// Emits no CurrentItemChanged. Item interfaces already made stay in use and answer for whatever
// now stands at their index.
void CItemListWidget::ResetItems()
{
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    m_current = -1;
}

void CItemListWidget::DrawPicture(QPainter& painter)
{
    // The picture is measured in device pixels: a 200 by 100 widget at ratio 1.5 needs 300 by 150.
    // A forgotten picture has size 0 by 0 and so is made again.
    if (m_picture.size() != size() * devicePixelRatioF() || m_picture.devicePixelRatio() != devicePixelRatioF())
        m_picture = Picture();
    painter.drawImage(QPointF(0, 0), m_picture);
}

void CItemListWidget::DrawFocusFrame(QPainter& painter) const
{
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the whole frame
        // inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void CItemListWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = KeyStep(key);
    // Arrows on the numeric keypad carry KeypadModifier and still count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && ItemCount() > 0 && (key == Qt::Key_Home || key == Qt::Key_End || step != 0)) {
        // SetCurrentItem clamps the sum: from item 8 of 10, a step of 5 gives 13 and lands on 9.
        // With none current, a step of 1 gives 0. The key is used up even when nothing moves.
        SetCurrentItem(key == Qt::Key_Home ? 0 : key == Qt::Key_End ? ItemCount() - 1 : m_current + step);
        return;
    }
    QWidget::keyPressEvent(event);
}
