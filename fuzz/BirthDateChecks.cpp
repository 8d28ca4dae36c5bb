// The birth date as the window takes it: the fields' integer parser against
// a std::from_chars reference, and the sign, the calendar and the rating's
// date products for any ints the fields can hold.

#include "CalendarDate.h"
#include "Checks.h"
#include "FieldInteger.h"
#include "HoroscopeRatings.h"
#include "References.h"
#include "ZodiacSigns.h"

#include <QString>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kUntouched = -987654321;

// The view borrows the array's memory. A temporary array passed in lives until the end of the full
// expression, which covers the reference call it is used in.
std::string_view Latin1View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Has to hold before toLatin1 is used for a comparison, since that conversion can't represent
// every UTF-16 unit. ASCII text keeps one byte for each character.
bool IsAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// Compares the parser with the reference on a field; input is only what a failed property prints.
void CheckFieldInteger(const QString& field, std::string_view input)
{
    int value = kUntouched;
    const bool ok = ParseFieldInteger(field, value);
    // QString::trimmed also strips Unicode white space such as a no-break space, so "5" between
    // two of those is still ASCII after this step and goes on to the reference.
    const QString trimmed = field.trimmed();
    if (!IsAscii(trimmed)) {
        Require(!ok, "only ASCII signs and digits make a whole number", input);
        Require(value == kUntouched, "a rejected field leaves the value alone", input);
        return;
    }
    const std::optional<int> expected = ReferenceFieldInteger(Latin1View(trimmed.toLatin1()));
    Require(ok == expected.has_value(), "a field is a whole number exactly when the reference says so", input);
    // Covers both outcomes: the reference's number on success, the untouched marker on failure.
    Require(value == (ok ? *expected : kUntouched), "the field's value is the reference's", input);
    // Here the reference gets the untrimmed field and strips the blanks itself, so its idea of a
    // blank is held against Qt's. It knows only the six ASCII blanks, hence the condition.
    if (IsAscii(field)) {
        const std::optional<int> whole = ReferenceFieldInteger(Latin1View(field.toLatin1()));
        Require(whole == expected, "ASCII blanks around the number are trimmed as the reference trims", input);
    }
    int again = kUntouched;
    // The parser runs a second time only after a success; a rejected field has no value to write
    // back.
    Require(!ok || (ParseFieldInteger(QString::number(value), again) && again == value),
            "a field's value reads back from its decimal text", input);
}

// Packs a date into one number that sorts by year, month, day: 1 March 1900 becomes (1900 * 12 +
// 3) * 32 + 1 = 729697. The long long arithmetic keeps extreme ints from overflowing. Between the
// two bounds every fourth year is a leap year, 2000 included, and stopping at 27 February 2100
// leaves room for the next-day step to 28 February.
bool InExactDayNumberRange(int day, int month, int year)
{
    const long long serial = (static_cast<long long>(year) * 12 + month) * 32 + day;
    auto serialOf = [](int d, int m, int y) { return (static_cast<long long>(y) * 12 + m) * 32 + d; };
    return serial >= serialOf(1, 3, 1900) && serial <= serialOf(27, 2, 2100);
}

void CheckSign(int day, int month, int year, std::string_view input)
{
    const int sign = SignOfBirthDate(day, month, year);
    Require(sign >= 0 && sign < kSignCount, "the sign of any ints is 0..11", input);
    // Days up to 31 are let through for every month, so 31 April gets here too; the reference
    // counts it as 1 May.
    if (day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1901 && year <= 2099)
        Require(sign == ReferenceSign(day, month, year), "the sign of a window-range date is the reference's", input);
}

void CheckDateProducts(int day, int month, int year, std::string_view input)
{
    Require(DateProduct(day, month, year) == ReferenceDateProduct(day, month, year),
            "the date product wraps as 32-bit two's complement", input);
    const int negated = NegatedDateProduct(day, month, year);
    // Added as unsigned because that wraps by definition. A product of -2^31 has no positive
    // counterpart in int, yet 0x80000000 + 0x80000000 is still 0 modulo 2^32.
    Require(static_cast<unsigned>(negated) + static_cast<unsigned>(DateProduct(day, month, year)) == 0u,
            "the negated date product is the product's negation modulo 2^32", input);
}

// Any ints: kept as given, a day number within int, a month length that is
// a month length. Real dates: the calendar's day number, next day and months
// back agree with std::chrono where the day-number rule is exact.
void CheckCalendar(int day, int month, int year, int monthsBack, std::string_view input)
{
    using namespace std::chrono;
    const CCalendarDate date(day, month, year);
    int d = 0, m = 0, y = 0;
    date.GetDayMonthYear(d, m, y);
    Require(d == day && m == month && y == year, "a date keeps the ints it was given", input);
    // A length of 0 is accepted only for a month outside 1..12.
    const int length = date.DaysInMonth(month);
    Require(length == 0 ? month < 1 || month > 12 : length >= 28 && length <= 31, "a month has 28..31 days", input);
    // Empty for a day the calendar lacks, so the return below also keeps impossible dates away
    // from the chrono values that follow.
    const std::optional<long long> serial = ReferenceDayNumber(day, month, year);
    if (!serial || !InExactDayNumberRange(day, month, year))
        return;
    Require(date.GetDayNumber() == *serial, "the day number counts real days from 31 December 1999", input);
    const year_month_day real{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    Require(date.IsLeapYear() == real.year().is_leap(), "leap years are Gregorian", input);
    // Steps a copy, because date is needed unchanged for the day-number comparison and for the
    // months-back check.
    CCalendarDate next = date;
    next.NextDay();
    // Adding the day to a sys_days count lets chrono carry over month and year ends, as from 31
    // December to 1 January.
    const year_month_day tomorrow{sys_days(real) + days(1)};
    next.GetDayMonthYear(d, m, y);
    Require(year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                           std::chrono::day{static_cast<unsigned>(d)}}
                    == tomorrow
                && next.GetDayNumber() == date.GetDayNumber() + 1,
            "the next day is the calendar's next day", input);
    CCalendarDate back = date;
    back.SubtractMonths(monthsBack);
    // Arithmetic on year and month alone can't spill over into another month. For 31 March 2001
    // and one month back it gives February 2001, whose last day is 28, so the expected date is 28
    // February.
    const year_month earlier = year_month{real.year(), real.month()} - months(monthsBack);
    const auto last = static_cast<unsigned>(year_month_day_last{earlier / std::chrono::last}.day());
    back.GetDayMonthYear(d, m, y);
    Require(y == static_cast<int>(earlier.year()) && m == static_cast<int>(static_cast<unsigned>(earlier.month()))
                && d == static_cast<int>(std::min(static_cast<unsigned>(day), last)),
            "months back keep the day, or the new month's last day", input);
}

} // namespace

void CheckFieldIntegerUtf8(CFuzzInput& input)
{
    // Malformed bytes decode to U+FFFD, which is neither blank nor ASCII, so such a field must be
    // rejected.
    const std::string_view text = input.Rest();
    CheckFieldInteger(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), text);
}

// Any sequence of UTF-16 code units, lone surrogates included, as a paste
// can bring.
void CheckFieldIntegerUtf16(CFuzzInput& input)
{
    const std::string_view text = input.Rest();
    QString field;
    // Takes two bytes per unit, low byte first: 0x31 0x00 becomes "1". An odd last byte is
    // dropped.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(text[i])
                                                | static_cast<unsigned char>(text[i + 1]) << 8);
        field.append(QChar(unit));
    }
    CheckFieldInteger(field, text);
}

void CheckBirthDateNumbers(CFuzzInput& input)
{
    // Separate statements fix the order in which the bytes are consumed: day, month, year, then
    // the flags.
    int day = input.Int();
    int month = input.Int();
    int year = input.Int();
    const std::uint8_t flags = input.Byte();
    // Half the inputs are folded into the years the references cover, which
    // random ints would seldom reach.
    if (flags & 1) {
        // The cast to unsigned keeps the remainder from being negative: -1 becomes 4294967295,
        // leaves 3 and gives day 4. Days 29 to 31 can still be missing from the month chosen.
        day = static_cast<int>(static_cast<unsigned>(day) % 31) + 1;
        month = static_cast<int>(static_cast<unsigned>(month) % 12) + 1;
        // Gives 1900..2100, a little beyond both ends of the exact day-number range, so its edges
        // are met as well.
        year = static_cast<int>(static_cast<unsigned>(year) % 201) + 1900;
    }
    // Uses the seven bits above the folding flag, giving 0..12 months, from no step to a full
    // year.
    const int monthsBack = (flags >> 1) % 13;
    // The numbers are spelled out because raw bytes in a finding would not show the folded date.
    const std::string described = Describe(day, month, year);
    CheckSign(day, month, year, described);
    CheckDateProducts(day, month, year, described);
    CheckCalendar(day, month, year, monthsBack, described);
}
