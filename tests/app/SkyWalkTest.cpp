// The sky's walk and turn on their own, tick by tick: no window, no timer.

#include "SkyWalk.h"
#include "WalkedSky.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Records what the walk asks of the sky. Its turn moves 2 degrees a step
// toward 30 degrees a sign, as a stand-in for the constellations.
class CRecordedSky final : public CWalkedSky
{
public:
    bool StandsAt(int dayNumber) const override { return !days.empty() && days.back() == dayNumber; }
    void MoveBodies(int dayNumber) override { days.push_back(dayNumber); }
    void RecordTrails() override { ++trailPoints; }
    void ClearTrails() override { ++trailClears; }
    void TurnToSign(int sign) override { target = 30 * sign; }
    bool StepTurn() override
    {
        ++turnSteps;
        if (std::abs(target - turn) <= 2) {
            turn = target;
            return false;
        }
        turn += target > turn ? 2 : -2;
        return true;
    }

    std::vector<int> days; // day numbers, in the order moved to
    int trailPoints = 0;
    int trailClears = 0;
    int turn = 0;
    int target = 0;
    int turnSteps = 0;
};

struct SDay
{
    int day, month, year;
};

std::string Text(const CCalendarDate& date)
{
    int day = 0, month = 0, year = 0;
    date.GetDayMonthYear(day, month, year);
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

std::string Text(const SDay& day)
{
    return Text(CCalendarDate(day.day, day.month, day.year));
}

class SkyWalkTest : public ::testing::Test
{
protected:
    // Ticks until the walk stops, at most `limit`; each day shown, in order.
    std::vector<std::string> WalkToEnd(int limit = 1000)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < limit && m_walk.IsBusy(); ++i) {
            if (m_walk.Step() == CSkyWalk::EStep::Day)
                shown.push_back(Text(m_walk.Date()));
        }
        return shown;
    }

    CRecordedSky m_sky;
    CSkyWalk m_walk{m_sky};
};

// The four months before the day, the day after their start shown first and
// the day itself last (worked examples of the window's Submit); from
// 1 January 1900 where four months would begin before the sky; and a replay
// up to the sky's last day, whose end mark an endless walk also has, still
// ends.
TEST_F(SkyWalkTest, ReplayShowsTheMonthsUpToItsDayThenEndsOnce)
{
    // clang-format off
    const struct
    {
        const char* name;
        SDay day;
        SDay first;
        int days; // counted on a calendar
    } cases[] = {
        {"mid-June", {15, 6, 2003}, {16, 2, 2003}, 120},
        {"from the last of February", {30, 6, 2003}, {1, 3, 2003}, 122},
        {"from 31 March", {31, 7, 2003}, {1, 4, 2003}, 122},
        {"the sky's last day", {31, 12, 2099}, {1, 9, 2099}, 122},
        {"four months back lie before 1900", {15, 3, 1900}, {1, 1, 1900}, -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int clearsBefore = m_sky.trailClears;
        const int pointsBefore = m_sky.trailPoints;
        const CCalendarDate day(c.day.day, c.day.month, c.day.year);
        m_walk.ReplayUpTo(day);
        EXPECT_TRUE(m_walk.IsBusy());
        EXPECT_EQ(m_sky.trailClears, clearsBefore + 1);

        const std::vector<std::string> shown = WalkToEnd();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), Text(c.first));
        EXPECT_EQ(shown.back(), Text(c.day));
        if (c.days > 0) {
            EXPECT_EQ(static_cast<int>(shown.size()), c.days);
        }
        EXPECT_EQ(m_sky.trailPoints - pointsBefore, static_cast<int>(shown.size()));
        EXPECT_FALSE(m_walk.IsBusy());
        EXPECT_TRUE(m_sky.StandsAt(day.GetDayNumber()));
        EXPECT_EQ(m_walk.Step(), CSkyWalk::EStep::Idle); // the end was told once
    }
}

// A Trace walk from the day before the sky's end: the end, held one tick,
// then on from 2 January 1900, and never a stop. A second Trace meanwhile
// changes nothing; a replay takes over and ends.
TEST_F(SkyWalkTest, TraceGoesOnWithoutEndUntilAReplayTakesOver)
{
    ASSERT_TRUE(m_walk.Trace(CCalendarDate(30, 12, 2099)));
    const CSkyWalk::EStep expected[] = {CSkyWalk::EStep::Day, CSkyWalk::EStep::Held, CSkyWalk::EStep::Day,
                                        CSkyWalk::EStep::Day};
    const char* dates[] = {"31.12.2099", "1.1.1900", "2.1.1900", "3.1.1900"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(dates[i]);
        EXPECT_EQ(m_walk.Step(), expected[i]);
        EXPECT_EQ(Text(m_walk.Date()), dates[i]);
    }
    EXPECT_EQ(m_sky.days.size(), 3u); // the held tick moves nothing

    EXPECT_FALSE(m_walk.Trace(CCalendarDate(15, 6, 2003)));
    EXPECT_EQ(Text(m_walk.Date()), "3.1.1900");
    for (int i = 0; i < 80000; ++i)
        ASSERT_NE(m_walk.Step(), CSkyWalk::EStep::Ended) << i;
    EXPECT_TRUE(m_walk.IsBusy());

    m_walk.ReplayUpTo(CCalendarDate(15, 6, 2003));
    EXPECT_EQ(WalkToEnd().back(), "15.6.2003");
    EXPECT_FALSE(m_walk.IsBusy());
}

// The trails go on from the day the sky shows; from any other day they would
// jump, so they begin afresh.
TEST_F(SkyWalkTest, TraceKeepsTheTrailsOnlyWhereTheSkyStands)
{
    const CCalendarDate today(15, 6, 2003);
    // clang-format off
    const struct
    {
        const char* name;
        int skyDay;
        int clears;
    } cases[] = {
        {"sky at today", today.GetDayNumber(), 0},
        {"sky at another day", today.GetDayNumber() - 40, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordedSky sky;
        CSkyWalk walk(sky);
        sky.MoveBodies(c.skyDay);
        ASSERT_TRUE(walk.Trace(today));
        EXPECT_EQ(sky.trailClears, c.clears);
        EXPECT_EQ(walk.Step(), CSkyWalk::EStep::Day);
        EXPECT_EQ(Text(walk.Date()), "16.6.2003");
    }
}

// Stopped mid-walk: the sky stays at the day reached, and a Trace may start.
TEST_F(SkyWalkTest, StopMidWalkKeepsTheDayReached)
{
    m_walk.ReplayUpTo(CCalendarDate(15, 6, 2003));
    for (int i = 0; i < 10; ++i)
        m_walk.Step();
    m_walk.Stop();
    EXPECT_FALSE(m_walk.IsBusy());
    EXPECT_EQ(Text(m_walk.Date()), "25.2.2003");
    const std::size_t moved = m_sky.days.size();
    EXPECT_EQ(m_walk.Step(), CSkyWalk::EStep::Idle);
    EXPECT_EQ(m_sky.days.size(), moved);
    EXPECT_TRUE(m_walk.Trace(CCalendarDate(15, 6, 2003)));
}

// The turn steps until the sky reaches the sign and says so once; a new sign
// takes over a running turn, and the user may end one.
TEST_F(SkyWalkTest, TurnReachesTheSignAndEndsOnce)
{
    // clang-format off
    const struct
    {
        const char* name;
        int from;
        int sign;
        int stepped; // 2 degrees a step, the last shorter step ends it
    } cases[] = {
        {"ahead", 0, 3, 44},
        {"behind", 100, 1, 34},
        {"there already", 60, 2, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordedSky sky;
        sky.turn = c.from;
        CSkyWalk walk(sky);
        walk.TurnToSign(c.sign);
        EXPECT_TRUE(walk.IsTurning());
        int stepped = 0;
        CSkyWalk::ETurn step = CSkyWalk::ETurn::Stepped;
        for (int i = 0; i < 1000 && step == CSkyWalk::ETurn::Stepped; ++i) {
            step = walk.StepTurn();
            stepped += step == CSkyWalk::ETurn::Stepped;
        }
        EXPECT_EQ(step, CSkyWalk::ETurn::Ended);
        EXPECT_EQ(stepped, c.stepped);
        EXPECT_EQ(sky.turn, 30 * c.sign);
        EXPECT_FALSE(walk.IsTurning());
        const int skySteps = sky.turnSteps;
        EXPECT_EQ(walk.StepTurn(), CSkyWalk::ETurn::Idle);
        EXPECT_EQ(sky.turnSteps, skySteps);
    }

    m_walk.TurnToSign(4);
    EXPECT_EQ(m_walk.StepTurn(), CSkyWalk::ETurn::Stepped);
    m_walk.TurnToSign(0);
    EXPECT_EQ(m_sky.target, 0);
    EXPECT_EQ(m_walk.StepTurn(), CSkyWalk::ETurn::Ended);
    m_walk.TurnToSign(4);
    m_walk.EndTurn();
    EXPECT_EQ(m_walk.StepTurn(), CSkyWalk::ETurn::Idle);
    EXPECT_EQ(m_sky.turn, 0);
}

} // namespace
