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

// BIRTH takes what the window's birth-date fields accept, the day not
// checked against the month; DATE (--on) takes real calendar dates within
// the sky's years (SkyYears.h).
enum class DateKind { Birth, SkyDate };

// "day 1-31, month 1-12, year 1901-2099" and "1900-01-01 to 2099-12-31",
// for messages and help.
std::string BirthRangeText();
std::string SkyRangeText();

// The text in double quotes for a one-line message: shortened, control
// characters shown as '?'.
std::string QuotedArgument(std::string_view text);

// YYYY-MM-DD.
std::string IsoDate(const CCalendarDate& date);
std::string IsoDate(const CDateArgument& date);

// Parses text into date; on failure returns false and sets error to one line
// naming the field and the allowed range.
bool ParseDateArgument(std::string_view text, DateKind kind, std::string_view field, CDateArgument& date,
                       std::string& error);

// A whole number in min..max written with ASCII digits and an optional
// leading '-'; on failure sets error to one line naming the field and range.
bool ParseIntArgument(std::string_view text, int min, int max, std::string_view field, int& value,
                      std::string& error);

// The longest side of a picture the command line draws (the sky or the
// forecast's chart), pixels: a 8192 x 8192 picture takes 256 MiB.
constexpr int kMaxPictureSide = 8192;

// WIDTHxHEIGHT in pixels, each 1..maxSide.
bool ParseSizeArgument(std::string_view text, int maxSide, std::string_view field, int& width, int& height,
                       std::string& error);
