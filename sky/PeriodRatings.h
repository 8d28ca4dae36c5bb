#pragma once

#include "DailyRatings.h"
#include "RatingPeriod.h"

// The ratings of a period: each the mean of its days' ratings, rounded half
// away from zero. Moves the scene's bodies through the days and leaves them
// at the last one.
SRatings RatePeriod(CSkyScene& scene, int sign, const CCalendarDate& birth, const SPeriodDays& days);
