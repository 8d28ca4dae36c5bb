#include "CalendarDate.h"

#include <cstdint>
#include <limits>

// The day-number rule of the low-precision planetary elements (Paul Schlyter,
// "How to compute planetary positions"): exact from 1 March 1900 to
// 28 February 2100, since it has no century correction. Divisions truncate
// toward zero, and 7 multiplies before 4 divides, 275 before 9.
// Worked in 64 bits: any three ints give the rule's exact result.
std::int64_t DayNumberOf(int day, int month, int year)
{
    const std::int64_t d = day;
    const std::int64_t m = month;
    const std::int64_t y = year;
    return 367 * y - (7 * (y + (m + 9) / 12)) / 4 + (275 * m) / 9 + d - 730530;
}

CCalendarDate::CCalendarDate()
    : CCalendarDate(1, 1, 2000)
{
}

CCalendarDate::CCalendarDate(int day, int month, int year)
{
    Set(day, month, year);
}

void CCalendarDate::Set(int day, int month, int year)
{
    m_day = day;
    m_month = month;
    m_year = year;
    UpdateDayNumber();
}

void CCalendarDate::GetDayMonthYear(int& day, int& month, int& year) const
{
    day = m_day;
    month = m_month;
    year = m_year;
}

int CCalendarDate::GetDayNumber() const
{
    return m_dayNumber;
}

void CCalendarDate::SetDayNumber(int dayNumber)
{
    m_dayNumber = dayNumber;
}

bool CCalendarDate::IsLeapYear() const
{
    return m_year % 4 == 0 && (m_year % 100 != 0 || m_year % 400 == 0);
}

int CCalendarDate::DaysInMonth(int month) const
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsLeapYear() ? 29 : 28;
    default: return 0;
    }
}

void CCalendarDate::NextDay()
{
    ++m_day;
    if (m_day > DaysInMonth(m_month)) {
        m_day = 1;
        ++m_month;
    }
    if (m_month > 12) {
        m_month = 1;
        ++m_year;
    }
    UpdateDayNumber();
}

void CCalendarDate::SubtractMonths(int n)
{
    m_month -= n;
    if (m_month < 1) {
        --m_year;
        m_month += 12;
    }
    if (m_day > DaysInMonth(m_month))
        m_day = DaysInMonth(m_month);
    UpdateDayNumber();
}

void CCalendarDate::UpdateDayNumber()
{
    // A date far outside the model's years (only a birth field that failed
    // its range check can carry one) saturates rather than wraps.
    const std::int64_t n = DayNumberOf(m_day, m_month, m_year);
    if (n > std::numeric_limits<int>::max())
        m_dayNumber = std::numeric_limits<int>::max();
    else if (n < std::numeric_limits<int>::min())
        m_dayNumber = std::numeric_limits<int>::min();
    else
        m_dayNumber = static_cast<int>(n);
}
