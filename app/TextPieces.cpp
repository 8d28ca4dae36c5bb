/*
 * Cuts a text into characters, words, sentences or lines and gives a screen reader the piece at an
 * offset or a step away from it. Each request builds the list of cuts afresh, finds the piece
 * holding the offset, moves by the step and reports the range between two neighbouring cuts.
 * Offsets are QString positions, so a character of several code units spans more than one.
 */
#include "TextPieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

#include <vector>

namespace {

// The offsets that cut the text into pieces of the kind, from 0 to its
// length.
std::vector<int> Cuts(const QString& text, QAccessible::TextBoundaryType type, bool sentencesAreLines)
{
    std::vector<int> cuts{0};
    const bool lines = type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
                       || (type == QAccessible::SentenceBoundary && sentencesAreLines);
    if (lines) {
        // A '\n' that ends the text opens no further line: "ab\ncd\n" is cut at 0, 3 and 6.
        for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('\n'), at + 1))
            cuts.push_back(static_cast<int>(at + 1));
    } else if (type != QAccessible::NoBoundary) {
        const auto finderType = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                                : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                    : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(finderType, text);
        // The word finder stops at the ends of words too; keeping only the starts leaves the
        // blanks with the word before, so "one two" is cut at 0, 4 and 7. The text's end is left
        // to the line below the loop, or it would be listed twice.
        while (finder.toNextBoundary() > 0 && finder.position() < text.size()) {
            if (finderType != QTextBoundaryFinder::Word
                || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
                cuts.push_back(static_cast<int>(finder.position()));
        }
    }
    if (!text.isEmpty())
        cuts.push_back(static_cast<int>(text.size()));
    return cuts;
}

} // namespace

QString TextPiece(const QString& text, QAccessible::TextBoundaryType type, int offset, int step, int* startOffset,
                  int* endOffset, bool sentencesAreLines)
{
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > text.size())
        return {};
    const std::vector<int> cuts = Cuts(text, type, sentencesAreLines);
    if (cuts.size() < 2) { // no text
        *startOffset = *endOffset = 0;
        return {};
    }
    const int last = static_cast<int>(cuts.size()) - 2;
    int piece = 0;
    // An offset on a cut belongs to the piece that begins there; the bound keeps the text's end in
    // the last piece.
    while (piece < last && cuts[piece + 1] <= offset)
        ++piece;
    // A character is asked of the place itself: after the end there is none.
    if (type == QAccessible::CharBoundary && offset == text.size() && step == 0) {
        *startOffset = *endOffset = offset;
        return {};
    }
    // Counted from one past the last character, so a step of -1 from the end of "abc" gives "c",
    // not "b".
    if (type == QAccessible::CharBoundary && offset == text.size() && step < 0)
        piece = last + 1;
    piece += step;
    // Stepping off either edge gives an empty range at that edge.
    if (piece < 0 || piece > last) {
        *startOffset = *endOffset = step < 0 ? 0 : static_cast<int>(text.size());
        return {};
    }
    *startOffset = cuts[piece];
    *endOffset = cuts[piece + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

QString CTextPiecesInterface::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    const bool inside = offset >= 0 && offset < count;
    *startOffset = inside ? 0 : count;
    *endOffset = count;
    return {};
}

std::pair<int, int> CTextPiecesInterface::Clamped(int start, int end) const
{
    const int count = characterCount();
    if (end < 0 || end > count)
        end = count;
    // The end is settled first because it is the upper bound here: with 10 characters, 12 to -1
    // becomes 10 to 10.
    start = std::clamp(start, 0, end);
    return {start, end};
}
