#pragma once

#include "RatingTerms.h"
#include "Reading.h"

#include <QString>

// The ratings and the reasons behind them in the reader's language, for the
// command line's --explain, the bars' tooltips and what a reader hears of
// them, and the window's Reading view. Each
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

// The whole reading, for the Reading view: the birth date, its sign, the
// days rated and the three ratings in one sentence, then how the first
// day's came about.
QString ReadingText(const SReading& reading);

// The sign, the days rated and the three ratings the bars show, in one
// sentence, for a screen reader once the bars settle.
QString RatingsNoticeText(int sign, const SPeriodDays& days, const SRatings& shown);
