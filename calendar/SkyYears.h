#pragma once

#include "CalendarDate.h"

// The years the sky covers, 1 January 1900 to 31 December 2099, where the
// day number counts true days (bar the two months before 1 March 1900), and
// what the birth-date fields accept. The window and the command line both
// take their limits from here.
constexpr int kFirstSkyYear = 1900;
constexpr int kLastSkyYear = 2099;

struct SFieldRange
{
    int min;
    int max;
};

// Each field's own range; a whole birth date is also a real day of its month
// (IsBirthDate), so 31 April is refused, not counted on as 1 May.
constexpr SFieldRange kBirthDayRange{1, 31};
constexpr SFieldRange kBirthMonthRange{1, 12};
constexpr SFieldRange kBirthYearRange{kFirstSkyYear + 1, kLastSkyYear};

CCalendarDate FirstSkyDay();
CCalendarDate LastSkyDay();

// Whether day, month, year is a real calendar date within the sky's years.
bool IsSkyDate(int day, int month, int year);

// Whether each field is within its range and the day within its month:
// what a birth date must be to be rated.
bool IsBirthDate(int day, int month, int year);

// How many days month (1..12) of year has: 28 to 31.
int DaysInMonthOf(int month, int year);

// The day that a reading of the computer's clock (a real calendar date) is
// rated and shown for: the date itself within the sky's years, else the
// nearest covered day. A clock that gave no date counts as the last.
CCalendarDate SkyDayOfClock(bool readable, int day, int month, int year);

// How many days from `from` (itself included) fit before the sky ends:
// 1 on 31 December 2099. Exact from 1 March 1900, where day numbers begin to
// count true days; before it, one more (no forecast reaches 2099 from there).
int DaysLeftInSky(const CCalendarDate& from);
