#include "SkyWalk.h"

#include "SkyYears.h"
#include "WalkedSky.h"

CSkyWalk::CSkyWalk(CWalkedSky& sky)
    : m_sky(sky)
{
}

void CSkyWalk::ReplayUpTo(const CCalendarDate& day)
{
    CCalendarDate start = day;
    start.SubtractMonths(kReplayMonths);
    if (start.GetDayNumber() < FirstSkyDay().GetDayNumber())
        start.Set(31, 12, kFirstSkyYear - 1); // shown first: the day after
    m_date = start;
    m_sky.ClearTrails();
    m_end.SetDayNumber(day.GetDayNumber());
    m_endless = false;
    m_busy = true;
}

bool CSkyWalk::Trace(const CCalendarDate& today)
{
    if (m_busy)
        return false;
    // The sky moved to another day: its trails would jump from there.
    if (!m_sky.StandsAt(today.GetDayNumber()))
        m_sky.ClearTrails();
    m_date = today;
    m_end = LastSkyDay();
    m_endless = true;
    m_busy = true;
    return true;
}

void CSkyWalk::Stop()
{
    m_busy = false;
}

// An endless walk that has shown 31 December 2099 holds it one tick, then
// starts again from 1 January 1900 (shown next: the 2nd).
CSkyWalk::EStep CSkyWalk::Step()
{
    if (!m_busy)
        return EStep::Idle;
    if (m_date.GetDayNumber() < m_end.GetDayNumber()) {
        m_date.NextDay();
        m_sky.MoveBodies(m_date.GetDayNumber());
        m_sky.RecordTrails();
        return EStep::Day;
    }
    if (!m_endless) {
        m_busy = false;
        return EStep::Ended;
    }
    m_date = FirstSkyDay();
    return EStep::Held;
}

void CSkyWalk::TurnToSign(int sign)
{
    m_sky.TurnToSign(sign);
    m_turning = true;
}

CSkyWalk::ETurn CSkyWalk::StepTurn()
{
    if (!m_turning)
        return ETurn::Idle;
    if (m_sky.StepTurn())
        return ETurn::Stepped;
    m_turning = false;
    return ETurn::Ended;
}
