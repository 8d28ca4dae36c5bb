#pragma once

#include "CalendarDate.h"

class CSkyScene;

// The parts each rating is the sum of, before it is limited to 0..100:
//   Luck  = 50 + today + birth + Mercury + Sun + Jupiter
//   Love  = 50 + today + birth + Mercury + Venus
//   Money = 50 + today + birth + Mercury + Mars
enum class ERating { Luck, Love, Money };
constexpr int kRatingCount = 3;
constexpr int kRatingBase = 50;

const char* RatingName(ERating rating); // "Luck", "Love", "Money"

// In the order of the scene's bodies 1..5 (EARTH takes no part).
enum class ERatedBody { Sun, Mercury, Venus, Mars, Jupiter };
constexpr int kRatedBodyCount = 5;

// One body against the centre of the sign's constellation. Longitudes and
// latitudes are those of the body's heliocentric position (the Sun, at the
// origin, reads as 0, 0), degrees.
struct SBodyTerm
{
    double longitude = 0.0;
    double latitude = 0.0;
    double separation = 0.0; // in longitude from the centre, folded into 0..180
    double factor = 0.0; // AspectFactor, -1..1
    double latitudeRatio = 0.0; // LatitudeRatio, -1..1; the Sun has none (0)
    int term = 0; // trunc(25 * (latitudeRatio + factor)), -50..50
};

struct SRatingTerms
{
    double centreLongitude = 0.0; // of the sign's constellation, degrees
    double centreLatitude = 0.0;
    SBodyTerm bodies[kRatedBodyCount];
    int today[kRatingCount] = {}; // from the product of today's day, month and year
    int birth[kRatingCount] = {}; // from the birth date's product

    const SBodyTerm& Body(ERatedBody body) const { return bodies[static_cast<int>(body)]; }
    // Whether the body's term enters the rating.
    static bool Enters(ERatedBody body, ERating rating);
    // The unclamped total, and the rating it gives.
    int Sum(ERating rating) const;
    int Rating(ERating rating) const;
};

// The terms for the sign's constellation and the bodies as they stand (the
// scene populated and set to today).
SRatingTerms ComputeRatingTerms(const CSkyScene& scene, int sign, const CCalendarDate& birth,
                                const CCalendarDate& today);
