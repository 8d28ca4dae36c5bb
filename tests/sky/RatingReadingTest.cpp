#include "HoroscopeRatings.h"
#include "RatingExplanation.h"
#include "Reading.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Means over days worked out by tests/sky/worked_ratings.py, each day's
// ratings limited to 0..100 before the mean, rounded half away from zero.
TEST(Reading, MeanOfTheDaysMatchesTheIndependentScript)
{
    // clang-format off
    const struct
    {
        const char* name;
        int birth[3];
        ERatingPeriod period;
        int from[3];
        int count; // of days, when not the period's own
        SRatings mean;
    } cases[] = {
        // 36.57, 30.29, 56.0
        {"week", {5, 4, 1903}, ERatingPeriod::ThisWeek, {14, 12, 2002}, 0, {37, 30, 56}},
        // 49.08, 14.44, 51.76 over 6..30 September
        {"month", {28, 3, 1988}, ERatingPeriod::ThisMonth, {6, 9, 2047}, 0, {49, 14, 52}},
        // Money 14 and 31: 22.5 goes up
        {"half goes up", {11, 2, 1931}, ERatingPeriod::Today, {30, 10, 2099}, 2, {76, 13, 23}},
        {"tomorrow", {5, 4, 1903}, ERatingPeriod::Tomorrow, {13, 12, 2002}, 0, {31, 12, 35}},
    };
    // clang-format on
    CSkyScene scene;
    scene.Populate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CCalendarDate birth(c.birth[0], c.birth[1], c.birth[2]);
        SPeriodDays days = DaysOfPeriod(c.period, CCalendarDate(c.from[0], c.from[1], c.from[2]));
        if (c.count > 0)
            days.count = c.count;
        const SReading reading = ReadBirthDate(scene, birth, days);
        EXPECT_EQ(reading.ratings.luck, c.mean.luck);
        EXPECT_EQ(reading.ratings.love, c.mean.love);
        EXPECT_EQ(reading.ratings.money, c.mean.money);
        // The terms are the first day's, whatever day the bodies stopped on.
        CSkyScene firstDay;
        firstDay.Populate();
        firstDay.MoveBodies(days.first.GetDayNumber());
        EXPECT_EQ(reading.terms.Sum(ERating::Luck),
                  ComputeRatingTerms(firstDay, reading.sign, birth, days.first).Sum(ERating::Luck));
        for (const CSkyBody* body : scene.GetBodies())
            EXPECT_EQ(body->GetTrail().GetCount(), 0) << "rating records no trail";
    }
}

// The aspect that decided the factor: the sign of the factor (from the
// angle's distances to multiples of 30 and 45, by hand) picks the family.
TEST(RatingExplanation, DecidingAspect)
{
    // clang-format off
    const struct
    {
        double separation;
        int aspect;
        const char* name;
    } cases[] = {
        {0, 0, "conjunction"},       {10, 0, "conjunction"},  {22.5, 30, "semi-sextile"},
        {44, 45, "semi-square"},     {60, 60, "sextile"},     {100, 90, "square"},
        {118, 120, "trine"},         {140, 135, "sesquiquadrate"}, {150, 150, "quincunx"},
        {175, 180, "opposition"},    {180, 180, "opposition"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separation);
        SBodyTerm body;
        body.separation = c.separation;
        body.factor = AspectFactor(c.separation);
        EXPECT_EQ(DecidingAspect(body), c.aspect);
        EXPECT_STREQ(AspectName(DecidingAspect(body)), c.name);
    }
    EXPECT_STREQ(AspectName(75), "");
}

} // namespace
