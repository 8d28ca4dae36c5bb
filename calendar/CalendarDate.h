#pragma once

#include <cstdint>

// The serial day number of any day, month and year, without overflow.
std::int64_t DayNumberOf(int day, int month, int year);

// A Gregorian date as day, month, year, beside a serial day number that the
// sky model uses as its time argument: 1 January 2000 is day 1, 31 December
// 1999 is day 0 (2000 January 0.0), 31 December 2099 is 36525.
//
// The class does not validate: day 0, day 45 of January or month 13 are kept
// as given and counted on by the same rule (day 45 of January 2003 has the
// day number of 14 February 2003).
class CCalendarDate
{
public:
    CCalendarDate();
    CCalendarDate(int day, int month, int year);

    void Set(int day, int month, int year);
    void GetDayMonthYear(int& day, int& month, int& year) const;

    int GetDayNumber() const;
    // Stores a day number alone; day, month and year keep their old values.
    // Such an object only serves as the holder of a day number (an end mark).
    void SetDayNumber(int dayNumber);

    bool IsLeapYear() const;
    int DaysInMonth(int month) const;

    void NextDay();
    // Goes back n months, 0 <= n <= 12; a day past the new month's end becomes
    // its last day.
    void SubtractMonths(int n);

private:
    void UpdateDayNumber();

    int m_day;
    int m_month;
    int m_year;
    int m_dayNumber;
};
