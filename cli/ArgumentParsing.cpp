#include "ArgumentParsing.h"

#include "CalendarDate.h"

#include <charconv>

namespace {

constexpr int kFirstBirthYear = 1901;
constexpr int kLastBirthYear = 2099;
constexpr int kFirstSkyYear = 1900;
constexpr int kLastSkyYear = 2099;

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
    return kind == DateKind::Birth ? "a date YYYY-MM-DD with day 1-31, month 1-12, year 1901-2099"
                                   : "a date YYYY-MM-DD from 1900-01-01 to 2099-12-31";
}

} // namespace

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
        if (day < 1 || day > 31) {
            error = std::string(field) + " day must be 1 to 31" + got;
            return false;
        }
        if (month < 1 || month > 12) {
            error = std::string(field) + " month must be 1 to 12" + got;
            return false;
        }
        if (year < kFirstBirthYear || year > kLastBirthYear) {
            error = std::string(field) + " year must be 1901 to 2099" + got;
            return false;
        }
    } else {
        const CCalendarDate probe(1, month, year);
        if (year < kFirstSkyYear || year > kLastSkyYear || month < 1 || month > 12 || day < 1
            || day > probe.DaysInMonth(month)) {
            error = prefix + RangeOf(kind) + got;
            return false;
        }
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
