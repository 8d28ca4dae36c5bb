#pragma once

#include "CalendarDate.h"
#include "RatingPeriod.h"
#include "RatingTerms.h"
#include "ZodiacSigns.h"

#include <string>
#include <vector>

class CSkyScene;

// Luck, Love and Money, each 0..100.
struct SRatings
{
    int luck = 0;
    int love = 0;
    int money = 0;
};

int RatingOf(const SRatings& ratings, ERating which);

// What a birth date reads for a day or a period: its sign, the ratings, and
// the terms they come from. Data only: RatingExplanation puts it in words.
struct SReading
{
    CCalendarDate birth;
    int sign = 0; // of the birth date, 0..11
    std::string constellation; // the sign's, "Gemini"
    SPeriodDays days; // the days rated
    SRatings ratings; // the day's, or each the mean of the days', rounded half away from zero
    std::vector<SRatings> daily; // each day's, in order: what the mean is of
    SRatingTerms terms; // of the first day (the only one unless a week or a month is rated)
    // The centre of each sign's constellation, ecliptic longitude in degrees
    // as the catalogue stores it, by sign index: where a picture of the
    // reading puts the other signs.
    double signLongitudes[kSignCount] = {};
};

// A picture of a reading (its wheel) when no size is asked for, logical
// pixels a side: the Reading window's wheel as it opens and the command
// line's picture. Its lettering and margins are sized for it and scale with
// any other size.
constexpr int kDefaultWheelSide = 480;

// The reading of a birth date: what the window's bars, the Reading view, the
// command line and the forecast all show. `sky` is a populated scene kept
// for rating alone (never a view's): its bodies are moved through the days
// and left at the last one, and record no trail. They move only when the day
// changes, so many birth dates read against one sky move them once.
SReading ReadBirthDate(CSkyScene& sky, const CCalendarDate& birth, const SPeriodDays& days);
