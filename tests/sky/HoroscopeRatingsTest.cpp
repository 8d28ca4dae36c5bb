#include "HoroscopeRatings.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(HoroscopeRatings, AspectFactor)
{
    const struct
    {
        double angle, factor;
    } cases[] = {
        {0, -1}, {45, -1}, {90, -1}, {135, -1}, {180, -1},
        {30, 1}, {60, 1}, {120, 1}, {150, 1},
        {15, -1.0 / 3}, {22.5, 0.5}, {10, -5.0 / 9}, {200, 1.0 / 3}, {-60, 1}, {400, -7.0 / 9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AspectFactor(c.angle), c.factor, 1e-12) << c.angle;
}

TEST(HoroscopeRatings, LatitudeRatio)
{
    const struct
    {
        double x, y, ratio;
    } cases[] = {
        {10, 5, 0.5}, {-10, 5, -0.5}, {5, 10, 0.5}, {2, -4, -0.5}, {-8, -2, 0.25}, {0, 3, 0},
        {3, 0, 1.0 / 300000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LatitudeRatio(c.x, c.y), c.ratio, 1e-12) << c.x << ", " << c.y;
}

TEST(HoroscopeRatings, ClampAndTruncation)
{
    int v = 150;
    ClampRating(v);
    EXPECT_EQ(v, 100);
    v = -5;
    ClampRating(v);
    EXPECT_EQ(v, 0);
    v = 42;
    ClampRating(v);
    EXPECT_EQ(v, 42);
    EXPECT_EQ(static_cast<int>(25.0 * AspectFactor(15)), -8); // toward zero, not -9
}

// 15 June 1980 and 14 December 2002: the date terms of the worked example.
TEST(HoroscopeRatings, DateTerms)
{
    const int pb = NegatedDateProduct(15, 6, 1980);
    const int pt = DateProduct(14, 12, 2002);
    EXPECT_EQ(pb, -178200);
    EXPECT_EQ(pt, 336336);
    EXPECT_EQ((pb / 15) % 50, -30);
    EXPECT_EQ((pb / 73) % 50, -41);
    EXPECT_EQ((pb / 23) % 50, -47);
    EXPECT_EQ((pt / 67) % 50, 19);
    EXPECT_EQ((pt / 57) % 50, 0);
    EXPECT_EQ((pt / 41) % 50, 3);
    // Beyond 32 bits the product wraps in two's complement.
    EXPECT_EQ(DateProduct(100000, 100000, 1), static_cast<int>(10000000000LL - 2 * 4294967296LL));
    EXPECT_EQ(NegatedDateProduct(INT_MIN, 1, 1), INT_MIN);
    EXPECT_EQ(NegatedDateProduct(-1, 1, 1), 1);
}

// Between two birth dates on the same sky and sign, only the birth terms
// differ, so the ratings move by exactly their difference.
TEST(HoroscopeRatings, BirthDateEntersThroughItsTermsOnly)
{
    CSkyScene scene;
    scene.Populate();
    const CCalendarDate today(14, 12, 2002);
    scene.SetDate(static_cast<double>(today.GetDayNumber()));
    int luck1, love1, money1, luck2, love2, money2;
    scene.ComputeRatings(4, CCalendarDate(15, 6, 1980), today, luck1, love1, money1);
    scene.ComputeRatings(4, CCalendarDate(1, 6, 1901), today, luck2, love2, money2);
    const int pb1 = NegatedDateProduct(15, 6, 1980), pb2 = NegatedDateProduct(1, 6, 1901);
    for (int r : {luck1, love1, money1, luck2, love2, money2}) {
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 100);
    }
    // Luck is unclamped for both on this sky, so the difference is exact.
    ASSERT_GT(luck1, 0);
    ASSERT_LT(luck2, 100);
    EXPECT_EQ(luck1 - luck2, (pb1 / 15) % 50 - (pb2 / 15) % 50);
}

// Out-of-range birth values (a field that failed validation) still rate.
TEST(HoroscopeRatings, ExtremeBirthValuesStayInRange)
{
    CSkyScene scene;
    scene.Populate();
    const CCalendarDate today(14, 12, 2002);
    scene.SetDate(static_cast<double>(today.GetDayNumber()));
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        int luck, love, money;
        scene.ComputeRatings(0, CCalendarDate(v, v, v), today, luck, love, money);
        for (int r : {luck, love, money}) {
            EXPECT_GE(r, 0);
            EXPECT_LE(r, 100);
        }
    }
}

} // namespace
