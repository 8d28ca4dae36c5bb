#pragma once

#include "CalendarDate.h"

class CWalkedSky;

// The sky's two animations, without a window or a timer: the walk, which
// moves the bodies one day a tick up to a day (Submit, Sky at Birth, Go to
// Date) or on without end (Trace), and the turn toward a sign. The owner's
// timers call Step and StepTurn; what a tick did comes back for the owner to
// show (labels, a new frame, the turn slider).
class CSkyWalk
{
public:
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_BUSY = 2; // a walk runs
    // A replay shows this many months up to its day.
    static constexpr int kReplayMonths = 4;

    enum class EStep {
        Idle, // no walk runs
        Day, // the bodies moved to Date()
        Held, // an endless walk kept 31 December 2099 and starts again from 1900
        Ended, // the walk reached its day and stopped
    };
    enum class ETurn {
        Idle, // no turn runs
        Stepped,
        Ended, // the target is reached; told once
    };

    explicit CSkyWalk(CWalkedSky& sky);

    // The months before `day` played forward to it, the day after the start
    // shown first and `day` last, with the trails begun afresh; from
    // 1 January 1900 when the months would begin before the sky does. A
    // running walk is replaced.
    void ReplayUpTo(const CCalendarDate& day);
    // From `today` without end: after 31 December 2099, 2 January 1900 on.
    // The trails go on unless the sky stood at another day. False, and
    // nothing changes, while a walk runs.
    bool Trace(const CCalendarDate& today);
    void Stop();
    EStep Step();
    int State() const { return m_state; }
    bool IsBusy() const { return m_state == STATE_BUSY; }
    // The day the walk reached: shown last, or about to be left.
    const CCalendarDate& Date() const { return m_traceDate; }

    // A new target replaces a running turn's.
    void TurnToSign(int sign);
    ETurn StepTurn();
    // The user took the turn over.
    void EndTurn() { m_turning = false; }
    bool IsTurning() const { return m_turning; }

private:
    CWalkedSky& m_sky;
    CCalendarDate m_traceDate;
    CCalendarDate m_traceEnd; // only its day number counts
    int m_state = STATE_IDLE;
    bool m_endless = false; // a Trace walk: its own flag, as a replay may end on the end mark too
    bool m_turning = false;
};
