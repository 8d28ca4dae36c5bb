/*
 * Holds the limits of the sky's dates and tests dates or fits them to those limits. Both checks
 * test the month's range before calling DaysInMonthOf, which builds a date from it.
 */
#include "SkyYears.h"

#include <tuple>

CCalendarDate FirstSkyDay()
{
    return CCalendarDate(1, 1, kFirstSkyYear);
}

CCalendarDate LastSkyDay()
{
    return CCalendarDate(31, 12, kLastSkyYear);
}

bool IsSkyDate(int day, int month, int year)
{
    if (year < kFirstSkyYear || year > kLastSkyYear || month < 1 || month > 12 || day < 1)
        return false;
    return day <= DaysInMonthOf(month, year);
}

bool IsBirthDate(int day, int month, int year)
{
    const auto within = [](int value, SFieldRange range) { return value >= range.min && value <= range.max; };
    // Years start at 1901 here, so a day in 1900 can be a sky date but not a birth date.
    return within(day, kBirthDayRange) && within(month, kBirthMonthRange) && within(year, kBirthYearRange)
           && day <= DaysInMonthOf(month, year);
}

int DaysInMonthOf(int month, int year)
{
    // Day 1 exists in every month, so the temporary date is a real one.
    return CCalendarDate(1, month, year).DaysInMonth(month);
}

// Compared as (year, month, day): day numbers are not true counts outside
// the sky's years, and far years would overflow them.
CCalendarDate SkyDayOfClock(bool readable, int day, int month, int year)
{
    if (!readable || std::tie(year, month, day) > std::make_tuple(kLastSkyYear, 12, 31))
        return LastSkyDay();
    // The year alone decides, as the sky starts on 1 January.
    if (year < kFirstSkyYear)
        return FirstSkyDay();
    return CCalendarDate(day, month, year);
}

int DaysLeftInSky(const CCalendarDate& from)
{
    return LastSkyDay().GetDayNumber() - from.GetDayNumber() + 1;
}
