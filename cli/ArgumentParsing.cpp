#include "ArgumentParsing.h"

#include "SkyYears.h"

#include <cstdio>

#include <charconv>

namespace {

// Exactly n ASCII digits at text[pos..]; sets value.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t n, int& value)
{
    value = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The text as given, shortened; control characters show as '?' so that the
// message stays one line, and the cut never splits a UTF-8 character.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::size_t cut = text.size() > kShown ? kShown : text.size();
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    std::string shown(text.substr(0, cut));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    if (cut < text.size())
        shown += "...";
    return "\"" + shown + "\"";
}

std::string RangeOf(DateKind kind)
{
    return kind == DateKind::Birth ? "a date YYYY-MM-DD with " + BirthRangeText()
                                   : "a date YYYY-MM-DD from " + SkyRangeText();
}

std::string FromTo(SFieldRange range)
{
    return std::to_string(range.min) + " to " + std::to_string(range.max);
}

bool Within(int value, SFieldRange range)
{
    return value >= range.min && value <= range.max;
}

} // namespace

std::string QuotedArgument(std::string_view text)
{
    return Quoted(text);
}

std::string BirthRangeText()
{
    const auto span = [](SFieldRange range) {
        return std::to_string(range.min) + "-" + std::to_string(range.max);
    };
    return "day " + span(kBirthDayRange) + ", month " + span(kBirthMonthRange) + ", year "
           + span(kBirthYearRange);
}

std::string SkyRangeText()
{
    return IsoDate(FirstSkyDay()) + " to " + IsoDate(LastSkyDay());
}

std::string IsoDate(const CCalendarDate& date)
{
    int day = 0, month = 0, year = 0;
    date.GetDayMonthYear(day, month, year);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string IsoDate(const CDateArgument& date)
{
    return IsoDate(CCalendarDate(date.day, date.month, date.year));
}

bool ParseDateArgument(std::string_view text, DateKind kind, std::string_view field, CDateArgument& date,
                       std::string& error)
{
    const std::string prefix = std::string(field) + " must be ";
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text, 0, 4, year)
        || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day)) {
        error = prefix + RangeOf(kind) + " (got " + Quoted(text) + ")";
        return false;
    }
    const std::string got = " (got " + Quoted(text) + ")";
    if (kind == DateKind::Birth) {
        // Checked in the order of the window's fields: day, month, year.
        if (!Within(day, kBirthDayRange)) {
            error = std::string(field) + " day must be " + FromTo(kBirthDayRange) + got;
            return false;
        }
        if (!Within(month, kBirthMonthRange)) {
            error = std::string(field) + " month must be " + FromTo(kBirthMonthRange) + got;
            return false;
        }
        if (!Within(year, kBirthYearRange)) {
            error = std::string(field) + " year must be " + FromTo(kBirthYearRange) + got;
            return false;
        }
    } else if (!IsSkyDate(day, month, year)) {
        error = prefix + RangeOf(kind) + got;
        return false;
    }
    date = {day, month, year};
    return true;
}

namespace {

// An optional '-' and one to nine ASCII digits, so the value never overflows
// an int.
bool ReadInt(std::string_view text, int& value)
{
    constexpr std::size_t kMaxDigits = 9;
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, status] = std::from_chars(text.data(), end, parsed);
    if (status != std::errc() || stop != end || digits > kMaxDigits)
        return false;
    value = parsed;
    return true;
}

} // namespace

bool ParseIntArgument(std::string_view text, int min, int max, std::string_view field, int& value,
                      std::string& error)
{
    int parsed = 0;
    if (!ReadInt(text, parsed) || parsed < min || parsed > max) {
        error = std::string(field) + " must be a whole number from " + std::to_string(min) + " to "
                + std::to_string(max) + " (got " + Quoted(text) + ")";
        return false;
    }
    value = parsed;
    return true;
}

bool ParseSizeArgument(std::string_view text, int maxSide, std::string_view field, int& width, int& height,
                       std::string& error)
{
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ReadInt(text.substr(0, x), w) || !ReadInt(text.substr(x + 1), h)
        || w < 1 || h < 1 || w > maxSide || h > maxSide) {
        error = std::string(field) + " must be WIDTHxHEIGHT, each 1 to " + std::to_string(maxSide)
                + " pixels (got " + Quoted(text) + ")";
        return false;
    }
    width = w;
    height = h;
    return true;
}
