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
    m_traceDate = start;
    m_sky.ClearTrails();
    m_traceEnd.SetDayNumber(day.GetDayNumber());
    m_endless = false;
    m_state = STATE_BUSY;
}

bool CSkyWalk::Trace(const CCalendarDate& today)
{
    if (IsBusy())
        return false;
    // The sky moved to another day: its trails would jump from there.
    if (!m_sky.StandsAt(today.GetDayNumber()))
        m_sky.ClearTrails();
    m_traceDate = today;
    m_traceEnd = LastSkyDay();
    m_endless = true;
    m_state = STATE_BUSY;
    return true;
}

void CSkyWalk::Stop()
{
    m_state = STATE_IDLE;
}

// An endless walk that has shown 31 December 2099 holds it one tick, then
// starts again from 1 January 1900 (shown next: the 2nd).
CSkyWalk::EStep CSkyWalk::Step()
{
    if (!IsBusy())
        return EStep::Idle;
    if (m_traceDate.GetDayNumber() < m_traceEnd.GetDayNumber()) {
        m_traceDate.NextDay();
        m_sky.MoveBodies(m_traceDate.GetDayNumber());
        m_sky.RecordTrails();
        return EStep::Day;
    }
    if (!m_endless) {
        m_state = STATE_IDLE;
        return EStep::Ended;
    }
    m_traceDate = FirstSkyDay();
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
