#include "Reading.h"
#include "SkyScene.h"
#include "ZodiacSigns.h"

#include <gtest/gtest.h>

namespace {

// Complete ratings worked out from the rating rules alone, by
// tests/sky/worked_ratings.py (its own positions from the mean elements,
// the published centres of Aquarius and Aries). No sum is clamped, every
// body's term and every date term is non-zero in some row, and no term sits
// so close to a whole number that the centres' last decimal could move it.
struct SWorkedRating
{
    int birth[3]; // day, month, year
    int sky[3];
    int sign;
    int today[3]; // Luck, Love, Money
    int birthTerms[3];
    int sun, mercury, venus, mars, jupiter;
    int luck, love, money;
};

// clang-format off
constexpr SWorkedRating kWorked[] = {
    {{11, 2, 1903}, {2, 3, 1901}, 0, {20, 0, 28}, {-41, -23, -20}, 22, 12, 10, -12, 20, 83, 49, 58},
    {{10, 4, 1962}, {17, 8, 1933}, 2, {23, 12, 11}, {-32, -25, -12}, 24, -22, -8, 22, 27, 70, 7, 49},
    {{18, 2, 1931}, {10, 11, 1968}, 0, {31, 47, 30}, {-34, -2, -22}, 22, 16, -21, -14, 12, 97, 90, 60},
    {{5, 4, 1903}, {14, 12, 2002}, 2, {19, 0, 3}, {-37, -21, -4}, 24, -11, -6, -3, -14, 31, 12, 35},
    {{14, 2, 1944}, {21, 5, 2020}, 0, {15, 21, 23}, {-28, -45, -16}, 22, 9, -8, -27, -24, 44, 27, 39},
    {{28, 3, 1988}, {6, 9, 2047}, 2, {49, 39, 46}, {-32, -37, -10}, 24, 12, 13, -12, -12, 91, 77, 86},
    {{30, 1, 2010}, {12, 1, 2075}, 0, {21, 36, 7}, {-20, -26, -21}, 22, 26, 7, -1, -15, 84, 93, 61},
    {{11, 2, 1931}, {30, 10, 2099}, 0, {48, 47, 8}, {-32, -31, -47}, 22, -18, -22, 21, 22, 92, 26, 14},
};
// clang-format on

class RatingTable : public ::testing::Test
{
protected:
    void SetUp() override { m_scene.Populate(); }
    CSkyScene m_scene;
};

TEST_F(RatingTable, CompleteRatingsMatchTheIndependentScript)
{
    for (const SWorkedRating& w : kWorked) {
        SCOPED_TRACE(testing::Message() << "born " << w.birth[2] << "-" << w.birth[1] << "-" << w.birth[0]
                                        << ", sky of " << w.sky[2] << "-" << w.sky[1] << "-" << w.sky[0]);
        const CCalendarDate birth(w.birth[0], w.birth[1], w.birth[2]);
        const CCalendarDate sky(w.sky[0], w.sky[1], w.sky[2]);
        ASSERT_EQ(SignOfBirthDate(w.birth[0], w.birth[1], w.birth[2]), w.sign);
        const SRatings ratings = ReadBirthDate(m_scene, birth, {sky, 1}).ratings;
        EXPECT_EQ(ratings.luck, w.luck);
        EXPECT_EQ(ratings.love, w.love);
        EXPECT_EQ(ratings.money, w.money);
    }
}

// The same rows term by term: a wrong term cannot hide behind another.
TEST_F(RatingTable, EachTermMatchesTheIndependentScript)
{
    for (const SWorkedRating& w : kWorked) {
        SCOPED_TRACE(testing::Message() << "born " << w.birth[2] << "-" << w.birth[1] << "-" << w.birth[0]
                                        << ", sky of " << w.sky[2] << "-" << w.sky[1] << "-" << w.sky[0]);
        const SReading reading = ReadBirthDate(m_scene, CCalendarDate(w.birth[0], w.birth[1], w.birth[2]),
                                               {CCalendarDate(w.sky[0], w.sky[1], w.sky[2]), 1});
        ASSERT_EQ(reading.sign, w.sign);
        const SRatingTerms& terms = reading.terms;
        for (int r = 0; r < kRatingCount; ++r) {
            EXPECT_EQ(terms.today[r], w.today[r]) << "rating " << r;
            EXPECT_EQ(terms.birth[r], w.birthTerms[r]) << "rating " << r;
        }
        EXPECT_EQ(terms.Body(ERatedBody::Sun).term, w.sun);
        EXPECT_EQ(terms.Body(ERatedBody::Mercury).term, w.mercury);
        EXPECT_EQ(terms.Body(ERatedBody::Venus).term, w.venus);
        EXPECT_EQ(terms.Body(ERatedBody::Mars).term, w.mars);
        EXPECT_EQ(terms.Body(ERatedBody::Jupiter).term, w.jupiter);
        EXPECT_EQ(terms.Sum(ERating::Luck), w.luck);
        EXPECT_EQ(terms.Sum(ERating::Love), w.love);
        EXPECT_EQ(terms.Sum(ERating::Money), w.money);
    }
}

} // namespace
