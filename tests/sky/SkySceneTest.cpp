#include "SkyScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(SkyScene, PopulateBuildsBodiesAndConstellationsInOrder)
{
    CSkyScene scene;
    scene.Populate();
    const char* names[] = {"EARTH", "", "MERCURY", "VENUS", "MARS", "JUPITER"};
    ASSERT_EQ(scene.GetBodies().GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(scene.GetBodies().GetAt(i)->GetName(), names[i]);
    ASSERT_EQ(scene.GetConstellations().GetCount(), 12);
    EXPECT_EQ(scene.GetConstellations().GetAt(0)->GetName(), "Aquarius");
    EXPECT_EQ(scene.GetConstellations().GetAt(11)->GetName(), "Capricorn");
}

struct StepCase
{
    const char* name;
    int turn, target;
    bool results[3];
    int turns[3];
};

TEST(SkyScene, StepRotation)
{
    // clang-format off
    const StepCase cases[] = {
        {"passes the target", 10, 15, {true, true, false}, {12, 14, 15}},
        {"lands on the target", 10, 14, {true, true, false}, {12, 14, 14}},
        {"downward", 10, 5, {true, true, false}, {8, 6, 5}},
        {"already there", 7, 7, {false, false, false}, {7, 7, 7}},
    };
    // clang-format on
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSkyScene scene;
        scene.Populate();
        // The target comes from a constellation; Libra's centre truncates to
        // -130, so shift turn and target by the same amount.
        scene.TurnToSign(8);
        const int offset = scene.GetTurnTarget() - c.target;
        scene.SetTurn(c.turn + offset);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scene.StepRotation(), c.results[i]) << "call " << i;
            EXPECT_EQ(scene.GetTurn() - offset, c.turns[i]) << "call " << i;
        }
    }
}

TEST(SkyScene, TurnToSignTruncatesTowardZero)
{
    CSkyScene scene;
    scene.Populate();
    scene.TurnToSign(9); // Scorpio, centre at -107.48
    EXPECT_EQ(scene.GetTurnTarget(), -107);
    scene.TurnToSign(4); // Gemini, 101.22
    EXPECT_EQ(scene.GetTurnTarget(), 101);
}

TEST(SkyScene, ProjectionFollowsTheWindowShape)
{
    CSkyScene scene;
    EXPECT_EQ(scene.GetCamera().GetAt(2), 0.0); // until the first resize
    const double aspect = 800.0 / 400.0;
    scene.SetProjection(aspect, 15.0 / aspect);
    EXPECT_DOUBLE_EQ(scene.GetAspect(), 2.0);
    EXPECT_NEAR(scene.GetCamera().GetAt(2), -3.75 / std::tan(15 * kDegToRad), 1e-12);
    EXPECT_NEAR(scene.GetCamera().GetAt(2), -13.995, 0.001);
    scene.SetProjection(1.0, 15.0);
    EXPECT_NEAR(scene.GetCamera().GetAt(2), -27.99, 0.01);
}

// Moving the bodies and recording their trail points are two steps: a scene
// moved day after day without recording (a rated one) keeps no trail, and a
// recorded point is where the body stood when it was recorded.
TEST(SkyScene, MovingTheBodiesRecordsNoTrail)
{
    CSkyScene scene;
    scene.Populate();
    const CSkyBody& mars = *scene.GetBodies().GetAt(4);
    for (int day = 1070; day <= 1078; ++day)
        scene.MoveBodies(day);
    EXPECT_EQ(mars.GetTrail().GetCount(), 0);
    scene.RecordTrails();
    const CVector3 recorded(mars.GetSkyPoint());
    scene.MoveBodies(1200);
    for (const CSkyBody* body : scene.GetBodies()) {
        SCOPED_TRACE(body->GetName());
        EXPECT_EQ(body->GetTrail().GetCount(), body->GetParent() ? 1 : 0);
    }
    ASSERT_EQ(mars.GetTrail().GetCount(), 1);
    EXPECT_EQ(mars.GetTrail().GetAt(0)->DistanceTo(recorded), 0.0);
    // Mars moves about half a degree a day across the sky: 122 days apart
    // it stands well away from the recorded point (radius-5 sphere).
    EXPECT_GT(mars.GetSkyPoint().DistanceTo(recorded), 0.5);
}

// The user's tilt and turn stay within the sliders' ranges, 0..90 and
// -180..180 degrees, whatever is asked.
TEST(SkyScene, TiltAndTurnStayInTheirRanges)
{
    // clang-format off
    const struct
    {
        const char* name;
        int asked, tilt, turn;
    } cases[] = {
        {"within", 45, 45, 45},   {"lowest", 0, 0, 0},        {"below", -5, 0, -5},
        {"tilt's top", 90, 90, 90}, {"above the tilt", 91, 90, 91}, {"turn's ends", 180, 90, 180},
        {"beyond", 181, 90, 180}, {"far below", -1000, 0, -180},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSkyScene scene;
        EXPECT_EQ(scene.GetTilt(), 30) << "the tilt a new scene starts with";
        scene.SetTilt(c.asked);
        scene.SetTurn(c.asked);
        EXPECT_EQ(scene.GetTilt(), c.tilt);
        EXPECT_EQ(scene.GetTurn(), c.turn);
    }
}

} // namespace

namespace {

// A million days of an endless walk, across the 2099 to 1900 wrap again and
// again: the trails stay at 200 points and the positions do not drift from
// those of a fresh scene set to the same day.
TEST(SkyScene, AMillionStepWalk)
{
    CSkyScene scene;
    scene.Populate();
    CCalendarDate date(1, 1, 1900);
    for (int step = 0; step < 1000000; ++step) {
        if (date.GetDayNumber() < 36525)
            date.NextDay();
        else
            date.Set(1, 1, 1900);
        scene.MoveBodies(date.GetDayNumber());
        scene.RecordTrails();
    }
    for (const CSkyBody* body : scene.GetBodies())
        EXPECT_EQ(body->GetTrail().GetCount(), body->GetParent() ? CSkyBody::kMaxTrail : 0);
    // The walk runs through 73,049 days (1 January 1900 to 31 December 2099)
    // again and again: 1,000,000 = 13 x 73,049 + 50,363 steps from
    // 1 January 1900 ends on 21 November 2037.
    int d, m, y;
    date.GetDayMonthYear(d, m, y);
    EXPECT_EQ(d, 21);
    EXPECT_EQ(m, 11);
    EXPECT_EQ(y, 2037);
    // Positions come from the day alone: nothing the walk kept (the trails'
    // recycled points, say) may have moved them.
    CSkyScene fresh;
    fresh.Populate();
    fresh.MoveBodies(date.GetDayNumber());
    for (int i = 0; i < 6; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(scene.GetBodies().GetAt(i)->GetAt(c), fresh.GetBodies().GetAt(i)->GetAt(c));
    }
}

} // namespace
