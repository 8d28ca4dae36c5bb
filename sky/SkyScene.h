#pragma once

#include "CalendarDate.h"
#include "Constellation.h"
#include "LinkedList.h"
#include "SkyBody.h"
#include "Vector3.h"

#include <limits>

// The model behind the 3-D view: the six bodies (EARTH, the Sun, MERCURY,
// VENUS, MARS, JUPITER) and the twelve zodiac constellations in sign-index
// order, the camera, and the user's tilt and turn. Heliocentric ecliptic
// axes in AU, Sun at the origin; the sky sphere of radius 5 is centred on the
// Earth.
class CSkyScene
{
public:
    // The eye looks down on the ecliptic from this many degrees per unit of
    // tilt, so that a tilt of 90 is not yet straight down; the constellations'
    // labels tip by as much.
    static constexpr double kTiltDegrees = 0.9;
    // The ranges of the user's tilt and turn: tilt in the tilt slider's units
    // (kTiltDegrees each), turn the ecliptic longitude facing the viewer, in
    // degrees.
    static constexpr int kMinTilt = 0;
    static constexpr int kMaxTilt = 90;
    static constexpr int kDefaultTilt = 30;
    static constexpr int kMinTurn = -180;
    static constexpr int kMaxTurn = 180;

    CSkyScene();
    ~CSkyScene();
    CSkyScene(const CSkyScene&) = delete;
    CSkyScene& operator=(const CSkyScene&) = delete;

    // Builds the bodies and the constellations; needs no GL context.
    void Populate();
    // Each body's surface picture (none of the six has one, so no body takes
    // a texture name) and the constellations' sign pictures, in list order;
    // MakeSkyTextures calls it, with a context current.
    void MakeTextures();

    // One whole frame into the current draw buffer, which the context's
    // owner chose (needs a populated scene).
    void Render();
    void ApplyCamera();
    // After the camera: look down on the ecliptic from the tilt, the turn's
    // longitude facing the viewer.
    void ApplyTiltAndTurn();
    void SetupLights();
    void DrawEclipticRing();

    // aspect = width / height; extent: the height the camera must see, so
    // that 15 units across fill the view.
    void SetProjection(double aspect, double extent);

    // The bodies to the day; their trails stay as they are. A walk through
    // the days moves the bodies, then records their trail points: a scene
    // that is only rated (ReadBirthDate) never records any.
    void MoveBodies(double dayNumber);
    void RecordTrails();
    void ClearTrails();

    // The user's tilt and turn, each kept within its range (the sliders').
    void SetTilt(int degrees);
    void SetTurn(int degrees);

    void TurnToSign(int sign);
    // One 2-degree step of m_turn toward m_turnTarget: true for a full step
    // that did not pass the target, false once the target is reached.
    bool StepRotation();

    const CLinkedList<CSkyBody>& GetBodies() const { return m_bodies; }
    const CLinkedList<CConstellation>& GetConstellations() const { return m_constellations; }
    double GetFieldOfView() const { return m_fov; }
    double GetAspect() const { return m_aspect; }
    // The day number the bodies were last moved to; NaN before the first.
    double GetDate() const { return m_date; }
    const CVector3& GetCamera() const { return m_camera; }
    int GetTilt() const { return m_tilt; }
    int GetTurn() const { return m_turn; }
    int GetTurnTarget() const { return m_turnTarget; }

private:
    double m_fov = 30.0; // vertical field of view, degrees
    double m_aspect = 1.0;
    double m_date = std::numeric_limits<double>::quiet_NaN();
    CVector3 m_camera; // only z ever changes
    int m_tilt = kDefaultTilt;
    // Degrees, -180..180 as the user sets it; the turn toward a sign
    // (StepRotation) heads for the centre's longitude, also -180..180, in a
    // straight line: from 170 to -170 it goes the long way round.
    int m_turn = 0;
    int m_turnTarget = 0;
    CLinkedList<CSkyBody> m_bodies;
    CLinkedList<CConstellation> m_constellations;
};
