#include "LineTextAccessible.h"

#include "ReaderFactory.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Where the text is cut into pieces of the kind, from 0 to its length: its
// characters, the starts of its words, or its lines (each with its '\n').
std::vector<int> Cuts(const QString& text, QAccessible::TextBoundaryType type)
{
    std::vector<int> cuts{0};
    if (type == QAccessible::CharBoundary || type == QAccessible::WordBoundary) {
        const bool words = type == QAccessible::WordBoundary;
        QTextBoundaryFinder finder(words ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text);
        // A word runs on over the blanks after it, as readers step by words.
        while (finder.toNextBoundary() > 0 && finder.position() < text.size()) {
            if (!words || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
                cuts.push_back(static_cast<int>(finder.position()));
        }
    } else if (type != QAccessible::NoBoundary) {
        for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('\n'), at + 1))
            cuts.push_back(static_cast<int>(at + 1));
    }
    if (!text.isEmpty())
        cuts.push_back(static_cast<int>(text.size()));
    return cuts;
}

class CLineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CLineTextAccessible(QPlainTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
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
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        Edit()->setTextCursor(cursor);
    }

    // The words are one run without attributes of their own: a reader that
    // joins the runs to find each one's language finds all of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        const bool inside = offset >= 0 && offset < count;
        *startOffset = inside ? 0 : count;
        *endOffset = count;
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return Piece(offset, type, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        return Piece(offset, type, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        return Piece(offset, type, +1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor = Edit()->textCursor();
        cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
        Edit()->setTextCursor(cursor);
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        Edit()->setTextCursor(cursor);
    }

private:
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }

    std::pair<int, int> Clamped(int start, int end) const
    {
        const int count = characterCount();
        if (end < 0 || end > count)
            end = count;
        start = std::clamp(start, 0, end);
        return {start, end};
    }

    // The piece of the kind at the offset, or `step` pieces on; the end of
    // the text belongs to the last piece, where the caret stands after it.
    QString Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset, int* endOffset) const;
};

QString CLineTextAccessible::Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                                   int* endOffset) const
{
    const QString text = Edit()->toPlainText();
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > text.size())
        return {};
    const std::vector<int> cuts = Cuts(text, type);
    if (cuts.size() < 2) { // no text
        *startOffset = *endOffset = 0;
        return {};
    }
    const int last = static_cast<int>(cuts.size()) - 2;
    int piece = 0;
    while (piece < last && cuts[piece + 1] <= offset)
        ++piece;
    // A character is asked of the place itself: after the end there is none.
    if (type == QAccessible::CharBoundary && offset == text.size() && step == 0) {
        *startOffset = *endOffset = offset;
        return {};
    }
    if (type == QAccessible::CharBoundary && offset == text.size() && step < 0)
        piece = last + 1;
    piece += step;
    if (piece < 0 || piece > last) {
        *startOffset = *endOffset = step < 0 ? 0 : static_cast<int>(text.size());
        return {};
    }
    *startOffset = cuts[piece];
    *endOffset = cuts[piece + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

// Where the character is drawn, on the screen: between the caret's places
// before and after it on the same line, or the font's width for it where the
// line wraps after it.
QRect CLineTextAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(offset);
    const QRect before = Edit()->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    const QRect after = Edit()->cursorRect(cursor);
    QRect local(before.topLeft(),
                QSize(Edit()->fontMetrics().horizontalAdvance(text(offset, offset + 1)), before.height()));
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
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        auto* edit = static_cast<QPlainTextEdit*>(watched);
        const auto mode = modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        QTextCursor cursor = edit->textCursor();
        if (key->key() == Qt::Key_Down) {
            if (!cursor.movePosition(QTextCursor::NextBlock, mode))
                cursor.movePosition(QTextCursor::EndOfBlock, mode);
        } else {
            if (!cursor.movePosition(QTextCursor::PreviousBlock, mode))
                cursor.movePosition(QTextCursor::StartOfBlock, mode);
        }
        edit->setTextCursor(cursor);
        return true;
    }
};

} // namespace

void MakeReadByItsLines(QPlainTextEdit* edit)
{
    edit->installEventFilter(new CLineKeys(edit));
    CReaderFactory<CLineTextAccessible, QPlainTextEdit>::Add(edit);
}
