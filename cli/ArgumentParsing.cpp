#include "ArgumentParsing.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "SkyYears.h"

#include <QChar>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cstdio>

#include <algorithm>
#include <charconv>
#include <vector>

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

// The length of the UTF-8 character at text[pos..], or 0 when the bytes
// there are no well-formed one (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF).
std::size_t Utf8Length(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the second byte's range
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }
    if (length == 0 || pos + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    }
    return length;
}

// The code point of one well-formed UTF-8 character.
char32_t CodePoint(std::string_view character)
{
    static constexpr unsigned char kLeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t code = static_cast<unsigned char>(character[0]) & kLeadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3f);
    return code;
}

// Characters that show nothing, or change how the rest shows, where a
// terminal or a log viewer prints them: format characters (bidirectional
// overrides and isolates that reorder the line, zero-width ones, the soft
// hyphen), line and paragraph separators, spaces other than the ASCII one,
// unassigned and private code points, and Unicode's other default-ignorable
// ones (variation selectors, Hangul fillers).
bool IsInvisible(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space: return true;
    default: break;
    }
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code == 0x034f || within(0x115f, 0x1160) || within(0x17b4, 0x17b5) || within(0x180b, 0x180f)
           || code == 0x3164 || within(0xfe00, 0xfe0f) || code == 0xffa0 || within(0xe0100, 0xe01ef);
}

// What one character of an argument shows as, and how many bytes of the
// argument it took.
std::string ShownCharacter(std::string_view text, std::size_t pos, std::size_t& taken)
{
    const auto hex = [](const char* format, unsigned value) {
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, format, value);
        return std::string(escaped);
    };
    const auto c = static_cast<unsigned char>(text[pos]);
    taken = 1;
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    case '"': return "\\\"";
    default: break;
    }
    if (c < 0x20 || c == 0x7f)
        return hex("\\x%02x", c);
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    taken = Utf8Length(text, pos);
    if (taken == 0) {
        taken = 1;
        return hex("\\x%02x", c);
    }
    const char32_t code = CodePoint(text.substr(pos, taken));
    if (code < 0xa0 || IsInvisible(code)) // C1 controls, U+0080..U+009F, among them
        return code > 0xffff ? hex("\\U%08x", code) : hex("\\u%04x", code);
    return std::string(text.substr(pos, taken));
}

} // namespace

std::string EscapedText(std::string_view text)
{
    std::string shown;
    for (std::size_t pos = 0, taken = 0; pos < text.size(); pos += taken)
        shown += ShownCharacter(text, pos, taken);
    return shown;
}

// Terminals act on control characters (ESC sequences can retitle or clear
// them, CSI is one byte in Latin-1 and U+009B in UTF-8), and invisible ones
// make a text read as another, so none reaches stderr as it came. A long
// argument shows both its ends: names of files in one folder share their
// start, and differ at their end.
std::string QuotedArgument(std::string_view text)
{
    constexpr std::size_t kShownWidth = 40; // characters, each escape counted by its length
    constexpr std::size_t kEndWidth = kShownWidth / 2; // of each end, when cut
    struct SPiece
    {
        std::string shown;
        std::size_t width;
    };
    std::vector<SPiece> pieces;
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t taken = 0;
        std::string piece = ShownCharacter(text, pos, taken);
        const bool copied = taken > 1 && piece.size() == taken; // one character as it came
        const std::size_t pieceWidth = copied ? 1 : piece.size();
        pieces.push_back({std::move(piece), pieceWidth});
        width += pieceWidth;
        pos += taken;
    }
    std::string shown;
    if (width <= kShownWidth) {
        for (const SPiece& piece : pieces)
            shown += piece.shown;
        return Quoted(QString::fromStdString(shown)).toStdString();
    }
    std::size_t head = 0, headWidth = 0;
    for (; head < pieces.size() && headWidth + pieces[head].width <= kEndWidth; ++head) {
        headWidth += pieces[head].width;
        shown += pieces[head].shown;
    }
    std::size_t tail = pieces.size(), tailWidth = 0;
    for (; tail > head && tailWidth + pieces[tail - 1].width <= kEndWidth; --tail)
        tailWidth += pieces[tail - 1].width;
    shown += "\u2026"; // the ellipsis, in UTF-8
    for (; tail < pieces.size(); ++tail)
        shown += pieces[tail].shown;
    return Quoted(QString::fromStdString(shown)).toStdString();
}

namespace {

// One whole sentence a line, with placeholders a translation may reorder;
// the pieces are put in at one go, so a %1 in the user's text stays text.
template <typename... Pieces>
std::string Sentence(const char* text, const Pieces&... pieces)
{
    const QStringList values{QString::fromStdString(pieces)...};
    return JoinedAsTheScriptWrites(QCoreApplication::translate("CommandLine", text), values)
        .arg(QString::fromStdString(pieces)...)
        .toStdString();
}

// The field as the message names it: a value's name ("BIRTH") as the help
// names it in the language; an option ("--on") as typed.
std::string Field(std::string_view field)
{
    const std::string name(field);
    return QCoreApplication::translate("CommandLine", name.c_str(), "a value's name in --help").toStdString();
}

std::string Number(int value)
{
    return std::to_string(value);
}

bool Within(int value, SFieldRange range)
{
    return value >= range.min && value <= range.max;
}

} // namespace

std::string BirthRangeText()
{
    return Sentence(QT_TRANSLATE_NOOP("CommandLine", "day %1-%2, month %3-%4, year %5-%6"), Number(kBirthDayRange.min),
                    Number(kBirthDayRange.max), Number(kBirthMonthRange.min), Number(kBirthMonthRange.max),
                    Number(kBirthYearRange.min), Number(kBirthYearRange.max));
}

std::string SkyRangeText()
{
    return Sentence(QT_TRANSLATE_NOOP("CommandLine", "%1 to %2"), IsoDate(FirstSkyDay()), IsoDate(LastSkyDay()));
}

std::string IsoDate(const CCalendarDate& date)
{
    return IsoDateText(date).toStdString();
}

CCalendarDate CalendarDateOf(const CDateArgument& date)
{
    return CCalendarDate(date.day, date.month, date.year);
}

namespace {

// Why text is no date of its kind, with field and got put in.
std::string DateError(std::string_view text, DateKind kind, std::string_view field)
{
    const std::string got = QuotedArgument(text);
    if (kind == DateKind::Birth)
        return Sentence(QT_TRANSLATE_NOOP("CommandLine", "%1 must be a date YYYY-MM-DD with %2 (got %3)"), Field(field),
                        BirthRangeText(), got);
    return Sentence(QT_TRANSLATE_NOOP("CommandLine", "%1 must be a date YYYY-MM-DD from %2 to %3 (got %4)"),
                    Field(field), IsoDate(FirstSkyDay()), IsoDate(LastSkyDay()), got);
}

// Checked in the order of the window's fields: day, month, year.
bool CheckBirthFields(std::string_view text, std::string_view field, const CDateArgument& date, std::string& error)
{
    // clang-format off
    const struct
    {
        int value;
        SFieldRange range;
        const char* message;
    } fields[] = {
        {date.day, kBirthDayRange, QT_TRANSLATE_NOOP("CommandLine", "%1 day must be %2 to %3 (got %4)")},
        {date.month, kBirthMonthRange, QT_TRANSLATE_NOOP("CommandLine", "%1 month must be %2 to %3 (got %4)")},
        {date.year, kBirthYearRange, QT_TRANSLATE_NOOP("CommandLine", "%1 year must be %2 to %3 (got %4)")},
    };
    // clang-format on
    for (const auto& f : fields) {
        if (!Within(f.value, f.range)) {
            error = Sentence(f.message, Field(field), Number(f.range.min), Number(f.range.max), QuotedArgument(text));
            return false;
        }
    }
    const int days = DaysInMonthOf(date.month, date.year);
    if (date.day > days) {
        const QStringList values{QString::fromStdString(Field(field)),
                                 ReadingLocale().standaloneMonthName(date.month, QLocale::LongFormat),
                                 ReadingNumber(date.year), QString::fromStdString(QuotedArgument(text))};
        const QString sentence = QCoreApplication::translate("CommandLine", "%1 day: %2 %3 has %n days (got %4)",
                                                             "a month's name (%2) and its year (%3)", days);
        error = JoinedAsTheScriptWrites(sentence, values).arg(values[0], values[1], values[2], values[3]).toStdString();
        return false;
    }
    return true;
}

} // namespace

bool ParseDateArgument(std::string_view text, DateKind kind, std::string_view field, CDateArgument& date,
                       std::string& error)
{
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text, 0, 4, year)
        || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day)) {
        error = DateError(text, kind, field);
        return false;
    }
    const CDateArgument read{day, month, year};
    if (kind == DateKind::Birth) {
        if (!CheckBirthFields(text, field, read, error))
            return false;
    } else if (!IsSkyDate(day, month, year)) {
        error = DateError(text, kind, field);
        return false;
    }
    date = read;
    return true;
}

namespace {

// An optional '-' and ASCII digits, at most nine after any leading zeros
// (0042 is 42, in base ten), so the value never overflows an int.
bool ReadInt(std::string_view text, int& value)
{
    constexpr std::size_t kMaxDigits = 9;
    const std::string_view unsigned_ = text.substr(text.starts_with('-') ? 1 : 0);
    const std::size_t zeros = std::min(unsigned_.find_first_not_of('0'), unsigned_.size());
    const std::size_t digits = unsigned_.size() - zeros;
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, status] = std::from_chars(text.data(), end, parsed);
    if (status != std::errc() || stop != end || digits > kMaxDigits)
        return false;
    value = parsed;
    return true;
}

} // namespace

bool ParseIntArgument(std::string_view text, int min, int max, std::string_view field, int& value, std::string& error)
{
    int parsed = 0;
    if (!ReadInt(text, parsed) || parsed < min || parsed > max) {
        error = Sentence(QT_TRANSLATE_NOOP("CommandLine", "%1 must be a whole number from %2 to %3 (got %4)"),
                         Field(field), Number(min), Number(max), QuotedArgument(text));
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
    if (x == std::string_view::npos || !ReadInt(text.substr(0, x), w) || !ReadInt(text.substr(x + 1), h) || w < 1
        || h < 1 || w > maxSide || h > maxSide) {
        error = Sentence(QT_TRANSLATE_NOOP("CommandLine", "%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)"),
                         Field(field), Number(maxSide), QuotedArgument(text));
        return false;
    }
    width = w;
    height = h;
    return true;
}

std::string QuotedInFull(std::string_view text)
{
    std::string shown;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t taken = 0;
        shown += ShownCharacter(text, pos, taken);
        pos += taken;
    }
    return Quoted(QString::fromStdString(shown)).toStdString();
}
