#pragma once

#include "ArgumentParsing.h"

#include <optional>
#include <string_view>

// Plain reference answers the fuzzer holds the program's parsers to. They are
// written another way on purpose (regular expressions, std::from_chars,
// std::chrono's calendar, 128-bit products), so a shared mistake is unlikely.

// YYYY-MM-DD with ASCII digits, and the date within the range of its kind.
std::optional<CDateArgument> ReferenceDate(std::string_view text, DateKind kind);

// An optional '-', any leading zeros, then one to nine ASCII digits, nothing
// else.
std::optional<int> ReferenceWholeNumber(std::string_view text);

// ASCII text as a birth field takes it: blanks around, one optional sign,
// ASCII digits, within int.
std::optional<int> ReferenceFieldInteger(std::string_view text);

// The sign, 0 Aquarius .. 11 Capricorn, of day 1..31 of month 1..12 of a
// year 1..9999; a day past the month's end counts on into the next month.
int ReferenceSign(int day, int month, int year);

// The serial day number (1 January 2000 is day 1) of a real calendar date;
// nothing for a date that does not exist.
std::optional<long long> ReferenceDayNumber(int day, int month, int year);

// day * month * year as a 32-bit two's complement product.
int ReferenceDateProduct(int day, int month, int year);

bool IsValidUtf8(std::string_view text);
