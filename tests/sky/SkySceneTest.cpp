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
    const StepCase cases[] = {
        {"passes the target", 10, 15, {true, true, false}, {12, 14, 15}},
        {"lands on the target", 10, 14, {true, true, false}, {12, 14, 14}},
        {"downward", 10, 5, {true, true, false}, {8, 6, 5}},
        {"already there", 7, 7, {false, false, false}, {7, 7, 7}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSkyScene scene;
        scene.Populate();
        // The target comes from a constellation; Libra's centre truncates to
        // -130, so shift turn and target by the same amount.
        scene.TurnToSign(8);
        const int offset = scene.GetTurnTarget() - c.target;
        scene.m_turn = c.turn + offset;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scene.StepRotation(), c.results[i]) << "call " << i;
            EXPECT_EQ(scene.m_turn - offset, c.turns[i]) << "call " << i;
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

TEST(SkyScene, IntAndDoubleDatesGiveIdenticalPositions)
{
    CSkyScene a, b;
    a.Populate();
    b.Populate();
    a.SetDate(1078);
    b.SetDate(1078.0);
    for (int i = 0; i < 6; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(a.GetBodies().GetAt(i)->GetAt(c), b.GetBodies().GetAt(i)->GetAt(c));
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
        scene.SetDate(date.GetDayNumber());
    }
    for (const CSkyBody* body : scene.GetBodies())
        EXPECT_EQ(body->GetTrail().GetCount(), body->GetParent() ? CSkyBody::kMaxTrail : 0);
    int d, m, y;
    date.GetDayMonthYear(d, m, y);
    EXPECT_EQ(date.GetDayNumber(), CCalendarDate(d, m, y).GetDayNumber());
    CSkyScene fresh;
    fresh.Populate();
    fresh.SetDate(date.GetDayNumber());
    for (int i = 0; i < 6; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(scene.GetBodies().GetAt(i)->GetAt(c), fresh.GetBodies().GetAt(i)->GetAt(c));
    }
}

} // namespace
