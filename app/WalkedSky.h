#pragma once

// The sky that a walk moves day by day and turns toward a sign: the window
// gives its 3-D view, a test a sky of its own that records the calls.
class CWalkedSky
{
public:
    virtual ~CWalkedSky() = default;

    // Whether the bodies stand at this day (day number, 1 = 1 January 2000).
    virtual bool StandsAt(int dayNumber) const = 0;
    // A walk's day: the bodies to the day, then a point on each trail.
    virtual void MoveBodies(int dayNumber) = 0;
    virtual void RecordTrails() = 0;
    virtual void ClearTrails() = 0;
    // The turn's target becomes the sign's constellation (sign index:
    // 0 = Aquarius ... 11 = Capricorn).
    virtual void TurnToSign(int sign) = 0;
    // One step of the turn; false once the target is reached.
    virtual bool StepTurn() = 0;
};
