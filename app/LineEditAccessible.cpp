#include "LineEditAccessible.h"

#include "ReaderFactory.h"
#include "ReaderOverrides.h"
#include "TextPieces.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace {

// Qt's line edit keeps this many pixels between its frame and its text.
constexpr int kTextMargin = 2;

class CLineEditAccessible : public QAccessibleWidget,
                            public CTextPiecesInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit CLineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            SetTextAsTyped(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // Text -------------------------------------------------------------------
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QString text(int startOffset, int endOffset) const override
    {
        const auto [start, end] = Clamped(startOffset, endOffset);
        return Shown().mid(start, end - start);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        const auto [start, end] = Clamped(startOffset, endOffset);
        Edit()->setSelection(start, end - start);
    }

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { Edit()->setCursorPosition(endIndex); }

    // Editable text, as Qt's own field takes it: the whole text is set anew.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const auto [start, end] = Clamped(startOffset, endOffset);
        SetTextAsTyped(Edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // Text a reader or another program sets counts as typed: a form keeps
    // it, as it keeps what the user typed, until it is read.
    void SetTextAsTyped(const QString& text)
    {
        Edit()->setText(text);
        Edit()->setModified(true);
    }

    QString Shown() const { return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText(); }

    QString Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                  int* endOffset) const override
    {
        return TextPiece(Shown(), type, offset, step, startOffset, endOffset);
    }
};

// Where the character is drawn, on the screen: the text lies in the frame's
// contents, placed by the field's alignment (a field wider than its text
// does not scroll).
QRect CLineEditAccessible::characterRect(int offset) const
{
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(Edit());
    QRect contents = Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
    contents = contents.marginsRemoved(Edit()->textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
    const QFontMetrics metrics(Edit()->font());
    const int width = metrics.horizontalAdvance(shown);
    const Qt::Alignment alignment = QStyle::visualAlignment(Edit()->layoutDirection(), Edit()->alignment());
    int left = contents.left();
    if (alignment & Qt::AlignRight)
        left = contents.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = contents.left() + (contents.width() - width) / 2;
    const int before = metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left + before, contents.top() + (contents.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

// Qt's field selects its text as Tab enters it and unselects it as the
// focus leaves it, and tells a reader so before the focus has moved: a
// reader then says "Text unselected." for the field left, and the selected
// text of the field entered before its name. The focus itself tells the
// selection the field has, so the selection's and the caret's own news
// during a field's change of focus stay unsent.
class CQuietFocusChange : public QObject
{
public:
    static CQuietFocusChange& Instance()
    {
        static CQuietFocusChange filter;
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !QAccessible::isActive()
            || m_changing)
            return false;
        m_changing = true;
        {
            const CQuietReaderNews quiet([watched](const QAccessibleEvent& news) {
                return news.object() == watched
                       && (news.type() == QAccessible::TextSelectionChanged
                           || news.type() == QAccessible::TextCaretMoved);
            });
            watched->event(event);
        }
        m_changing = false;
        return true;
    }

private:
    bool m_changing = false;
};

} // namespace

void MakeFieldReadable(QLineEdit* edit)
{
    CReaderFactory<CLineEditAccessible, QLineEdit>::Add(edit);
    edit->installEventFilter(&CQuietFocusChange::Instance());
}
