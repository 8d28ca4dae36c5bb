#pragma once

#include "RatingTerms.h"
#include "Reading.h"

#include <QString>

// The reasons behind the ratings in the reader's language, for the command
// line's --explain, the bars' tooltips and the window's Reading view. Each
// sentence is one translatable text with numbered placeholders; numbers
// carry the desktop's decimal mark.

// "50 base + 19 today - 30 birth + 5 Mercury + 8 Sun - 12 Jupiter = 40",
// ending ", shown as 0" (or 100) when the sum lies outside 0..100.
QString SumText(const SRatingTerms& terms, ERating rating);

// One sentence: how far the body stands from the centre of the sign's
// constellation, the aspect that decided its factor, and its term.
QString BodyText(const SRatingTerms& terms, ERatedBody body, int sign);

// The whole reading: each rating's sum, then each body's sentence.
QString ExplanationText(const SRatingTerms& terms, int sign);

// One rating of a reading, for its bar's tooltip and a screen reader: the
// day's sum; or, for several days, that the bar shows their mean, each day's
// rating, and the first day's sum.
QString RatingBreakdownText(const SReading& reading, ERating rating);
