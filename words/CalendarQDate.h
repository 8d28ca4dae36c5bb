#pragma once

#include "CalendarDate.h"

#include <QDate>
#include <QString>

// A calendar date as Qt's and back, for names of days and months and for
// formats: for the parts that link Qt Core (the command line, the chart, the
// window). The calculation itself stays plain C++ and never includes this.
QDate DateOf(const CCalendarDate& date);
// The same day as the calendar's; an invalid date gives the calendar's
// default day.
CCalendarDate CalendarDateOf(const QDate& date);

// "1980-06-15" whatever the locale: the machine's form, also inside texts.
QString IsoDateText(const CCalendarDate& date);
