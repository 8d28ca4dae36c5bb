/*
 * Turns a calendar date into a QDate, which takes the year first.
 */
#include "CalendarQDate.h"

QDate DateOf(const CCalendarDate& date)
{
    int day = 0, month = 0, year = 0;
    date.GetDayMonthYear(day, month, year);
    return QDate(year, month, day);
}
