/*
 * Feeds good and bad text straight to ParseDateArgument, ParseIntArgument and ParseSizeArgument
 * and checks the returned flag, the output values and the error string. The tests walk tables of
 * cases, and SCOPED_TRACE names the row in a failure. Output variables start with known values, so
 * the first two tests can tell that refused text left them alone. Date and quoting errors are
 * matched by fragments, so the words around a fragment may change while the field, the rule and
 * the one-line form may not.
 */
#include "ArgumentParsing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row of the date table. Accepted rows leave errorPart empty, as the loop reads it only when ok
// is false.
struct ParseCase
{
    const char* name;
    const char* text;
    // Decides which rule answers. A Birth date runs from 1901 and its error names the faulty part,
    // while a SkyDate runs from 1900 and a day that does not exist gets the same full range as a
    // day outside it.
    DateKind kind;
    bool ok;
    const char* errorPart; // a piece the one-line error must name
};

// Three stages of refusal are kept apart for births: wrong shape asks for YYYY-MM-DD, a part
// outside its fixed range names that range, and a day its month lacks names the month's length. So
// 1980-06-32 gives "day must be 1 to 31", but 1980-04-31 gives "April 1980 has 30 days". For the
// sky, 2000-02-29 passes and 1900-02-29 does not, because 1900 divides by 100 but not by 400.
TEST(DateArgument, AcceptsAndRejects)
{
    // clang-format off
    const ParseCase cases[] = {
        {"birth", "1980-06-15", DateKind::Birth, true, ""},
        {"birth 31 February", "1980-02-31", DateKind::Birth, false, "day: February 1980 has 29 days"},
        {"birth 31 April", "1980-04-31", DateKind::Birth, false, "day: April 1980 has 30 days"},
        {"birth 29 February of a common year", "1981-02-29", DateKind::Birth, false, "February 1981 has 28 days"},
        {"birth 29 February of a leap year", "1980-02-29", DateKind::Birth, true, ""},
        {"birth 31 January", "1980-01-31", DateKind::Birth, true, ""},
        {"birth first year", "1901-01-01", DateKind::Birth, true, ""},
        {"birth year too early", "1900-12-31", DateKind::Birth, false, "year must be 1901 to 2099"},
        {"birth year too late", "2100-01-01", DateKind::Birth, false, "year must be 1901 to 2099"},
        {"birth day 0", "1980-06-00", DateKind::Birth, false, "day must be 1 to 31"},
        {"birth day 32", "1980-06-32", DateKind::Birth, false, "day must be 1 to 31"},
        {"birth month 13", "1980-13-01", DateKind::Birth, false, "month must be 1 to 12"},
        {"letters", "abcd-ef-gh", DateKind::Birth, false, "YYYY-MM-DD"},
        {"missing day", "1980-06", DateKind::Birth, false, "YYYY-MM-DD"},
        {"extra text", "1980-06-15x", DateKind::Birth, false, "YYYY-MM-DD"},
        {"huge number", "99999999999999999999", DateKind::Birth, false, "YYYY-MM-DD"},
        {"sign", "+980-06-15", DateKind::Birth, false, "YYYY-MM-DD"},
        {"spaces", " 980-06-15", DateKind::Birth, false, "YYYY-MM-DD"},
        {"non-ASCII digits", "\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa0-06-15", DateKind::Birth, false, "YYYY-MM-DD"},
        {"empty", "", DateKind::Birth, false, "YYYY-MM-DD"},
        {"sky first day", "1900-01-01", DateKind::SkyDate, true, ""},
        {"sky last day", "2099-12-31", DateKind::SkyDate, true, ""},
        {"sky leap day", "2000-02-29", DateKind::SkyDate, true, ""},
        {"sky no leap day", "1900-02-29", DateKind::SkyDate, false, "1900-01-01 to 2099-12-31"},
        {"sky 30 February", "2003-02-30", DateKind::SkyDate, false, "1900-01-01 to 2099-12-31"},
        {"sky too late", "2100-01-01", DateKind::SkyDate, false, "1900-01-01 to 2099-12-31"},
        {"sky too early", "1899-12-31", DateKind::SkyDate, false, "1900-01-01 to 2099-12-31"},
    };
    // clang-format on
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No refused row has 7 as its day, so a day that is still 7 afterwards was not written by
        // the parser.
        CDateArgument date{7, 7, 7};
        std::string error;
        EXPECT_EQ(ParseDateArgument(c.text, c.kind, "FIELD", date, error), c.ok);
        if (c.ok) {
            EXPECT_TRUE(error.empty());
        } else {
            // The name passed in must come back in the message, since the same parser serves
            // several arguments.
            EXPECT_NE(error.find("FIELD"), std::string::npos) << error;
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos);
            EXPECT_EQ(date.day, 7); // left alone
        }
    }
    // Outside the table one accepted date is read back in full. Its three values all differ, so a
    // swapped day, month or year would show.
    CDateArgument date;
    std::string error;
    ASSERT_TRUE(ParseDateArgument("1980-06-15", DateKind::Birth, "BIRTH", date, error));
    EXPECT_EQ(date.day, 15);
    EXPECT_EQ(date.month, 6);
    EXPECT_EQ(date.year, 1980);
}

// --tilt, --turn and --trail-days take an optional '-' and one to nine ASCII
// digits after any leading zeros, which count for nothing (never octal);
// --size takes two such numbers around an 'x'.
TEST(IntArgument, AcceptsAndRejects)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* text;
        // Both ends are inclusive: with -180 and 180 those values pass, and -181 and 181 fail. The
        // rows with a maximum of 2000000000 put 1000000000 inside the range, so only the
        // nine-digit limit can refuse it.
        int min, max;
        bool ok;
        // Refused rows hold 0 as a filler; the loop expects the starting value for them instead.
        int value;
    } cases[] = {
        {"zero", "0", -180, 180, true, 0},
        {"lowest", "-180", -180, 180, true, -180},
        {"highest", "180", -180, 180, true, 180},
        {"minus zero", "-0", -180, 180, true, 0},
        {"leading zeros", "007", -180, 180, true, 7},
        {"nine digits", "999999999", 0, 1000000000, true, 999999999},
        {"nine digits negative", "-999999999", -1000000000, 0, true, -999999999},
        {"ten digits", "1000000000", 0, 2000000000, false, 0},
        {"ten digits, a small value", "0000000001", 0, 90, true, 1},
        {"many leading zeros", "00000000000000000000042", 0, 90, true, 42},
        {"leading zeros, negative", "-0000000000180", -180, 180, true, -180},
        {"only zeros", "000000000000", 0, 90, true, 0},
        {"leading zeros, then ten digits", "0001000000000", 0, 2000000000, false, 0},
        {"below the range", "-181", -180, 180, false, 0},
        {"above the range", "181", -180, 180, false, 0},
        {"plus sign", "+5", -180, 180, false, 0},
        {"two minus signs", "--5", -180, 180, false, 0},
        {"minus alone", "-", -180, 180, false, 0},
        {"empty", "", -180, 180, false, 0},
        {"blank before", " 5", -180, 180, false, 0},
        {"blank after", "5 ", -180, 180, false, 0},
        {"fraction", "1.5", -180, 180, false, 0},
        {"exponent", "1e2", -180, 180, false, 0},
        {"hexadecimal", "0x10", -180, 180, false, 0},
        {"full-width digit", "\xef\xbc\x95", -180, 180, false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects -7, so it shows whether a refused text changed the output.
        int value = -7;
        std::string error;
        EXPECT_EQ(ParseIntArgument(c.text, c.min, c.max, "--turn", value, error), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
        // Checked in both directions: success leaves the error empty, and refusal must fill it.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }

    // Both accepted texts mean 640 by 480, so the rows carry no expected numbers.
    const struct
    {
        const char* text;
        bool ok;
    } sizes[] = {{"640x480", true}, {"+640x480", false},  {"640x-480", false},
                 {"640x", false},   {"640 x 480", false}, {"000000000640x0000000000480", true}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.text);
        // A refused size must leave both at 0. In "640x" the first number is good by itself, so
        // the width may not be stored before the height has been accepted too.
        int width = 0, height = 0;
        std::string error;
        EXPECT_EQ(ParseSizeArgument(c.text, 8192, "--size", width, height, error), c.ok);
        EXPECT_EQ(width, c.ok ? 640 : 0);
        EXPECT_EQ(height, c.ok ? 480 : 0);
    }
}

// Found by the input fuzzer (fuzz/): the error quoted the text as it came, so
// a control character broke the one-line message, and the cut after 40 bytes
// could split a UTF-8 character. Control characters, bytes that are no
// UTF-8 and characters that show nothing or reorder the line show as
// escapes; a cut keeps both ends, "…" between. The cut once kept the start
// alone, which for file names in one folder is the part they share.
TEST(ArgumentErrors, QuoteTheTextOnOnePrintableLine)
{
    // Sends each row to one of the three parsers, which must all quote bad text in the same way.
    enum class Parser { Date, Int, Size };
    // With the two-byte character and "xy" this makes 42 characters in 43 bytes. The expected end
    // is 17 tildes, that character and "xy", which is 20 characters only if the two bytes count as
    // one.
    const std::string tildes(39, '~');
    const std::string ellipsis = "\xe2\x80\xa6";
    // clang-format off
    const struct
    {
        const char* name;
        Parser parser;
        // Some literals are split, as in "\x05" "00", because a hex escape takes in every hex
        // digit that follows it; joined, the zeros would become part of the escape.
        std::string text;
        // The expected quotation with its double quotes. Raw strings keep the backslashes as
        // visible text. Up to 40 shown characters appear whole, otherwise at most 20 from each
        // end. An escape counts by its shown width: after 18 sevens, \x1b would need places 19 to
        // 22, so the start stops at 18 instead of cutting it.
        std::string quoted;
    } cases[] = {
        {"control character in a size", Parser::Size, "\xff\xff\xff\x05" "00", R"("\xff\xff\xff\x0500")"},
        {"newline after a date", Parser::Date, "1980-06-15\n", R"("1980-06-15\n")"},
        {"escape sequence as a number", Parser::Int, "\x1b[2J", R"("\x1b[2J")"},
        {"delete character", Parser::Int, "4\x7f", R"("4\x7f")"},
        {"C1 control (CSI)", Parser::Int, "4\xc2\x9b" "2J", R"("4\u009b2J")"},
        {"lone continuation byte", Parser::Date, "\x80", R"("\x80")"},
        {"right-to-left override", Parser::Int, "5\xe2\x80\xae" "21", R"("5\u202e21")"},
        {"bidirectional isolate", Parser::Size, "\xe2\x81\xa6" "9x9", R"("\u20669x9")"},
        {"zero-width space", Parser::Date, "1980-06\xe2\x80\x8b-15", R"("1980-06\u200b-15")"},
        {"byte-order mark", Parser::Int, "\xef\xbb\xbf" "5x", R"("\ufeff5x")"},
        {"soft hyphen", Parser::Int, "1\xc2\xad" "2x", R"("1\u00ad2x")"},
        {"line separator", Parser::Int, "a\xe2\x80\xa8" "b", R"("a\u2028b")"},
        {"no-break space", Parser::Int, "\xc2\xa0" "5x", R"("\u00a05x")"},
        {"Hangul filler", Parser::Int, "\xe3\x85\xa4", R"("\u3164")"},
        {"tag character beyond the first plane", Parser::Int, "\xf3\xa0\x81\x81", R"("\U000e0041")"},
        {"private use", Parser::Int, "\xee\x80\x80", R"("\ue000")"},
        {"letters of other scripts stay", Parser::Int, "\xd0\x96\xc3\xa9\xe6\x97\xa5", "\"\xd0\x96\xc3\xa9\xe6\x97\xa5\""},
        {"backslash and double quote", Parser::Int, R"(a\"b)", R"("a\\\"b")"},
        {"40 characters are shown whole", Parser::Size, std::string(40, '7'), "\"" + std::string(40, '7') + "\""},
        {"a two-byte character counts as one", Parser::Date, tildes + "\xd3\xb9" "xy",
         "\"" + std::string(20, '~') + ellipsis + std::string(17, '~') + "\xd3\xb9" "xy\""},
        {"41 characters show both ends", Parser::Size, std::string(20, '1') + "2" + std::string(20, '3'),
         "\"" + std::string(20, '1') + ellipsis + std::string(20, '3') + "\""},
        {"an escape is never split", Parser::Size, std::string(18, '7') + "\x1b" + std::string(22, '8'),
         "\"" + std::string(18, '7') + ellipsis + std::string(20, '8') + "\""},
        {"the end that tells files apart", Parser::Int,
         "/home/someone/Pictures/skies/birthdays/1980-06-15/wheel-0002.png",
         "\"/home/someone/Pictur" + ellipsis + "06-15/wheel-0002.png\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        CDateArgument date;
        int value = 0, width = 0, height = 0;
        // Starts true, so only a parser's own refusal can satisfy the check below.
        bool ok = true;
        // The limits 90 and 8192 play no part here: each text already fails on its form, so the
        // error has to quote it.
        if (c.parser == Parser::Date)
            ok = ParseDateArgument(c.text, DateKind::SkyDate, "--on", date, error);
        else if (c.parser == Parser::Int)
            ok = ParseIntArgument(c.text, 0, 90, "--tilt", value, error);
        else
            ok = ParseSizeArgument(c.text, 8192, "--size", width, height, error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.quoted), std::string::npos) << error;
        // Covers the whole message, not just the quotation. The cast matters where char is signed:
        // the bytes of "…" would be negative there and fail the comparison with 0x20.
        for (const char ch : error)
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) << error;
    }
}

} // namespace
