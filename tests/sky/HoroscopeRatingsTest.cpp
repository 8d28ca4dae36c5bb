#include "HoroscopeRatings.h"
#include "RatingTerms.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(HoroscopeRatings, AspectFactor)
{
    // clang-format off
    const struct
    {
        double angle, factor;
    } cases[] = {
        {0, -1}, {45, -1}, {90, -1}, {135, -1}, {180, -1},
        {30, 1}, {60, 1}, {120, 1}, {150, 1},
        {15, -1.0 / 3}, {22.5, 0.5}, {10, -5.0 / 9}, {200, 1.0 / 3}, {-60, 1}, {400, -7.0 / 9},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_NEAR(AspectFactor(c.angle), c.factor, 1e-12) << c.angle;
}

TEST(HoroscopeRatings, LatitudeRatio)
{
    // clang-format off
    const struct
    {
        double x, y, ratio;
    } cases[] = {
        {10, 5, 0.5}, {-10, 5, -0.5}, {5, 10, 0.5}, {2, -4, -0.5}, {-8, -2, 0.25}, {0, 3, 0},
        {3, 0, 1.0 / 300000},
    };
    // clang-format on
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

// 15 June 1980 and 14 December 2002: the date terms of the worked example,
// by hand. Birth: -(15 * 6 * 1980) = -178200; -178200 / 15 = -11880, rest of
// 50 -30; / 73 = -2441, -41; / 23 = -7747, -47. Today: 14 * 12 * 2002 =
// 336336; / 67 = 5019, 19; / 57 = 5900, 0; / 41 = 8203, 3.
TEST(HoroscopeRatings, DateTerms)
{
    EXPECT_EQ(NegatedDateProduct(15, 6, 1980), -178200);
    EXPECT_EQ(DateProduct(14, 12, 2002), 336336);
    CSkyScene scene;
    scene.Populate();
    const SRatingTerms terms = ComputeRatingTerms(scene, 4, CCalendarDate(15, 6, 1980), CCalendarDate(14, 12, 2002));
    const int birth[kRatingCount] = {-30, -41, -47};
    const int today[kRatingCount] = {19, 0, 3};
    for (int r = 0; r < kRatingCount; ++r) {
        SCOPED_TRACE(RatingName(static_cast<ERating>(r)));
        EXPECT_EQ(terms.birth[r], birth[r]);
        EXPECT_EQ(terms.today[r], today[r]);
    }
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
    scene.MoveBodies(static_cast<double>(today.GetDayNumber()));
    const SRatingTerms first = ComputeRatingTerms(scene, 4, CCalendarDate(15, 6, 1980), today);
    const SRatingTerms second = ComputeRatingTerms(scene, 4, CCalendarDate(1, 6, 1901), today);
    // By hand, Luck's birth terms: -178200 / 15 = -11880, rest -30; and
    // -(1 * 6 * 1901) = -11406, / 15 = -760, rest -10.
    EXPECT_EQ(first.Sum(ERating::Luck) - second.Sum(ERating::Luck), -30 - -10);
    for (int r = 0; r < kRatingCount; ++r) {
        SCOPED_TRACE(RatingName(static_cast<ERating>(r)));
        for (int k = 0; k < kRatedBodyCount; ++k)
            EXPECT_EQ(first.bodies[k].term, second.bodies[k].term) << "body " << k;
        EXPECT_EQ(first.today[r], second.today[r]);
    }
}

// Out-of-range birth values (a field that failed validation) still rate.
TEST(HoroscopeRatings, ExtremeBirthValuesStayInRange)
{
    CSkyScene scene;
    scene.Populate();
    const CCalendarDate today(14, 12, 2002);
    scene.MoveBodies(static_cast<double>(today.GetDayNumber()));
    for (int v : {INT_MIN, -1, 0, INT_MAX}) {
        const SRatingTerms terms = ComputeRatingTerms(scene, 0, CCalendarDate(v, v, v), today);
        for (int r = 0; r < kRatingCount; ++r) {
            EXPECT_GE(terms.Rating(static_cast<ERating>(r)), 0) << v;
            EXPECT_LE(terms.Rating(static_cast<ERating>(r)), 100) << v;
        }
    }
}

} // namespace
