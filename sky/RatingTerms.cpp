/*
 * Breaks a rating down into its integer parts. ComputeRatingTerms reads the bodies where the scene
 * has them now, so the scene must already stand at the day passed as today. It fills one term per
 * body and one date term per rating. Sum then adds the terms that Enters admits, and Rating clamps
 * that total.
 */
#include "RatingTerms.h"

#include "HoroscopeRatings.h"
#include "SkyScene.h"
#include "TranslatorMarks.h"

#include <cmath>

namespace {

constexpr double kTermScale = 25.0;

// The date terms' divisors, in the order Luck, Love, Money.
constexpr int kTodayDivisors[kRatingCount] = {67, 57, 41};
constexpr int kBirthDivisors[kRatingCount] = {15, 73, 23};
constexpr int kDateTermModulus = 50;

int Index(ERating rating)
{
    return static_cast<int>(rating);
}

// AspectFactor reads a separation and its mirror image alike (360 is a
// multiple of both 30 and 45), so 0..180 tells the whole story.
double Folded(double difference)
{
    // The sign is dropped first, so -200 becomes 200 and folds to 160, and 350 folds to 10.
    const double a = std::fmod(std::fabs(difference), 360.0);
    return a > 180.0 ? 360.0 - a : a;
}

} // namespace

const char* RatingName(ERating rating)
{
    constexpr const char* kNames[kRatingCount] = {QT_TRANSLATE_NOOP("RatingExplanation", "Luck"),
                                                  QT_TRANSLATE_NOOP("RatingExplanation", "Love"),
                                                  QT_TRANSLATE_NOOP("RatingExplanation", "Money")};
    return kNames[Index(rating)];
}

bool SRatingTerms::Enters(ERatedBody body, ERating rating)
{
    switch (body) {
    case ERatedBody::Mercury: return true;
    case ERatedBody::Sun:
    case ERatedBody::Jupiter: return rating == ERating::Luck;
    case ERatedBody::Venus: return rating == ERating::Love;
    case ERatedBody::Mars: return rating == ERating::Money;
    }
    return false;
}

int SRatingTerms::Sum(ERating rating) const
{
    // Both date terms are picked by rating, while all five body terms are tested in turn, since a
    // body's term is stored once and shared by the ratings it enters.
    int sum = kRatingBase + today[Index(rating)] + birth[Index(rating)];
    for (int k = 0; k < kRatedBodyCount; ++k) {
        if (Enters(static_cast<ERatedBody>(k), rating))
            sum += bodies[k].term;
    }
    return sum;
}

int SRatingTerms::Rating(ERating rating) const
{
    int value = Sum(rating);
    ClampRating(value);
    return value;
}

SRatingTerms ComputeRatingTerms(const CSkyScene& scene, int sign, const CCalendarDate& birth,
                                const CCalendarDate& today)
{
    SRatingTerms terms;
    const CConstellation* constellation = scene.GetConstellations().GetAt(sign);
    terms.centreLongitude = constellation->GetAt(1);
    terms.centreLatitude = constellation->GetAt(2);

    for (int k = 0; k < kRatedBodyCount; ++k) {
        SBodyTerm& body = terms.bodies[k];
        // Index 0 in the scene's list is EARTH, so the rated bodies start at 1.
        scene.GetBodies().GetAt(k + 1)->GetLonLat(body.longitude, body.latitude);
        if (static_cast<ERatedBody>(k) == ERatedBody::Sun) {
            body.factor = AspectFactor(body.longitude - terms.centreLongitude);
        } else {
            body.factor = AspectFactor(terms.centreLongitude - body.longitude);
            // The Sun skips this and keeps a ratio of 0, which limits its term to -25..25.
            body.latitudeRatio = LatitudeRatio(terms.centreLatitude, body.latitude);
        }
        body.separation = Folded(terms.centreLongitude - body.longitude);
        // The cast truncates toward zero: a ratio of 0.5 and a factor of -0.73 give -5.75, stored
        // as -5.
        body.term = static_cast<int>(kTermScale * (body.latitudeRatio + body.factor));
    }

    int d = 0, m = 0, y = 0;
    birth.GetDayMonthYear(d, m, y);
    const int pb = NegatedDateProduct(d, m, y);
    today.GetDayMonthYear(d, m, y);
    const int pt = DateProduct(d, m, y);
    for (int r = 0; r < kRatingCount; ++r) {
        // The division comes before the remainder: a product of 182160 gives Luck 182160 / 67 =
        // 2718, then 2718 % 50 = 18.
        terms.today[r] = (pt / kTodayDivisors[r]) % kDateTermModulus;
        // The remainder keeps the dividend's sign, so a negative product gives a term of -49..0.
        terms.birth[r] = (pb / kBirthDivisors[r]) % kDateTermModulus;
    }
    return terms;
}
