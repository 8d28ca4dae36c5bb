#pragma once

#include "CalendarDate.h"
#include "RatingTerms.h"

class CSkyScene;

// Luck, Love and Money, each 0..100.
struct SRatings
{
    int luck = 0;
    int love = 0;
    int money = 0;
};

// The ratings of one day: the sign's constellation against the bodies on
// that day. Moves the scene's bodies to the day and leaves them there. This
// is the one per-day rating that the window, the command line, periods and
// forecasts all use.
SRatings RateDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day);

// The same day's ratings taken apart into their terms: what RateDay sums and
// limits. Moves the scene's bodies to the day and leaves them there.
SRatingTerms ExplainDay(CSkyScene& scene, int sign, const CCalendarDate& birth, const CCalendarDate& day);
