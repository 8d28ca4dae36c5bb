/*
 * Checks where the bodies of a populated scene stand on given days and which trail points they
 * keep. Each test builds its own CSkyScene and fills it with Populate; MoveBodies then sets the
 * positions for a day number, and RecordTrails stores trail points for the positions of that
 * moment. Results are read through Body by index. Such a reference shows the state after the
 * latest move, so a value to be compared later has to be copied first.
 */
#include "SkyScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDegreesTolerance = 0.05;

// std::fmod keeps the sign of its first argument, so a negative remainder is raised by one turn:
// -80.14 becomes 279.86, while 365 becomes 5.
double Normalized360(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// The entry is dereferenced unchecked, so the scene must be populated and the index lie within its
// list: 0 is the Earth, 1 the Sun, 4 Mars.
const CSkyBody& Body(const CSkyScene& scene, int index)
{
    return *scene.GetBodies().GetAt(index);
}

// The Sun seen from the Earth, against a precise ephemeris: turning the
// Earth's mean anomaly by 180 degrees was 3.8 degrees off here.
TEST(SkyBody, SunSeenFromTheEarth)
{
    // clang-format off
    struct Case
    {
        const char* name;
        double dayNumber;
        double longitude;
    } cases[] = {
        {"15 June 1980", -7138, 84.04},
        {"1 January 2000", 1, 279.86},
    };
    // clang-format on
    CSkyScene scene;
    scene.Populate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.MoveBodies(c.dayNumber);
        CVector3 sun(Body(scene, 0));
        // The Sun stands at the origin, so the Earth's position turned round points from the Earth
        // to the Sun.
        sun.Scale(-1);
        double lon = 0, lat = 0;
        sun.GetLonLat(lon, lat);
        EXPECT_NEAR(Normalized360(lon), c.longitude, kDegreesTolerance);
        EXPECT_NEAR(lat, 0, 1e-12);
        EXPECT_NEAR(Body(scene, 0).Length(), 1.0, 0.02);
    }
}

TEST(SkyBody, ElementsAtDayZeroAndMeanAnomalyRange)
{
    CSkyScene scene;
    scene.Populate();
    scene.MoveBodies(0.0);
    const COrbitalElements& earth = Body(scene, 0).GetElements();
    EXPECT_DOUBLE_EQ(earth.M.current, 356.047);
    EXPECT_DOUBLE_EQ(earth.w.current, 102.9404);
    const COrbitalElements& mars = Body(scene, 4).GetElements();
    EXPECT_DOUBLE_EQ(mars.N.current, mars.N.base);
    EXPECT_DOUBLE_EQ(mars.e.current, mars.e.base);
    EXPECT_DOUBLE_EQ(mars.M.current, 18.6021);

    // The negative days matter because a plain remainder could leave M below 0. The range is half
    // open: a full turn has to come out as 0, not 360.
    for (double d : {-36524.0, -7138.0, -1.0, 36525.0}) {
        scene.MoveBodies(d);
        for (const CSkyBody* body : scene.GetBodies()) {
            EXPECT_GE(body->GetElements().M.current, 0.0) << body->GetName() << " day " << d;
            EXPECT_LT(body->GetElements().M.current, 360.0) << body->GetName() << " day " << d;
        }
    }
}

TEST(SkyBody, SunStaysAtTheOriginWithoutTrail)
{
    CSkyScene scene;
    scene.Populate();
    for (double d : {-36524.0, 0.0, 1234.5, 36525.0}) {
        scene.MoveBodies(d);
        const CSkyBody& sun = Body(scene, 1);
        EXPECT_EQ(sun.Length(), 0.0);
        EXPECT_EQ(sun.GetTrail().GetCount(), 0);
        EXPECT_EQ(sun.GetName(), "");
    }
}

TEST(SkyBody, SkyPointLiesOnTheSphereTowardThePlanet)
{
    CSkyScene scene;
    scene.Populate();
    scene.MoveBodies(1000.0);
    const CSkyBody& earth = Body(scene, 0);
    for (int k = 2; k <= 5; ++k) {
        const CSkyBody& planet = Body(scene, k);
        SCOPED_TRACE(planet.GetName());
        EXPECT_EQ(planet.GetParent(), &earth);
        EXPECT_NEAR(planet.GetSkyPoint().Length(), 5.0, 1e-12);
        CVector3 toPlanet(planet);
        toPlanet.Subtract(earth).Normalize();
        CVector3 skyPoint(planet.GetSkyPoint());
        // Divided by the sphere's radius, 5, the sky point has unit length and can be compared
        // with the normalized direction.
        skyPoint.Divide(5.0);
        EXPECT_NEAR(toPlanet.DistanceTo(skyPoint), 0.0, 1e-12);
    }
}

TEST(SkyBody, TrailKeepsTheNewest200Points)
{
    CSkyScene scene;
    scene.Populate();
    const CSkyBody& mars = Body(scene, 4);
    scene.MoveBodies(0);
    scene.RecordTrails();
    const CVector3 first(mars.GetSkyPoint());
    for (int d = 1; d <= 200; ++d) {
        scene.MoveBodies(d);
        scene.RecordTrails();
    }
    EXPECT_EQ(mars.GetTrail().GetCount(), 200); // 201 updates
    EXPECT_EQ(mars.GetTrail().GetAt(0)->DistanceTo(mars.GetSkyPoint()), 0.0); // newest first
    for (const CVector3* point : mars.GetTrail())
        EXPECT_GT(point->DistanceTo(first), 0.0); // the first update is gone
    EXPECT_EQ(Body(scene, 0).GetTrail().GetCount(), 0); // EARTH has no parent
    scene.ClearTrails();
    EXPECT_EQ(mars.GetTrail().GetCount(), 0);
    scene.MoveBodies(7);
    scene.RecordTrails();
    EXPECT_EQ(mars.GetTrail().GetCount(), 1);
}

} // namespace
