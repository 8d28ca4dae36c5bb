#include "ArgumentParsing.h"

#include "SkyYears.h"

#include <QCoreApplication>
#include <QString>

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

// The words of the messages are the desktop's language; the names of options
// and the quoted arguments stay as typed.
QString Text(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string RangeOf(DateKind kind)
{
    return (kind == DateKind::Birth ? QCoreApplication::translate("CommandLine", "a date YYYY-MM-DD with %1")
                                          .arg(Q(BirthRangeText()))
                                    : QCoreApplication::translate("CommandLine", "a date YYYY-MM-DD from %1")
                                          .arg(Q(SkyRangeText())))
        .toStdString();
}

// "FIELD day must be 1 to 31 (got "32")"
std::string FieldRangeError(const char* message, std::string_view field, SFieldRange range, std::string_view text)
{
    return Text(message).arg(Q(field)).arg(range.min).arg(range.max).arg(Q(Quoted(text))).toStdString();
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
    return QCoreApplication::translate("CommandLine", "day %1, month %2, year %3")
        .arg(Q(span(kBirthDayRange)), Q(span(kBirthMonthRange)), Q(span(kBirthYearRange)))
        .toStdString();
}

std::string SkyRangeText()
{
    return QCoreApplication::translate("CommandLine", "%1 to %2")
        .arg(Q(IsoDate(FirstSkyDay())), Q(IsoDate(LastSkyDay())))
        .toStdString();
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
    const std::string notADate =
        QCoreApplication::translate("CommandLine", "%1 must be %2 (got %3)")
            .arg(Q(field), Q(RangeOf(kind)), Q(Quoted(text)))
            .toStdString();
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text, 0, 4, year)
        || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day)) {
        error = notADate;
        return false;
    }
    if (kind == DateKind::Birth) {
        // Checked in the order of the window's fields: day, month, year.
        if (!Within(day, kBirthDayRange)) {
            error = FieldRangeError(QT_TRANSLATE_NOOP("CommandLine", "%1 day must be %2 to %3 (got %4)"), field,
                                    kBirthDayRange, text);
            return false;
        }
        if (!Within(month, kBirthMonthRange)) {
            error = FieldRangeError(QT_TRANSLATE_NOOP("CommandLine", "%1 month must be %2 to %3 (got %4)"), field,
                                    kBirthMonthRange, text);
            return false;
        }
        if (!Within(year, kBirthYearRange)) {
            error = FieldRangeError(QT_TRANSLATE_NOOP("CommandLine", "%1 year must be %2 to %3 (got %4)"), field,
                                    kBirthYearRange, text);
            return false;
        }
    } else if (!IsSkyDate(day, month, year)) {
        error = notADate;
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
        error = QCoreApplication::translate("CommandLine", "%1 must be a whole number from %2 to %3 (got %4)")
                    .arg(Q(field))
                    .arg(min)
                    .arg(max)
                    .arg(Q(Quoted(text)))
                    .toStdString();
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
        error = QCoreApplication::translate("CommandLine", "%1 must be WIDTHxHEIGHT, each 1 to %2 pixels (got %3)")
                    .arg(Q(field))
                    .arg(maxSide)
                    .arg(Q(Quoted(text)))
                    .toStdString();
        return false;
    }
    width = w;
    height = h;
    return true;
}
