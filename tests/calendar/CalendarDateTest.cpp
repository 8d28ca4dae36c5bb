/*
 * Checks CCalendarDate, which keeps a day, month and year next to a day number counting 1 January
 * 2000 as 1. The number comes from a rule that treats every fourth year as a leap year, while
 * month lengths and NextDay follow the real calendar, so the two disagree around February 1900.
 * The tests pin both sides of that, the carrying of fields past their range, and the limits of
 * int.
 */
#include "CalendarDate.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

void ExpectDate(const CCalendarDate& date, int day, int month, int year, int dayNumber)
{
    int d = 0, m = 0, y = 0;
    date.GetDayMonthYear(d, m, y);
    EXPECT_EQ(d, day);
    EXPECT_EQ(m, month);
    EXPECT_EQ(y, year);
    EXPECT_EQ(date.GetDayNumber(), dayNumber);
}

struct DayNumberCase
{
    const char* name;
    int day, month, year;
    int expected;
};

// Fields past their range carry over: day 45 of January counts as 14 February, and month 13 as
// January of the next year. From the first of 1900 to the first of 1901 the number grows by 366,
// because the rule gives 1900 a leap day.
TEST(CalendarDate, DayNumbers)
{
    // clang-format off
    const DayNumberCase cases[] = {
        {"epoch", 1, 1, 2000, 1},
        {"day zero", 31, 12, 1999, 0},
        {"leap day 2000", 29, 2, 2000, 60},
        {"after leap day", 1, 3, 2000, 61},
        {"last modelled day", 31, 12, 2099, 36525},
        {"first of 2100", 1, 1, 2100, 36526},
        {"first of 1900", 1, 1, 1900, -36524},
        {"first of 1901", 1, 1, 1901, -36158},
        {"day 45 of January", 45, 1, 2003, CCalendarDate(14, 2, 2003).GetDayNumber()},
        {"month 13", 1, 13, 2003, CCalendarDate(1, 1, 2004).GetDayNumber()},
        {"birth 15 June 1980", 15, 6, 1980, -7138},
    };
    // clang-format on
    for (const DayNumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CCalendarDate(c.day, c.month, c.year).GetDayNumber(), c.expected);
    }
    EXPECT_EQ(CCalendarDate().GetDayNumber(), 1);
}

// Only a birth field that failed its range check can carry such values; they
// must neither overflow nor crash.
TEST(CalendarDate, ExtremeFieldValuesAreWideAndSaturate)
{
    // Four years are 1461 days and the next day is one more, even at the ends
    // of the int range.
    EXPECT_EQ(DayNumberOf(1, 1, INT_MAX) - DayNumberOf(1, 1, INT_MAX - 4), 1461);
    // DayNumberOf must return a type wider than int, since these day numbers lie far outside int;
    // the constructor then limits the number to the int range. Year 5000000 gives about 1.8
    // billion, which still fits and so stays exact.
    EXPECT_EQ(DayNumberOf(1, 1, INT_MIN + 4) - DayNumberOf(1, 1, INT_MIN), 1461);
    EXPECT_EQ(DayNumberOf(INT_MAX, 1, 2000) - DayNumberOf(INT_MAX - 1, 1, 2000), 1);
    EXPECT_EQ(CCalendarDate(1, 1, INT_MAX).GetDayNumber(), INT_MAX);
    EXPECT_EQ(CCalendarDate(1, 1, INT_MIN).GetDayNumber(), INT_MIN);
    EXPECT_EQ(CCalendarDate(1, 1, 5000000).GetDayNumber(), DayNumberOf(1, 1, 5000000));
}

struct NextDayCase
{
    const char* name;
    CCalendarDate from;
    int day, month, year;
};

TEST(CalendarDate, NextDay)
{
    // clang-format off
    const NextDayCase cases[] = {
        {"into leap day", {28, 2, 2000}, 29, 2, 2000},
        {"over February", {28, 2, 2003}, 1, 3, 2003},
        {"into 2100", {31, 12, 2099}, 1, 1, 2100},
        {"no 29 February 1900", {28, 2, 1900}, 1, 3, 1900},
        {"end of a 30-day month", {30, 4, 2003}, 1, 5, 2003},
    };
    // clang-format on
    for (const NextDayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalendarDate date = c.from;
        date.NextDay();
        // The number after the step must equal that of a date built afresh, so stepping and
        // constructing can't drift apart.
        ExpectDate(date, c.day, c.month, c.year, CCalendarDate(c.day, c.month, c.year).GetDayNumber());
    }
}

// The day-number rule has no century correction: 1900's missing leap day is
// the only step other than one within 1900..2099.
TEST(CalendarDate, EveryStepFrom1900To2099IsOneDayExceptMarch1900)
{
    CCalendarDate date(1, 1, 1900);
    // The loop ends once the date reaches 31 December 2099, whose number is 36525.
    while (date.GetDayNumber() < 36525) {
        const int before = date.GetDayNumber();
        int d, m, y;
        date.GetDayMonthYear(d, m, y);
        date.NextDay();
        const int step = date.GetDayNumber() - before;
        if (d == 28 && m == 2 && y == 1900)
            ASSERT_EQ(step, 2);
        else
            ASSERT_EQ(step, 1) << d << "." << m << "." << y;
    }
    // 1 March 1900 has the number -36464, so -36465 belongs to no real day; that is the step of 2
    // above.
    EXPECT_EQ(CCalendarDate(28, 2, 1900).GetDayNumber(), -36466);
}

struct SubtractCase
{
    const char* name;
    CCalendarDate from;
    int months;
    int day, month, year;
};

// The day is cut to the length of the target month only, not to those passed on the way: 31 May
// less 4 months is 31 January, though April and February are shorter. 30 June 2003 less 4 months
// becomes 28 February.
TEST(CalendarDate, SubtractMonths)
{
    // clang-format off
    const SubtractCase cases[] = {
        {"30 June 2003 to short February", {30, 6, 2003}, 4, 28, 2, 2003},
        {"30 June 2004 to leap February", {30, 6, 2004}, 4, 29, 2, 2004},
        {"over the year", {15, 2, 2003}, 4, 15, 10, 2002},
        {"31 May to 31 January", {31, 5, 2003}, 4, 31, 1, 2003},
        {"31 July to 31 March", {31, 7, 2003}, 4, 31, 3, 2003},
        {"a whole year", {10, 5, 2003}, 12, 10, 5, 2002},
        {"none", {10, 5, 2003}, 0, 10, 5, 2003},
    };
    // clang-format on
    for (const SubtractCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCalendarDate date = c.from;
        date.SubtractMonths(c.months);
        ExpectDate(date, c.day, c.month, c.year, CCalendarDate(c.day, c.month, c.year).GetDayNumber());
    }
}

TEST(CalendarDate, MonthLengthsAndLeapYears)
{
    const CCalendarDate y2003(1, 1, 2003);
    // Months 0 and 13 have no days, so a day checked against the length of a bad month fails by
    // itself.
    const int lengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    for (int m = 0; m <= 13; ++m)
        EXPECT_EQ(y2003.DaysInMonth(m), lengths[m]) << "month " << m;
    EXPECT_EQ(CCalendarDate(1, 1, 2000).DaysInMonth(2), 29);
    EXPECT_FALSE(CCalendarDate(1, 1, 1900).IsLeapYear());
    EXPECT_FALSE(CCalendarDate(1, 1, 2100).IsLeapYear());
    EXPECT_TRUE(CCalendarDate(1, 1, 2004).IsLeapYear());
}

TEST(CalendarDate, SetDayNumberKeepsTheDate)
{
    CCalendarDate date(5, 5, 2003);
    // Only the number changes here; the day, month and year stay at 5 May 2003, so afterwards the
    // two no longer describe the same day.
    date.SetDayNumber(36525);
    ExpectDate(date, 5, 5, 2003, 36525);
}

} // namespace
