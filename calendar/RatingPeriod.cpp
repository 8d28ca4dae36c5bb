/*
 * Turns a period and a start day into a run of consecutive days, held as first day and count, and
 * checks or trims that run against the sky's years. DaysOfPeriod applies no limit itself, so its
 * result may run past the last sky day until ClippedToSky cuts it. One table serves the period
 * names in both directions.
 */
#include "RatingPeriod.h"

#include "SkyYears.h"

namespace {

constexpr int kWeekDays = 7;

struct SPeriodName
{
    ERatingPeriod period;
    const char* name;
};

// clang-format off
constexpr SPeriodName kNames[] = {
    {ERatingPeriod::Today, "today"},
    {ERatingPeriod::Tomorrow, "tomorrow"},
    {ERatingPeriod::ThisWeek, "week"},
    {ERatingPeriod::ThisMonth, "month"},
};
// clang-format on

} // namespace

SPeriodDays DaysOfPeriod(ERatingPeriod period, const CCalendarDate& from)
{
    SPeriodDays days{from, 1};
    int day = 0, month = 0, year = 0;
    from.GetDayMonthYear(day, month, year);
    switch (period) {
    case ERatingPeriod::Today: break;
    case ERatingPeriod::Tomorrow: days.first.NextDay(); break;
    case ERatingPeriod::ThisWeek: days.count = kWeekDays; break;
    // The start day counts too: from 15 June, 30 - 15 + 1 = 16 days.
    case ERatingPeriod::ThisMonth: days.count = from.DaysInMonth(month) - day + 1; break;
    }
    return days;
}

CCalendarDate LastDayOf(const SPeriodDays& days)
{
    CCalendarDate last = days.first;
    for (int i = 1; i < days.count; ++i)
        last.NextDay();
    return last;
}

bool IsWithinSky(const SPeriodDays& days)
{
    int day = 0, month = 0, year = 0;
    days.first.GetDayMonthYear(day, month, year);
    if (!IsSkyDate(day, month, year))
        return false;
    // The sky's years have no gaps, so testing both ends covers the days between.
    LastDayOf(days).GetDayMonthYear(day, month, year);
    return IsSkyDate(day, month, year);
}

SPeriodDays ClippedToSky(const SPeriodDays& days)
{
    const int lastSky = LastSkyDay().GetDayNumber();
    const int first = days.first.GetDayNumber();
    if (first > lastSky)
        return {LastSkyDay(), 1};
    const int lastWanted = first + days.count - 1;
    // Seven days from 30 December 2099 would end on 5 January 2100, so the count becomes 2.
    return {days.first, lastWanted > lastSky ? lastSky - first + 1 : days.count};
}

const char* PeriodName(ERatingPeriod period)
{
    for (const SPeriodName& entry : kNames) {
        if (entry.period == period)
            return entry.name;
    }
    return "";
}

bool PeriodFromName(std::string_view name, ERatingPeriod& period)
{
    for (const SPeriodName& entry : kNames) {
        if (name == entry.name) {
            period = entry.period;
            return true;
        }
    }
    // An unknown name leaves period as the caller set it.
    return false;
}
