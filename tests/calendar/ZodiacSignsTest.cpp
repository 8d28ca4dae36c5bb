#include "ZodiacSigns.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct SignCase
{
    int day, month;
    int sign;
};

// The cusps from both sides, and days past a month's end.
// clang-format off
constexpr SignCase kCases[] = {
    {1, 1, 11}, {19, 1, 11}, {20, 1, 0}, {18, 2, 0}, {19, 2, 1}, {20, 3, 1}, {21, 3, 2},
    {19, 4, 2}, {20, 4, 3}, {20, 5, 3}, {21, 5, 4}, {20, 6, 4}, {21, 6, 5}, {22, 7, 5},
    {23, 7, 6}, {22, 8, 6}, {23, 8, 7}, {22, 9, 7}, {23, 9, 8}, {22, 10, 8}, {23, 10, 9},
    {21, 11, 9}, {22, 11, 10}, {21, 12, 10}, {22, 12, 11}, {31, 12, 11},
    {31, 4, 3},  // counts as 1 May
    {0, 1, 11},  // counts as 31 December of the year before
    {32, 12, 11},
    {0, 3, 1},   // the last day of February
};
// clang-format on

TEST(ZodiacSigns, CuspsInEveryYear)
{
    for (int year = 1901; year <= 2099; ++year) {
        for (const SignCase& c : kCases)
            ASSERT_EQ(SignOfBirthDate(c.day, c.month, year), c.sign) << c.day << "." << c.month << "." << year;
    }
}

TEST(ZodiacSigns, LeapDays)
{
    EXPECT_EQ(SignOfBirthDate(29, 2, 2000), 1);
    EXPECT_EQ(SignOfBirthDate(29, 2, 2001), 1); // 1 March 2001
}

// A field that failed its range check still gives a sign, and a sane one.
TEST(ZodiacSigns, AnyIntGivesASignWithoutOverflow)
{
    const int values[] = {INT_MIN, -1, 0, 1, 13, 31, 2099, 100000, INT_MAX};
    for (int d : values) {
        for (int m : values) {
            for (int y : values) {
                const int sign = SignOfBirthDate(d, m, y);
                ASSERT_GE(sign, 0);
                ASSERT_LE(sign, 11);
            }
        }
    }
    EXPECT_EQ(SignOfBirthDate(15, 6, INT_MAX), 4);
    EXPECT_EQ(SignOfBirthDate(15, 6, INT_MIN), 4);
}

TEST(ZodiacSigns, Labels)
{
    const char* expected[] = {"AQUARIUS ", "PISCES ", "ARIES ", "TAURUS ",  "GEMINI ",       "CANCER ",
                              "LEO ",      "VIRGO ",  "LIBRA ", "SCORPIO ", "SAGGITTARIUS ", "CAPRICORN "};
    for (int i = 0; i < kSignCount; ++i)
        EXPECT_EQ(std::string(g_signLabels[i]), expected[i]);
}

} // namespace
