/*
 * Gives a combo box an accessible object that offers its chosen item through Qt's text interface
 * as well as its value. MakeChoiceReadable hands the class to the reader factory; a reader then
 * reaches the text through interface_cast, and the name, value and text calls read the choice
 * afresh from Chosen, so nothing is cached. The text cannot be edited, selected or scrolled: those
 * overrides do nothing or give empty answers.
 */
#include "ComboBoxAccessible.h"

#include "ReaderFactory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include <algorithm>

namespace {

// The chosen item's text is read-only text: a reader reads it as the list's
// value. Its pieces are the whole text, or one character. An item's words
// for a reader (Qt::AccessibleTextRole) stand for its shown text.
class CComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to start from this object: the text interface is a second base at its own
        // address, and a void* taken from another base would lead to the wrong functions.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The list of items drops down in a window of its own, read as the one
    // child, as Qt's own list reads.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Chosen();
        // Only an empty accessibleName lets the choice stand in as the name; a name set on the
        // widget goes through to Qt's own answer.
        if (kind == QAccessible::Name && Combo()->accessibleName().isEmpty())
            return Chosen();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = Combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        // The first two names do the same thing in doAction; the base class's names that follow
        // are handed back to it there.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // Text -------------------------------------------------------------------
    int characterCount() const override { return static_cast<int>(Chosen().size()); }
    QString text(int startOffset, int endOffset) const override
    {
        const int count = characterCount();
        // A negative end means the end of the text. The end is settled first because the start is
        // clamped against it: for "Aries", 3 to -1 gives "es", and 7 to 9 becomes 5 to 5, an empty
        // string.
        if (endOffset < 0 || endOffset > count)
            endOffset = count;
        startOffset = std::clamp(startOffset, 0, endOffset);
        return Chosen().mid(startOffset, endOffset - startOffset);
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        const int count = characterCount();
        *startOffset = 0;
        *endOffset = count;
        // Other boundaries get the whole text as one piece. For a character, offset 4 of "Aries"
        // gives "s" from 4 to 5, and offset 5 gives an empty piece at 5.
        if (type == QAccessible::CharBoundary) {
            *startOffset = std::clamp(offset, 0, count);
            *endOffset = std::min(*startOffset + 1, count);
        }
        return text(*startOffset, *endOffset);
    }
    // No piece is offered before an offset, even for characters: the range is empty at the start
    // of the text, as textAfterOffset's is at its end.
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    // widget() gives back the object passed to the constructor, which takes only a QComboBox, so
    // the static cast holds.
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString Chosen() const
    {
        // The variant is invalid when the item has no words for a reader, and then the shown text
        // is used. Words that are set but empty still count as valid.
        const QVariant spoken = Combo()->currentData(Qt::AccessibleTextRole);
        return spoken.isValid() ? spoken.toString() : Combo()->currentText();
    }
};

} // namespace

void MakeChoiceReadable(QComboBox* combo)
{
    CReaderFactory<CComboBoxAccessible, QComboBox>::Add(combo);
}
