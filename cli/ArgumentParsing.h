#pragma once

#include "CalendarDate.h"

#include <string>
#include <string_view>

// Dates on the command line: ISO YYYY-MM-DD with ASCII digits only.
struct CDateArgument
{
    int day = 0;
    int month = 0;
    int year = 0;
};

// BIRTH takes what the window's birth-date fields accept, a day of its
// month (IsBirthDate); DATE (--on) takes real calendar dates within
// the sky's years (SkyYears.h).
enum class DateKind { Birth, SkyDate };

// "day 1-31, month 1-12, year 1901-2099" and "1900-01-01 to 2099-12-31",
// for messages and help.
std::string BirthRangeText();
std::string SkyRangeText();

// How every message echoes an argument, a line or a file name: in the
// language's quotation marks (English's double quotes), on one line; past
// 40 characters, the first and the last 20 with "…" between.
// Control characters show as C escapes (\n, \x1b, \u009b), and so do bytes
// that are no UTF-8, a backslash (\\), a double quote (\") and characters
// that show nothing or reorder the line (\u202e, \u200b, \U000e0041).
std::string QuotedArgument(std::string_view text);
// The same, never cut: for a window's message, which has room for a whole
// file name.
std::string QuotedInFull(std::string_view text);

// The same escapes, with no quotation marks and no cut: for outside text
// that stands in a line of its own kind, as the program's name in a usage
// line.
std::string EscapedText(std::string_view text);

// IsoDateText's YYYY-MM-DD for text built as std::string.
std::string IsoDate(const CCalendarDate& date);
CCalendarDate CalendarDateOf(const CDateArgument& date);

// Parses text into date; on failure returns false and sets error to one line
// naming the field and the allowed range.
bool ParseDateArgument(std::string_view text, DateKind kind, std::string_view field, CDateArgument& date,
                       std::string& error);

// A whole number in min..max written with ASCII digits and an optional
// leading '-'; on failure sets error to one line naming the field and range.
bool ParseIntArgument(std::string_view text, int min, int max, std::string_view field, int& value, std::string& error);

// WIDTHxHEIGHT in pixels, each 1..maxSide.
bool ParseSizeArgument(std::string_view text, int maxSide, std::string_view field, int& width, int& height,
                       std::string& error);
