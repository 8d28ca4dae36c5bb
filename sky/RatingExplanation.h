#pragma once

#include "RatingTerms.h"

#include <string>

// The reasons behind the ratings, in plain words, for the command line's
// --explain, the bars' tooltips and the window's Reading view.

// The aspect that decided a body's factor, degrees: with a positive factor
// the multiple of 30 nearest the separation, otherwise the multiple of 45.
int DecidingAspect(const SBodyTerm& body);
// "conjunction" (0), "semi-sextile" (30), "semi-square" (45), "sextile"
// (60), "square" (90), "trine" (120), "sesquiquadrate" (135), "quincunx"
// (150), "opposition" (180); "" for anything else.
const char* AspectName(int degrees);

const char* BodyName(ERatedBody body);  // "Sun", "Mercury", ...

// "50 base + 19 today - 30 birth + 5 Mercury + 8 Sun - 12 Jupiter = 40",
// ending ", shown as 0" (or 100) when the sum lies outside 0..100.
std::string SumText(const SRatingTerms& terms, ERating rating);

// One sentence: how far the body stands from the centre of the sign's
// constellation, the aspect that decided its factor, and its term.
std::string BodyText(const SRatingTerms& terms, ERatedBody body, const std::string& constellation);

// The whole reading: each rating's sum, then each body's sentence.
std::string ExplanationText(const SRatingTerms& terms, const std::string& constellation);

// The words of the texts above pass through `lookup` (the layers above give
// it Qt's catalogue, context "RatingExplanation"); without one they are
// English. The names above (AspectName, RatingName, BodyName) are keys of
// the JSON and never pass through it.
using ReadingTextLookup = std::string (*)(const char* text);
void SetReadingTextLookup(ReadingTextLookup lookup);
