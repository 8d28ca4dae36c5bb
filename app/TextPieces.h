#pragma once

#include <QAccessible>
#include <QString>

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
