/*
 * Checks the limits of the covered days, 1 January 1900 to 31 December 2099, and the rating
 * periods laid over them. A clock reading is first brought to a covered day, DaysOfPeriod then
 * turns a period and a starting day into a first day and a count, and IsWithinSky or ClippedToSky
 * deals with a period that runs past the end. Birth dates have a narrower range, starting in 1901.
 */
#include "SkyYears.h"
#include "RatingPeriod.h"

#include <gtest/gtest.h>

namespace {

// Plain numbers, so that a case can hold an impossible date such as 31 February just as written.
struct SYmd
{
    int day, month, year;
};

void ExpectDate(const CCalendarDate& date, SYmd expected)
{
    int d = 0, m = 0, y = 0;
    date.GetDayMonthYear(d, m, y);
    EXPECT_EQ(d, expected.day);
    EXPECT_EQ(m, expected.month);
    EXPECT_EQ(y, expected.year);
}

TEST(SkyYears, ClockTakenToTheNearestCoveredDay)
{
    // clang-format off
    const struct
    {
        const char* name;
        // When false, the clock fields don't count and the last covered day is expected, the same
        // as for a clock too far ahead.
        bool readable;
        SYmd clock, shown;
    } cases[] = {
        {"inside", true, {15, 6, 2003}, {15, 6, 2003}},
        {"first day", true, {1, 1, 1900}, {1, 1, 1900}},
        {"last day", true, {31, 12, 2099}, {31, 12, 2099}},
        {"day after", true, {1, 1, 2100}, {31, 12, 2099}},
        {"day before", true, {31, 12, 1899}, {1, 1, 1900}},
        {"far future", true, {1, 6, 2150}, {31, 12, 2099}},
        {"far past", true, {1, 6, 1850}, {1, 1, 1900}},
        {"year one million", true, {1, 1, 1000000}, {31, 12, 2099}},
        {"no clock", false, {0, 0, 0}, {31, 12, 2099}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDate(SkyDayOfClock(c.readable, c.clock.day, c.clock.month, c.clock.year), c.shown);
    }
}

TEST(SkyYears, WhatCountsAsASkyDate)
{
    // clang-format off
    const struct
    {
        // Being within the years is not enough: the date must also exist, so 29 February 1900 is
        // refused although 1900 is covered.
        SYmd date;
        bool inside;
    } cases[] = {
        {{1, 1, 1900}, true},   {{31, 12, 2099}, true},  {{29, 2, 2000}, true},  {{29, 2, 1900}, false},
        {{29, 2, 2003}, false}, {{31, 4, 2003}, false},  {{0, 5, 2003}, false},  {{1, 13, 2003}, false},
        {{1, 1, 2100}, false},  {{31, 12, 1899}, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(IsSkyDate(c.date.day, c.date.month, c.date.year), c.inside)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    // Birth years start a year after the first covered day, so 1 January 1900 is a sky date but no
    // birth date.
    EXPECT_EQ(kBirthYearRange.min, 1901);
    EXPECT_EQ(kBirthYearRange.max, 2099);
    EXPECT_EQ(LastSkyDay().GetDayNumber(), 36525);
    EXPECT_EQ(FirstSkyDay().GetDayNumber(), -36524);
}

// A birth date is rated only when it is a day of its month: the form, the
// command line and the stored settings all ask this.
TEST(SkyYears, WhatCountsAsABirthDate)
{
    // clang-format off
    const struct
    {
        const char* name;
        SYmd date;
        bool birth;
        // Checked apart from the birth answer: January 1900 still has 31 days though its year is
        // refused, and month 13 has 0, which leaves no valid day.
        int daysInMonth;
    } cases[] = {
        {"mid-year", {15, 6, 1980}, true, 30},
        {"31 February", {31, 2, 1980}, false, 29},
        {"30 February of a leap year", {30, 2, 1980}, false, 29},
        {"29 February of a leap year", {29, 2, 1980}, true, 29},
        {"29 February of a common year", {29, 2, 1981}, false, 28},
        {"29 February 2000", {29, 2, 2000}, true, 29},
        {"31 April", {31, 4, 2003}, false, 30},
        {"31 December", {31, 12, 2099}, true, 31},
        {"day 0", {0, 5, 2003}, false, 31},
        {"month 13", {1, 13, 2003}, false, 0},
        {"year 1900", {1, 1, 1900}, false, 31},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsBirthDate(c.date.day, c.date.month, c.date.year), c.birth);
        EXPECT_EQ(DaysInMonthOf(c.date.month, c.date.year), c.daysInMonth);
    }
}

// A week is seven days from the starting day, not a calendar week, and a month is what remains of
// it, the starting day included: 15 to 30 June is 16 days. From 27 February 2004 the week crosses
// the leap day and ends on 4 March.
TEST(RatingPeriod, DaysOfEachPeriod)
{
    // clang-format off
    const struct
    {
        const char* name;
        ERatingPeriod period;
        SYmd from, first, last;
        int count;
    } cases[] = {
        {"today", ERatingPeriod::Today, {15, 6, 2003}, {15, 6, 2003}, {15, 6, 2003}, 1},
        {"tomorrow", ERatingPeriod::Tomorrow, {15, 6, 2003}, {16, 6, 2003}, {16, 6, 2003}, 1},
        {"tomorrow across a year", ERatingPeriod::Tomorrow, {31, 12, 2003}, {1, 1, 2004}, {1, 1, 2004}, 1},
        {"week", ERatingPeriod::ThisWeek, {15, 6, 2003}, {15, 6, 2003}, {21, 6, 2003}, 7},
        {"week across a month", ERatingPeriod::ThisWeek, {27, 2, 2004}, {27, 2, 2004}, {4, 3, 2004}, 7},
        {"month", ERatingPeriod::ThisMonth, {15, 6, 2003}, {15, 6, 2003}, {30, 6, 2003}, 16},
        {"month on its last day", ERatingPeriod::ThisMonth, {31, 1, 2003}, {31, 1, 2003}, {31, 1, 2003}, 1},
        {"leap February", ERatingPeriod::ThisMonth, {1, 2, 2000}, {1, 2, 2000}, {29, 2, 2000}, 29},
        {"February 1900", ERatingPeriod::ThisMonth, {20, 2, 1900}, {20, 2, 1900}, {28, 2, 1900}, 9},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SPeriodDays days = DaysOfPeriod(c.period, CCalendarDate(c.from.day, c.from.month, c.from.year));
        EXPECT_EQ(days.count, c.count);
        ExpectDate(days.first, c.first);
        // The last day isn't stored with the expected count but worked out from the period, so
        // this also checks that first day and count agree.
        ExpectDate(LastDayOf(days), c.last);
    }
}

TEST(RatingPeriod, PeriodsAtTheEndOfTheSky)
{
    const CCalendarDate lastWeekStart(25, 12, 2099);
    const CCalendarDate lateWeekStart(27, 12, 2099);
    // A week from 25 December ends exactly on the 31st; one from the 27th would reach 2 January
    // 2100.
    EXPECT_TRUE(IsWithinSky(DaysOfPeriod(ERatingPeriod::ThisWeek, lastWeekStart)));
    EXPECT_FALSE(IsWithinSky(DaysOfPeriod(ERatingPeriod::ThisWeek, lateWeekStart)));
    EXPECT_FALSE(IsWithinSky(DaysOfPeriod(ERatingPeriod::Tomorrow, LastSkyDay())));
    // On the last covered day the rest of the month is that single day, so nothing runs over.
    EXPECT_TRUE(IsWithinSky(DaysOfPeriod(ERatingPeriod::ThisMonth, LastSkyDay())));

    const SPeriodDays clipped = ClippedToSky(DaysOfPeriod(ERatingPeriod::ThisWeek, lateWeekStart));
    // 27 to 31 December remain; the two days in 2100 are cut off.
    EXPECT_EQ(clipped.count, 5);
    ExpectDate(LastDayOf(clipped), {31, 12, 2099});
    const SPeriodDays tomorrow = ClippedToSky(DaysOfPeriod(ERatingPeriod::Tomorrow, LastSkyDay()));
    // Tomorrow lies wholly outside here, yet clipping doesn't leave an empty period: it gives the
    // last covered day, so a caller still has one day to rate.
    EXPECT_EQ(tomorrow.count, 1);
    ExpectDate(tomorrow.first, {31, 12, 2099});
}

TEST(RatingPeriod, CommandLineWords)
{
    for (ERatingPeriod period :
         {ERatingPeriod::Today, ERatingPeriod::Tomorrow, ERatingPeriod::ThisWeek, ERatingPeriod::ThisMonth}) {
        ERatingPeriod parsed = ERatingPeriod::Today;
        // Each name must read back as its own period, so PeriodName and PeriodFromName have to
        // change together.
        ASSERT_TRUE(PeriodFromName(PeriodName(period), parsed)) << PeriodName(period);
        EXPECT_EQ(parsed, period);
    }
    EXPECT_STREQ(PeriodName(ERatingPeriod::ThisWeek), "week");
    ERatingPeriod unused = ERatingPeriod::Today;
    // Words must match exactly: other case, plurals, longer phrases, numbers and an empty word are
    // refused.
    for (const char* word : {"", "Week", "weeks", "this week", "7"})
        EXPECT_FALSE(PeriodFromName(word, unused)) << word;
}

} // namespace
