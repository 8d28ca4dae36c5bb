#include "CalendarQDate.h"

QDate DateOf(const CCalendarDate& date)
{
    int day = 0, month = 0, year = 0;
    date.GetDayMonthYear(day, month, year);
    return QDate(year, month, day);
}

CCalendarDate CalendarDateOf(const QDate& date)
{
    if (!date.isValid())
        return CCalendarDate();
    return CCalendarDate(date.day(), date.month(), date.year());
}

QString IsoDateText(const CCalendarDate& date)
{
    int day = 0, month = 0, year = 0;
    date.GetDayMonthYear(day, month, year);
    // Four digits even for years before 1000, as ISO 8601 wants; asprintf
    // is Qt's own and reads no locale.
    return QString::asprintf("%04d-%02d-%02d", year, month, day);
}
