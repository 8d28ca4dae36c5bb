/*
 * Rates a birth date over a run of days. ReadBirthDate finds the sign, then for each day moves the
 * shared sky, computes the terms and stores the clamped ratings. The means are taken from those
 * clamped daily values, not from the raw sums.
 */
#include "Reading.h"

#include "SkyScene.h"
#include "ZodiacSigns.h"

#include <cmath>

int RatingOf(const SRatings& ratings, ERating which)
{
    switch (which) {
    case ERating::Luck: return ratings.luck;
    case ERating::Love: return ratings.love;
    case ERating::Money: return ratings.money;
    }
    return 0;
}

namespace {

void MoveToDay(CSkyScene& sky, const CCalendarDate& day)
{
    const double dayNumber = day.GetDayNumber();
    // The scene's date is NaN before its first move, and NaN differs from every number, so a fresh
    // scene is moved too.
    if (sky.GetDate() != dayNumber)
        sky.MoveBodies(dayNumber);
}

int Mean(long long sum, int count)
{
    // A sum of 151 over 2 days is 75.5 and gives 76.
    return static_cast<int>(std::lround(static_cast<double>(sum) / count));
}

} // namespace

SReading ReadBirthDate(CSkyScene& sky, const CCalendarDate& birth, const SPeriodDays& days)
{
    SReading reading;
    reading.birth = birth;
    int d = 0, m = 0, y = 0;
    birth.GetDayMonthYear(d, m, y);
    reading.sign = SignOfBirthDate(d, m, y);
    reading.constellation = sky.GetConstellations().GetAt(reading.sign)->GetName();
    for (int sign = 0; sign < kSignCount; ++sign)
        reading.signLongitudes[sign] = sky.GetConstellations().GetAt(sign)->GetAt(1);
    reading.days = days;

    // At least one day is rated, which also keeps the divisor in Mean above zero.
    const int count = days.count > 0 ? days.count : 1;
    long long sums[kRatingCount] = {};
    CCalendarDate day = days.first;
    reading.daily.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i, day.NextDay()) {
        // The move must come first, because the terms are read from the bodies' current positions.
        MoveToDay(sky, day);
        const SRatingTerms terms = ComputeRatingTerms(sky, reading.sign, birth, day);
        if (i == 0)
            reading.terms = terms;
        reading.daily.push_back(
            {terms.Rating(ERating::Luck), terms.Rating(ERating::Love), terms.Rating(ERating::Money)});
        for (int r = 0; r < kRatingCount; ++r)
            sums[r] += terms.Rating(static_cast<ERating>(r));
    }
    reading.ratings = {Mean(sums[0], count), Mean(sums[1], count), Mean(sums[2], count)};
    return reading;
}
