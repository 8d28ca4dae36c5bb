#pragma once

#include <QAccessible>
#include <QString>

#include <utility>

// The piece of a text a screen reader asks for: the character, word,
// sentence or line at an offset, or `step` pieces before (-1) or after (+1)
// it, with its start and end offsets. A word runs on over the blanks after
// it, as readers step by words; a line ends after its '\n'; the end of the
// text belongs to the last piece, where the caret stands after it. With
// `sentencesAreLines` a sentence is a line: for words whose lines are each
// one, where a sentence finder would cut one at every abbreviating stop
// ("18. Dezember").
QString TextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset, int step, int* startOffset,
                  int* endOffset, bool sentencesAreLines = false);

// A text interface whose pieces come from TextPiece over the whole text, as
// one run without attributes of its own (a reader that joins the runs to
// find each one's language finds all of it). The widget's interface gives
// its text through Piece.
class CTextPiecesInterface : public QAccessibleTextInterface
{
public:
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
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

protected:
    // TextPiece over the widget's text.
    virtual QString Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                          int* endOffset) const = 0;
    // A reader's range within the text: an end past it (or -1) is its end.
    std::pair<int, int> Clamped(int start, int end) const;
};
