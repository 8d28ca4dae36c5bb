#include "CatalogueStar.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDegreesTolerance = 0.005;

struct StarCase
{
    const char* name;
    double rightAscension, declination;
    double longitude, latitude;
};

// Source: the worked examples given with the star catalogue (longitude and
// latitude to 2 decimals), checked by hand with the rotations the catalogue
// prescribes. Hamal: RA 1 h 7 min 10.4 s = 16.793333 deg, Dec +23 deg 27' 45"
// = 23.4625 deg. Its longitude turned by +0.42121 deg is 17.214543; tipping
// the (y, z) pair by -23.5 deg takes its angle from 55.7115 to 32.2115 deg;
// turned back by 0.42121 deg the point lies at (x, y, z) = (0.87920, 0.40127,
// 0.25688): longitude atan2(y, x) = 24.532, latitude asin(z) = 14.885.
TEST(CatalogueStar, EclipticPlaces)
{
    // clang-format off
    const StarCase cases[] = {
        {"Hamal", HmsToDegrees(1, 7, 10.4), DmsToDegrees(23, 27, 45), 24.53, 14.88},
        {"Heze", HmsToDegrees(13, 34, 41.6), DmsToDegrees(888, 35, 45), -157.90, 8.81},
        {"Sadelmelik", HmsToDegrees(22, 5, 47), DmsToDegrees(0, 19, 11), -26.43, 11.14},
    };
    // clang-format on
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CCatalogueStar star(c.name, c.rightAscension, c.declination);
        EXPECT_NEAR(star.GetAt(0), 5.0, 1e-12);
        EXPECT_NEAR(star.GetAt(1), c.longitude, kDegreesTolerance);
        EXPECT_NEAR(star.GetAt(2), c.latitude, kDegreesTolerance);
        EXPECT_EQ(star.GetName(), c.name);
    }
    EXPECT_NEAR(DmsToDegrees(888, 35, 45), -0.595833, 1e-6);
}

} // namespace
