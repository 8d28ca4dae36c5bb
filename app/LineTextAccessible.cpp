/*
 * Gives a plain text editor a screen reader's view of its text, and arrow keys that go by lines.
 * MakeReadByItsLines attaches both: CLineKeys filters the editor's key presses, and the reader
 * factory supplies CLineTextAccessible. The accessible object stores no text: its answers are read
 * from the editor when asked for, with document positions as offsets, a line break counting as
 * one. Caret and selection are changed on a copy of the editor's cursor, which takes effect when
 * setTextCursor hands it back.
 */
#include "LineTextAccessible.h"

#include "ReaderFactory.h"
#include "TextPieces.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace {

class CLineTextAccessible : public QAccessibleWidget, public CTextPiecesInterface
{
public:
    explicit CLineTextAccessible(QPlainTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // QAccessibleWidget does not offer the text interface by itself. The cast names the
        // interface type because the pointer travels on as void*, and the two bases lie at
        // different addresses.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Edit()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // Text -------------------------------------------------------------------
    int characterCount() const override { return Edit()->document()->characterCount() - 1; }
    QString text(int startOffset, int endOffset) const override
    {
        const auto [start, end] = Clamped(startOffset, endOffset);
        return Edit()->toPlainText().mid(start, end - start);
    }

    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Edit()->textCursor();
        // The document also counts a closing paragraph separator, which characterCount() takes
        // off: for "ab" the range is 0 to 2, for an empty text just 0. QTextCursor refuses a
        // position outside the document.
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        Edit()->setTextCursor(cursor);
    }

    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Edit()->textCursor();
        if (index != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    // The editor holds one selection, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = Edit()->textCursor();
        cursor.clearSelection();
        Edit()->setTextCursor(cursor);
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        const auto [start, end] = Clamped(startOffset, endOffset);
        QTextCursor cursor = Edit()->textCursor();
        // Moves anchor and caret together; the next call moves the caret alone and so spans the
        // selection.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        Edit()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // End first, start last: setTextCursor scrolls the caret into view, so the start shows
        // even when the range does not fit. The caret stays at the start, and a selection is
        // dropped.
        QTextCursor cursor = Edit()->textCursor();
        cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
        Edit()->setTextCursor(cursor);
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        Edit()->setTextCursor(cursor);
    }

private:
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }

    QString Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                  int* endOffset) const override
    {
        return TextPiece(Edit()->toPlainText(), type, offset, step, startOffset, endOffset, true);
    }
};

// Where the character is drawn, on the screen: between the caret's places
// before and after it on the same line, or the font's width for it where the
// line wraps after it.
QRect CLineTextAccessible::characterRect(int offset) const
{
    // The offset after the last character has a caret place but no character; refusing it also
    // keeps offset + 1 a valid position below.
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(offset);
    const QRect before = Edit()->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    const QRect after = Edit()->cursorRect(cursor);
    QRect local(before.topLeft(),
                QSize(Edit()->fontMetrics().horizontalAdvance(text(offset, offset + 1)), before.height()));
    // Caret places at 40 and 48 on one row give a box from 40, 8 wide, whichever of them comes
    // first.
    if (after.top() == before.top() && after.left() != before.left()) // right to left too
        local = QRect(std::min(before.left(), after.left()), before.top(), std::abs(after.left() - before.left()),
                      before.height());
    return QRect(Edit()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

// Up and Down by the text's own lines.
class CLineKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the number pad carry this modifier and count as plain ones.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        auto* edit = static_cast<QPlainTextEdit*>(watched);
        const auto mode = modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        QTextCursor cursor = edit->textCursor();
        if (key->key() == Qt::Key_Down) {
            // With the lines "ab" and "cd" and the caret at 1, Down goes to 3, the start of "cd".
            // A second Down finds no next block and goes to 5, the end, so Shift+Down can select
            // the last line too.
            if (!cursor.movePosition(QTextCursor::NextBlock, mode))
                cursor.movePosition(QTextCursor::EndOfBlock, mode);
        } else {
            if (!cursor.movePosition(QTextCursor::PreviousBlock, mode))
                cursor.movePosition(QTextCursor::StartOfBlock, mode);
        }
        edit->setTextCursor(cursor);
        // Consumed here, or the editor would move the caret again by its wrapped rows.
        return true;
    }
};

} // namespace

void MakeReadByItsLines(QPlainTextEdit* edit)
{
    edit->installEventFilter(new CLineKeys(edit));
    CReaderFactory<CLineTextAccessible, QPlainTextEdit>::Add(edit);
}
