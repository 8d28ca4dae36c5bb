#pragma once

#include "RatingTerms.h"

// The reasons behind the ratings as data: the aspect that decided each
// body's factor and the names the machine output keys them by. Their words
// for a person are made in words/ (ReadingWords).

// The aspect that decided a body's factor, degrees: with a positive factor
// the multiple of 30 nearest the separation, otherwise the multiple of 45.
int DecidingAspect(const SBodyTerm& body);
// "conjunction" (0), "semi-sextile" (30), "semi-square" (45), "sextile"
// (60), "square" (90), "trine" (120), "sesquiquadrate" (135), "quincunx"
// (150), "opposition" (180); "" for anything else.
const char* AspectName(int degrees);

const char* BodyName(ERatedBody body); // "Sun", "Mercury", ...
