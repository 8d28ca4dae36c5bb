#pragma once

#include "CalendarDate.h"

#include <string_view>

// Which sky the ratings read, from a start day (today in the window, --on
// on the command line): that day; the next day; the seven days from it; or
// the days from it to the last day of its month. A period of several days is
// rated as the mean of its days' ratings.
enum class ERatingPeriod { Today, Tomorrow, ThisWeek, ThisMonth };

struct SPeriodDays
{
    CCalendarDate first;
    int count = 1; // consecutive days from first
};

SPeriodDays DaysOfPeriod(ERatingPeriod period, const CCalendarDate& from);

// The period's last day.
CCalendarDate LastDayOf(const SPeriodDays& days);

// Whether every day of the period lies within the sky's years.
bool IsWithinSky(const SPeriodDays& days);

// The period cut at 31 December 2099; one that starts after it becomes that
// day alone.
SPeriodDays ClippedToSky(const SPeriodDays& days);

// "today", "tomorrow", "week", "month": the command line's words.
const char* PeriodName(ERatingPeriod period);
bool PeriodFromName(std::string_view name, ERatingPeriod& period);
