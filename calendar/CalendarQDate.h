#pragma once

#include "CalendarDate.h"

#include <QDate>

// A calendar date as Qt's, for names of days and months and for formats:
// for the parts that link Qt Core (the command line, the chart, the window).
// The calculation itself stays plain C++ and never includes this.
QDate DateOf(const CCalendarDate& date);
