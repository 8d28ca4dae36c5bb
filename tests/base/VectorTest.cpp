/*
 * Checks vector arithmetic, rotations and angle conversions by their numbers. The same three
 * components hold x, y, z or, after ToPolar, length, longitude and latitude in degrees, so the
 * caller has to know which form a vector is in. Conversions, rotations and arithmetic change the
 * vector in place.
 */
#include "Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kExact = 1e-12;

void ExpectVector(const CVector3& v, double x, double y, double z, double tolerance = kExact)
{
    EXPECT_NEAR(v.GetAt(0), x, tolerance);
    EXPECT_NEAR(v.GetAt(1), y, tolerance);
    EXPECT_NEAR(v.GetAt(2), z, tolerance);
}

TEST(Vector3, PolarConversions)
{
    // The zero vector has no direction; both its angles must come out as 0.
    CVector3 origin;
    origin.ToPolar();
    ExpectVector(origin, 0, 0, 0);

    CVector3 pole(0, 0, 5);
    pole.ToPolar();
    ExpectVector(pole, 5, 0, 90);

    // Longitudes come back in -180..180.
    CVector3 v(2, 270, 10);
    v.ToCartesian();
    v.ToPolar();
    ExpectVector(v, 2, -90, 10, 1e-9);

    CVector3 w(3, 30, -20);
    w.ToCartesian();
    ExpectVector(w, 3 * std::cos(20 * kDegToRad) * std::cos(30 * kDegToRad),
                 3 * std::cos(20 * kDegToRad) * std::sin(30 * kDegToRad), -3 * std::sin(20 * kDegToRad));
}

TEST(Vector3, Rotations)
{
    CVector3 y(0, 1, 0);
    // A positive angle about x takes y to z, and one about z takes x to y.
    y.RotateX(90);
    ExpectVector(y, 0, 0, 1);
    CVector3 x(1, 0, 0);
    x.RotateZ(90);
    ExpectVector(x, 0, 1, 0);
    CVector3 z(0, 0, 1);
    z.RotateX(-90);
    ExpectVector(z, 0, 1, 0);
}

TEST(Vector3, ArithmeticAndLengths)
{
    CVector3 v(3, 4, 12);
    EXPECT_DOUBLE_EQ(v.Length(), 13);
    EXPECT_DOUBLE_EQ(v.DistanceTo(CVector3(3, 4, 0)), 12);
    EXPECT_DOUBLE_EQ(v.Normalize(), 13); // the old length
    EXPECT_NEAR(v.Length(), 1, kExact);
    CVector3 a(1, 2, 3);
    // The calls chain on one vector: (2, 3, 4), then (4, 6, 8), then (4, 5, 6), then (2, 2.5, 3).
    a.Add(CVector3(1, 1, 1)).Scale(2).Subtract(CVector3(0, 1, 2)).Divide(2);
    ExpectVector(a, 2, 2.5, 3);
    double lon = 0, lat = 0;
    const CVector3 p(0, -2, 2);
    p.GetLonLat(lon, lat);
    EXPECT_NEAR(lon, -90, kExact);
    EXPECT_NEAR(lat, 45, kExact);
    ExpectVector(p, 0, -2, 2); // unchanged
    const double xyz[3] = {7, 8, 9};
    ExpectVector(CVector3(xyz), 7, 8, 9);
    EXPECT_EQ(CVector3(xyz).Data()[0], 7);
}

struct AngleCase
{
    const char* name;
    double value;
    double expected;
};

// The sign of the degrees covers minutes and seconds too. A 0 can't carry a minus, so 888 stands
// for minus zero: 888, 30, 0 gives -0.5. An hour is 15 degrees.
TEST(Vector3, CatalogueAngles)
{
    // clang-format off
    const AngleCase cases[] = {
        {"dms positive", DmsToDegrees(12, 45, 33), 12.759166666666667},
        {"dms negative", DmsToDegrees(-12, 45, 33), -12.759166666666667},
        {"dms minus zero", DmsToDegrees(888, 30, 0), -0.5},
        {"dms plus zero", DmsToDegrees(0, 30, 0), 0.5},
        {"hms", HmsToDegrees(20, 20, 39.8), 305.16583333333335},
        {"hms Hamal", HmsToDegrees(1, 7, 10.4), 16.793333333333333},
    };
    // clang-format on
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.value, c.expected, 1e-12);
    }
}

} // namespace
