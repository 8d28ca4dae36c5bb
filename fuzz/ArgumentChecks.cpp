// The command line's parsers against the references: the same answer for
// every text, a parsed value that reads back the same, and on failure one
// printable line naming the field, with the value left alone.

#include "Checks.h"
#include "References.h"

#include <cstdio>
#include <string>

namespace {

// Passed to each parser as the field's name and then expected at the start of its error text.
constexpr std::string_view kField = "--field";

// Nothing the user typed can break the line or the terminal: no control
// characters, and well-formed UTF-8 stays well-formed.
void CheckErrorLine(const std::string& error, std::string_view text)
{
    Require(error.starts_with(kField), "the error names the field first", text);
    bool printable = true;
    for (const char c : error)
        printable = printable && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    Require(printable, "the error is one line without control characters", text);
    // Reads as "if the text is valid UTF-8, so is the error"; for malformed text nothing is asked
    // here.
    Require(!IsValidUtf8(text) || IsValidUtf8(error), "the error of UTF-8 text is UTF-8", text);
    // The limit counts bytes, so a multi-byte character uses up several of the 300.
    Require(error.size() <= 300, "the error quotes a long text shortened", text);
}

bool operator==(const CDateArgument& a, const CDateArgument& b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

} // namespace

void CheckDateArgument(CFuzzInput& input, DateKind kind)
{
    const std::string_view text = input.Rest();
    // An accepted date has a year of at least 1900, so -7 can't be mistaken for a parsed result.
    const CDateArgument untouched{-7, -7, -7};
    CDateArgument date = untouched;
    std::string error;
    const bool ok = ParseDateArgument(text, kind, kField, date, error);
    const std::optional<CDateArgument> expected = ReferenceDate(text, kind);
    Require(ok == expected.has_value(), "a date is accepted exactly when the reference accepts it", text);
    if (!ok) {
        Require(date == untouched, "a rejected date leaves the date alone", text);
        CheckErrorLine(error, text);
        return;
    }
    // Dereferencing is sound here: Require aborts on a mismatch, so reaching this line with ok set
    // means the reference gave a date too.
    Require(date == *expected, "the date read is the reference's", text);
    Require(error.empty(), "an accepted date sets no error", text);
    char written[32];
    // The date already equals the reference's, so the year has four digits and the text takes ten
    // characters. The zero padding matters: 1981-02-03 must not come back as 1981-2-3.
    std::snprintf(written, sizeof written, "%04d-%02d-%02d", date.year, date.month, date.day);
    Require(text == written, "an accepted date writes back as the same text", text);
}

void CheckIntArgument(CFuzzInput& input)
{
    // The bounds are arbitrary and may come out reversed. No number then lies between them, and
    // the parser must reject every text.
    const int min = input.Int();
    const int max = input.Int();
    const std::string_view text = input.Rest();
    constexpr int kUntouched = -123456789;
    int value = kUntouched;
    std::string error;
    const bool ok = ParseIntArgument(text, min, max, kField, value, error);
    // Holds the number before the range is applied; the bounds are compared separately below.
    const std::optional<int> number = ReferenceWholeNumber(text);
    const bool expected = number && *number >= min && *number <= max;
    Require(ok == expected, "a number is accepted exactly when the reference accepts it within range", text);
    if (!ok) {
        Require(value == kUntouched, "a rejected number leaves the value alone", text);
        CheckErrorLine(error, text);
        // Searches for the bounds in plain decimal, so the error has to write them as
        // std::to_string does, without digit grouping.
        const bool namesRange = error.find(std::to_string(min)) != std::string::npos
                                && error.find(std::to_string(max)) != std::string::npos;
        Require(namesRange, "the error names both bounds", text);
        return;
    }
    Require(value == *number, "the number read is the reference's", text);
    // Compares values, not texts, since several spellings give one number: "007" reads as 7, is
    // written as "7" and must read as 7 again.
    int again = kUntouched;
    Require(ParseIntArgument(std::to_string(value), min, max, kField, again, error) && again == value,
            "an accepted number reads back from its decimal text", text);
}

void CheckSizeArgument(CFuzzInput& input)
{
    const int maxSide = input.Int();
    const std::string_view text = input.Rest();
    // An accepted side is at least 1, so -1 shows that nothing was written.
    int width = -1, height = -1;
    std::string error;
    const bool ok = ParseSizeArgument(text, maxSide, kField, width, height, error);
    // Splits at the first 'x'. "3x4x5" leaves "4x5" as the height, which the whole-number
    // reference refuses; without an 'x' both optionals stay empty and a rejection is expected.
    const std::size_t x = text.find('x');
    std::optional<int> w, h;
    if (x != std::string_view::npos) {
        w = ReferenceWholeNumber(text.substr(0, x));
        h = ReferenceWholeNumber(text.substr(x + 1));
    }
    // With maxSide at zero or below no side can qualify, so every text must then be rejected.
    const bool expected = w && h && *w >= 1 && *h >= 1 && *w <= maxSide && *h <= maxSide;
    Require(ok == expected, "a size is accepted exactly when the reference accepts it", text);
    if (!ok) {
        Require(width == -1 && height == -1, "a rejected size leaves both sides alone", text);
        CheckErrorLine(error, text);
        return;
    }
    Require(width == *w && height == *h, "the size read is the reference's", text);
    // Leading zeros are lost here, so "0640x0480" is tried again as "640x480" and must give the
    // same two sides.
    const std::string written = std::to_string(width) + "x" + std::to_string(height);
    int w2 = 0, h2 = 0;
    Require(ParseSizeArgument(written, maxSide, kField, w2, h2, error) && w2 == width && h2 == height,
            "an accepted size reads back from its text", text);
}
