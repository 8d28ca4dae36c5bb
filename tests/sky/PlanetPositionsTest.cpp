#include "CalendarDate.h"
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Geocentric ecliptic longitude and latitude, degrees, at 0h UT, from Swiss
// Ephemeris' Moshier theory (Debian's `swetest` package):
//   swetest -b14.12.2002 -ut0:00 -p02345 -fPlb -head -emos
// Its apparent places of date differ from geometric ones by under 0.01
// degree, far inside the tolerances below.
struct SPlace
{
    double longitude, latitude;
};

struct SEphemerisDay
{
    int day, month, year;
    SPlace sun, mercury, venus, mars, jupiter;
};

// clang-format off
constexpr SEphemerisDay kEphemeris[] = {
    {1, 1, 1901, {279.9091698, -0.0000010}, {267.6793556, -0.5633873}, {250.7521774, 1.2743116},
     {161.6438822, 3.2111792}, {265.9583112, 0.3069843}},
    {4, 7, 1925, {101.4893080, 0.0001918}, {116.7988775, 1.8707445}, {120.4828814, 1.4503589},
     {124.8048457, 1.2071270}, {288.4429123, -0.2085474}},
    {15, 6, 1950, {83.3321013, 0.0002176}, {60.4779732, -2.9992152}, {45.4599016, -2.1008555},
     {181.1807984, 0.3858651}, {337.2213799, -1.0172962}},
    {15, 6, 1980, {84.0417492, -0.0000596}, {108.5006829, 0.9679046}, {84.5325028, -1.0923107},
     {166.5216504, 0.8759003}, {153.7135472, 1.1144364}},
    {14, 12, 2002, {261.8076528, -0.0000818}, {277.7828391, -2.2915737}, {218.8009693, 2.7276599},
     {217.9732821, 0.8149327}, {137.9558208, 0.7043109}},
    {20, 3, 2025, {359.6263727, -0.0002093}, {8.1192532, 3.5330283}, {4.5557339, 8.5497121},
     {110.1574975, 2.9843263}, {74.2697733, -0.3395170}},
    {1, 9, 2060, {159.3415073, -0.0001447}, {178.8053188, 0.0818401}, {116.0647198, -1.4675227},
     {120.9183290, 0.9634082}, {91.7754636, -0.4187844}},
    {31, 12, 2099, {279.5855866, 0.0001163}, {286.3850968, -2.0863288}, {318.8674346, -1.8737410},
     {29.1214775, 0.9320610}, {201.0988061, 1.2729424}},
};
// clang-format on

// What each body's mean elements reach over 1900-2099, degrees: the
// elements leave out the perturbations (Jupiter's by Saturn up to about 0.3
// degree) and Kepler's equation is solved to first order only.
struct SBodyCheck
{
    const char* name;
    int index; // in the scene's body list; 0 (EARTH) stands for the Sun
    SPlace SEphemerisDay::*place;
    double longitudeTolerance, latitudeTolerance;
};

// clang-format off
constexpr SBodyCheck kBodies[] = {
    {"Sun", 0, &SEphemerisDay::sun, 0.03, 0.001},
    {"Mercury", 2, &SEphemerisDay::mercury, 0.1, 0.03},
    {"Venus", 3, &SEphemerisDay::venus, 0.05, 0.01},
    {"Mars", 4, &SEphemerisDay::mars, 0.06, 0.01},
    {"Jupiter", 5, &SEphemerisDay::jupiter, 0.3, 0.02},
};
// clang-format on

// -180..180
double LongitudeDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

SPlace SeenFromTheEarth(const CSkyScene& scene, int index)
{
    CVector3 direction;
    if (index == 0) {
        direction = *scene.GetBodies().GetAt(0);
        direction.Scale(-1);
    } else {
        direction = scene.GetBodies().GetAt(index)->GetSkyPoint();
    }
    SPlace place{};
    direction.GetLonLat(place.longitude, place.latitude);
    return place;
}

TEST(PlanetPositions, AgainstAPreciseEphemeris)
{
    CSkyScene scene;
    scene.Populate();
    for (const SEphemerisDay& day : kEphemeris) {
        const CCalendarDate date(day.day, day.month, day.year);
        scene.MoveBodies(date.GetDayNumber());
        for (const SBodyCheck& body : kBodies) {
            SCOPED_TRACE(testing::Message() << body.name << " on " << day.year << "-" << day.month << "-" << day.day);
            const SPlace expected = day.*body.place;
            const SPlace got = SeenFromTheEarth(scene, body.index);
            EXPECT_NEAR(LongitudeDifference(got.longitude, expected.longitude), 0.0, body.longitudeTolerance);
            EXPECT_NEAR(got.latitude, expected.latitude, body.latitudeTolerance);
        }
    }
}

} // namespace
