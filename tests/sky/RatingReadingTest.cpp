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

// The sums in words, with the terms of worked_ratings.py: born 5 April 1903
// (Aries) on 14 December 2002, and a Luck of 114 shown as 100 for
// 3 February 1975 (Aquarius) on 1 March 1901.
TEST(RatingExplanation, SumsInWords)
{
    CSkyScene scene;
    scene.Populate();
    const SReading ariesReading = ReadBirthDate(scene, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1});
    EXPECT_EQ(ariesReading.sign, 2);
    EXPECT_EQ(ariesReading.constellation, "Aries");
    const SRatingTerms& aries = ariesReading.terms;
    EXPECT_EQ(SumText(aries, ERating::Luck), "50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31");
    EXPECT_EQ(SumText(aries, ERating::Love), "50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12");
    EXPECT_EQ(SumText(aries, ERating::Money), "50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35");

    const SRatingTerms clamped =
        ReadBirthDate(scene, CCalendarDate(3, 2, 1975), {CCalendarDate(1, 3, 1901), 1}).terms;
    EXPECT_EQ(SumText(clamped, ERating::Luck),
              "50 base + 35 today - 40 birth + 28 Mercury + 22 Sun + 19 Jupiter = 114, shown as 100");
    EXPECT_EQ(clamped.Sum(ERating::Luck), 114);
    EXPECT_EQ(clamped.Rating(ERating::Luck), 100);

    // The Sun reads as longitude 0, so it stands as far from Aries' centre
    // (longitude 30.59) as that: nearest the semi-sextile, factor +0.96.
    const std::string sun = BodyText(aries, ERatedBody::Sun, "Aries");
    EXPECT_NE(sun.find("Sun stands 30.6 degrees from the centre of Aries; the semi-sextile (30 degrees) decides its factor, +0.96"),
              std::string::npos)
        << sun;
    EXPECT_NE(sun.find("term +24."), std::string::npos) << sun;
    const std::string reading = ExplanationText(aries, "Aries");
    for (const char* part : {"Luck: 50 base", "Love: 50 base", "Money: 50 base", "Mercury stands", "Venus stands",
                             "Mars stands", "Jupiter stands", "latitude"})
        EXPECT_NE(reading.find(part), std::string::npos) << part;
}

// The sentence was formatted into a fixed buffer and its would-be length
// copied out, so a name longer than the buffer read past its end.
TEST(RatingExplanation, ALongNameIsWrittenWhole)
{
    CSkyScene scene;
    scene.Populate();
    const SRatingTerms aries =
        ReadBirthDate(scene, CCalendarDate(5, 4, 1903), {CCalendarDate(14, 12, 2002), 1}).terms;
    const std::string name(1000, 'N');
    const std::string mars = BodyText(aries, ERatedBody::Mars, name);
    EXPECT_EQ(mars.rfind("Mars stands ", 0), 0u) << mars.substr(0, 80);
    EXPECT_NE(mars.find(" from the centre of " + name + "; the opposition (180 degrees) decides its factor, "),
              std::string::npos);
    EXPECT_NE(mars.find("; latitude "), std::string::npos);
    EXPECT_EQ(mars.substr(mars.size() - 10), "; term -3.");
    EXPECT_EQ(mars.find('\0'), std::string::npos);
}

} // namespace
