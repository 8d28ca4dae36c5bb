#include "ZodiacSigns.h"

#include "CalendarDate.h"
#include "TranslatorMarks.h"

#include <cstdint>

// The machine output's labels; a person reads them in the desktop's language
// through words/ (SkyWords).
// clang-format off
const char* const g_signLabels[kSignCount] = {
    QT_TRANSLATE_NOOP("ZodiacSigns", "AQUARIUS "),     QT_TRANSLATE_NOOP("ZodiacSigns", "PISCES "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "ARIES "),        QT_TRANSLATE_NOOP("ZodiacSigns", "TAURUS "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "GEMINI "),       QT_TRANSLATE_NOOP("ZodiacSigns", "CANCER "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "LEO "),          QT_TRANSLATE_NOOP("ZodiacSigns", "VIRGO "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "LIBRA "),        QT_TRANSLATE_NOOP("ZodiacSigns", "SCORPIO "),
    QT_TRANSLATE_NOOP("ZodiacSigns", "SAGGITTARIUS "), QT_TRANSLATE_NOOP("ZodiacSigns", "CAPRICORN "),
};
// clang-format on

std::string SignName(int sign)
{
    std::string name = g_signLabels[sign];
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

namespace {

struct DayOfMonth
{
    int day;
    int month;
};

// The first cusp is the first day of Aquarius; each later one is the last day
// of the sign it closes, from Aquarius (18 February) to Sagittarius
// (21 December).
// clang-format off
constexpr DayOfMonth kCusps[kSignCount] = {
    {20, 1}, {18, 2}, {20, 3}, {19, 4}, {20, 5}, {20, 6},
    {22, 7}, {22, 8}, {22, 9}, {22, 10}, {21, 11}, {21, 12},
};
// clang-format on

constexpr int kCapricorn = 11;

} // namespace

int SignOfBirthDate(int day, int month, int year)
{
    // Day numbers of the birth year, in 64 bits so a year far out of range
    // still compares day and month rather than saturated values.
    const std::int64_t t = DayNumberOf(day, month, year);
    if (t < DayNumberOf(kCusps[0].day, kCusps[0].month, year))
        return kCapricorn;
    if (t <= DayNumberOf(kCusps[1].day, kCusps[1].month, year))
        return 0;
    for (int k = 2; k < kSignCount; ++k) {
        if (t <= DayNumberOf(kCusps[k].day, kCusps[k].month, year))
            return k - 1;
    }
    return kCapricorn;
}
