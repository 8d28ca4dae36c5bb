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
    CSkyScene();
    ~CSkyScene();
    CSkyScene(const CSkyScene&) = delete;
    CSkyScene& operator=(const CSkyScene&) = delete;

    // Builds the bodies and the constellations; needs no GL context.
    void Populate();
    // The constellations' sign pictures, in list order; MakeSkyTextures
    // calls it, with a context current.
    void MakeTextures();

    // One whole frame into the current draw buffer, which the context's
    // owner chose (needs a populated scene).
    void Render();
    void ApplyCamera();
    void SetupLights();
    void DrawEclipticRing();

    // aspect = width / height; extent: the height the camera must see, so
    // that 15 units across fill the view.
    void SetProjection(double aspect, double extent);

    void SetDate(double dayNumber);
    void SetDate(int dayNumber);
    void ClearTrails();

    void TurnToSign(int sign);
    // One 2-degree step of m_turn toward m_turnTarget: true for a full step
    // that did not pass the target, false once the target is reached.
    bool StepRotation();

    // Luck, Love and Money, each 0..100, for the sign's constellation and the
    // bodies as they stand (SetDate to today first).
    void ComputeRatings(int sign, const CCalendarDate& birth, const CCalendarDate& today, int& luck,
                        int& love, int& money) const;

    const CLinkedList<CSkyBody>& GetBodies() const { return m_bodies; }
    const CLinkedList<CConstellation>& GetConstellations() const { return m_constellations; }
    double GetFieldOfView() const { return m_fov; }
    double GetAspect() const { return m_aspect; }
    // The day number the bodies were last moved to; NaN before the first.
    double GetDate() const { return m_date; }
    const CVector3& GetCamera() const { return m_camera; }
    int GetTurnTarget() const { return m_turnTarget; }

private:
    double m_fov = 30.0; // vertical field of view, degrees
    double m_aspect = 1.0;
    double m_date = std::numeric_limits<double>::quiet_NaN();
    CVector3 m_camera; // only z ever changes

public:
    // The window sets them through its view (CGlView::SetTilt, SetTurn),
    // which keeps them in the sliders' ranges.
    int m_tilt = 30; // the eye looks from 0.9 * m_tilt degrees above the ecliptic
    int m_turn = 0; // ecliptic longitude facing the viewer, degrees

private:
    int m_turnTarget = 0;
    CLinkedList<CSkyBody> m_bodies;
    CLinkedList<CConstellation> m_constellations;
};
