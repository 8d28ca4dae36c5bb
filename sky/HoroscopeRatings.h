#pragma once

// The pieces of the Luck, Love and Money ratings (put together by
// ComputeRatingTerms, read for a birth date by ReadBirthDate). Angles in
// degrees.

// +1..0 for a separation near a multiple of 30 degrees that is not also near
// a multiple of 45; -1..0 near a multiple of 45 (0, 90 and 180 included).
double AspectFactor(double difference);

// The two latitudes as a ratio within -1..1 (the larger one divides); a body
// latitude of exactly 0 divides as 0.00001.
double LatitudeRatio(double constellationLatitude, double bodyLatitude);

// Limits a rating to 0..100.
void ClampRating(int& value);

// -(day * month * year) and day * month * year with the 32-bit two's
// complement wrap that the rating terms were defined with, free of signed
// overflow for any ints.
int NegatedDateProduct(int day, int month, int year);
int DateProduct(int day, int month, int year);
