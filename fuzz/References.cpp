/*
 * Works out expected answers by a separate route, with std::regex, std::from_chars and
 * std::chrono, for the checks to hold the program's parsers and date arithmetic against. Text goes
 * through a test of its form before or around the conversion, and an empty optional stands for a
 * refusal. Dates are built as chrono values, then tested with ok() or turned into day counts. The
 * functions keep no state between calls apart from constant patterns, so they can be called in any
 * order.
 */
#include "References.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <regex>

namespace {

// The whole text has to match, so a trailing blank or newline is enough to refuse it.
bool Matches(std::string_view text, const std::regex& pattern)
{
    return std::regex_match(text.begin(), text.end(), pattern);
}

// Drops the conversion status and gives 0 when nothing can be read, so callers match the text
// against a pattern that guarantees a fitting number first.
int ToInt(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Does not validate. The chrono types hold small ranges, so month and day must be limited by the
// caller beforehand; whether the date exists is for ok() to tell.
std::chrono::year_month_day CalendarDate(int day, int month, int year)
{
    return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
            std::chrono::day{static_cast<unsigned>(day)}};
}

} // namespace

std::optional<CDateArgument> ReferenceDate(std::string_view text, DateKind kind)
{
    static const std::regex shape("[0-9]{4}-[0-9]{2}-[0-9]{2}");
    if (!Matches(text, shape))
        return std::nullopt;
    // The pattern fixes the positions: "1981-02-29" yields day 29, month 2, year 1981.
    const CDateArgument date{ToInt(text.substr(8, 2)), ToInt(text.substr(5, 2)), ToInt(text.substr(0, 4))};
    if (kind == DateKind::Birth) {
        // A day its month lacks (31 April, 29 February 1981) is refused too.
        if (date.day < 1 || date.day > 31 || date.month < 1 || date.month > 12 || date.year < 1901 || date.year > 2099
            || !CalendarDate(date.day, date.month, date.year).ok())
            return std::nullopt;
        return date;
    }
    // Differs from the birth rule in its first year, 1900 instead of 1901; ok() covers month and
    // day.
    if (date.year < 1900 || date.year > 2099 || !CalendarDate(date.day, date.month, date.year).ok())
        return std::nullopt;
    return date;
}

std::optional<int> ReferenceWholeNumber(std::string_view text)
{
    // Leading zeros are the same number in base ten, and do not count
    // towards the nine digits.
    static const std::regex shape("-?0*[0-9]{1,9}");
    if (!Matches(text, shape))
        return std::nullopt;
    // At most nine significant digits means at most 999999999 in magnitude, which fits an int, so
    // the conversion can't overflow.
    return ToInt(text);
}

std::optional<int> ReferenceFieldInteger(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    // Not empty, since a non-blank character was found; front() relies on that. For " +5 " the
    // first is at 1 and the last at 2, giving "+5".
    std::string_view number = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // One sign at most, then a digit. from_chars reads a '-' itself but no '+'.
    const bool hasSign = number.front() == '+' || number.front() == '-';
    // Keeps a lone sign from making the lookup of the next character run past the end.
    if (number.size() < 2 && hasSign)
        return std::nullopt;
    const char lead = number[hasSign ? 1 : 0];
    // Refuses "+-5", which would otherwise become "-5" once the plus is removed and be read as a
    // number.
    if (lead < '0' || lead > '9')
        return std::nullopt;
    if (number.front() == '+')
        number.remove_prefix(1);
    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, status] = std::from_chars(number.data(), end, value);
    // The status catches numbers beyond int such as 2147483648, the stop position catches
    // leftovers as in "12a".
    if (status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

int ReferenceSign(int day, int month, int year)
{
    using namespace std::chrono;
    // Counts on from the first of the month, so a day the month lacks runs into the next: 31 April
    // becomes 1 May.
    const year_month_day date{sys_days(CalendarDate(1, month, year)) + days(day - 1)};
    // The first day of each sign from Aquarius on; before 20 January is
    // Capricorn.
    constexpr int kFirstDays[12][2] = {{1, 20}, {2, 19}, {3, 21}, {4, 20},  {5, 21},  {6, 21},
                                       {7, 23}, {8, 23}, {9, 23}, {10, 23}, {11, 22}, {12, 22}};
    const int m = static_cast<int>(static_cast<unsigned>(date.month()));
    const int d = static_cast<int>(static_cast<unsigned>(date.day()));
    // The loop keeps the last start already reached. 1 April has passed the starts of 0, 1 and 2,
    // so it gives 2; 5 January has passed none and stays 11.
    int sign = 11;
    for (int k = 0; k < 12; ++k) {
        if (m > kFirstDays[k][0] || (m == kFirstDays[k][0] && d >= kFirstDays[k][1]))
            sign = k;
    }
    return sign;
}

std::optional<long long> ReferenceDayNumber(int day, int month, int year)
{
    using namespace std::chrono;
    // These limits come before the conversion because chrono's year stops at 32767 either way and
    // its day and month are narrow.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < -32767 || year > 32767)
        return std::nullopt;
    const year_month_day date = CalendarDate(day, month, year);
    if (!date.ok())
        return std::nullopt;
    // 31 December 1999 gives 0, 1 January 2000 gives 1, and earlier dates are negative.
    return (sys_days(date) - sys_days(CalendarDate(31, 12, 1999))).count();
}

int ReferenceDateProduct(int day, int month, int year)
{
    // Widened before the first multiplication: three 32-bit factors stay within 2^93, so the
    // product is exact.
    const __int128 product = static_cast<__int128>(day) * month * year;
    const auto low = static_cast<std::uint32_t>(static_cast<unsigned __int128>(product));
    // Maps the upper half of the unsigned range to negatives by hand: 0xffffffff becomes
    // 4294967295 - 4294967296 = -1.
    return low >= 0x80000000u ? static_cast<int>(static_cast<std::int64_t>(low) - 0x100000000LL)
                              : static_cast<int>(low);
}

// Well-formed UTF-8 without NUL: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
        // Bytes 0x80 to 0xbf only continue a character, and 0xc0 and 0xc1 could only start
        // overlong forms.
        if (lead == 0 || (lead >= 0x80 && lead < 0xc2) || lead > 0xf4)
            return false;
        if (lead >= 0xc2)
            length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Four lead bytes narrow the second byte. 0xe0 0x9f 0xbf would spell U+07FF, which fits in
        // two bytes, and 0xf4 0x90 would start beyond U+10FFFF.
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
        else if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
        // Must precede the loop below, which reads length - 1 further bytes without checking the
        // end.
        if (text.size() - i < static_cast<std::size_t>(length))
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Only the second byte has the narrowed range; later ones take 0x80 to 0xbf.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return false;
        }
        i += length;
    }
    return true;
}
