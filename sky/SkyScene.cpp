#include "SkyScene.h"

#include "BodyColours.h"
#include "ConstellationCatalogue.h"
#include "SunBody.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

struct BodyEntry
{
    const char* name;
    SBodyColour colour;
    double radius; // scene units
    COrbitalElements elements;
};

// Mean elements at day number 0 and their daily rates (Paul Schlyter, "How to
// compute planetary positions"). EARTH takes the Sun's apparent orbit with
// the argument of perihelion turned by 180 degrees, which is exactly the
// Earth's heliocentric orbit; turning the mean anomaly instead would be off
// by up to 3.8 degrees on an eccentric orbit.
// Each element: {current, base, rate}.
// clang-format off
constexpr BodyEntry kEarth = {
    "EARTH", kEarthColour, 0.15,
    {{0, 0, 0}, {0, 0, 0}, {0, 102.9404, 4.70935e-5}, 1.0, {0, 0.016709, -1.151e-9},
     {0, 356.047, 0.9856002585}}};

constexpr BodyEntry kPlanets[] = {
    {"MERCURY", BodyColour(ERatedBody::Mercury), 0.1,
     {{0, 48.3313, 3.24587e-5}, {0, 7.0047, 5.0e-8}, {0, 29.1241, 1.01444e-5}, 0.387098,
      {0, 0.205635, 5.59e-10}, {0, 168.6562, 4.0923344368}}},
    {"VENUS", BodyColour(ERatedBody::Venus), 0.15,
     {{0, 76.6799, 2.4659e-5}, {0, 3.3946, 2.75e-8}, {0, 54.891, 1.38374e-5}, 0.72333,
      {0, 0.006773, -1.302e-9}, {0, 48.0052, 1.6021302244}}},
    {"MARS", BodyColour(ERatedBody::Mars), 0.1,
     {{0, 49.5574, 2.11081e-5}, {0, 1.8497, -1.78e-8}, {0, 286.5016, 2.92961e-5}, 1.523688,
      {0, 0.093405, 2.516e-9}, {0, 18.6021, 0.5240207766}}},
    {"JUPITER", BodyColour(ERatedBody::Jupiter), 0.2,
     {{0, 100.4542, 2.76854e-5}, {0, 1.303, -1.557e-7}, {0, 273.8777, 1.64505e-5}, 5.20256,
      {0, 0.048498, 4.469e-9}, {0, 19.895, 0.0830853001}}},
};
// clang-format on

constexpr double kSunRadius = 0.25;

CSkyBody* MakeBody(const BodyEntry& entry, CSkyBody* parent)
{
    auto* body = new CSkyBody(parent, entry.name, 0);
    body->SetColor(entry.colour.red, entry.colour.green, entry.colour.blue);
    body->SetRadius(entry.radius);
    body->SetElements(entry.elements);
    return body;
}

} // namespace

CSkyScene::CSkyScene() = default;

CSkyScene::~CSkyScene()
{
    m_bodies.DeleteAll();
    m_constellations.DeleteAll();
}

void CSkyScene::Populate()
{
    CSkyBody* earth = MakeBody(kEarth, nullptr);
    m_bodies.AddTail(earth);
    // The Sun keeps all elements 0 and a = 0, so it stays at the origin.
    auto* sun = new CSunBody;
    sun->SetRadius(kSunRadius);
    m_bodies.AddTail(sun);
    for (const BodyEntry& planet : kPlanets)
        m_bodies.AddTail(MakeBody(planet, earth));
    BuildConstellationCatalogue(m_constellations);
}

void CSkyScene::MakeTextures()
{
    for (CSkyBody* body : m_bodies)
        body->MakeTexture();
    for (CConstellation* constellation : m_constellations)
        constellation->MakeTexture();
}

void CSkyScene::SetProjection(double aspect, double extent)
{
    m_aspect = aspect;
    m_camera.SetAt(2, -(extent / 2.0) / std::tan(m_fov / 2.0 * kDegToRad));
}

// EARTH is first in the list, so the planets measure their sky points from
// its new position.
void CSkyScene::MoveBodies(double dayNumber)
{
    m_date = dayNumber;
    for (CSkyBody* body : m_bodies)
        body->UpdatePosition(dayNumber);
}

void CSkyScene::RecordTrails()
{
    for (CSkyBody* body : m_bodies)
        body->RecordTrailPoint();
}

void CSkyScene::ClearTrails()
{
    for (CSkyBody* body : m_bodies)
        body->ClearTrail();
}

void CSkyScene::SetTilt(int degrees)
{
    m_tilt = std::clamp(degrees, kMinTilt, kMaxTilt);
}

void CSkyScene::SetTurn(int degrees)
{
    m_turn = std::clamp(degrees, kMinTurn, kMaxTurn);
}

void CSkyScene::TurnToSign(int sign)
{
    const CConstellation* constellation = m_constellations.GetAt(sign);
    if (constellation)
        m_turnTarget = static_cast<int>(constellation->GetAt(1));
}

bool CSkyScene::StepRotation()
{
    constexpr int kStep = 2; // degrees per tick
    if (m_turn < m_turnTarget) {
        m_turn += kStep;
        if (m_turn > m_turnTarget) {
            m_turn = m_turnTarget;
            return false;
        }
        return true;
    }
    m_turn -= kStep;
    if (m_turn < m_turnTarget) {
        m_turn = m_turnTarget;
        return false;
    }
    return true;
}

void CSkyScene::Render()
{
    glRenderMode(GL_RENDER);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    ApplyCamera();
    SetupLights();
    ApplyTiltAndTurn();
    DrawEclipticRing();
    for (CSkyBody* body : m_bodies)
        body->Draw();
    glDisable(GL_LIGHTING);
    const CSkyBody* earth = m_bodies.GetAt(0);
    for (const CConstellation* constellation : m_constellations)
        constellation->Draw(*earth, m_tilt * kTiltDegrees);
}

void CSkyScene::ApplyCamera()
{
    constexpr float kNear = 0.1f;
    constexpr double kFar = 500.0;
    glMatrixMode(GL_PROJECTION);
    gluPerspective(m_fov, m_aspect, kNear, kFar);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(m_camera.GetAt(0), m_camera.GetAt(1), m_camera.GetAt(2));
}

// Look down on the ecliptic from kTiltDegrees * m_tilt degrees, longitude
// m_turn facing the viewer.
void CSkyScene::ApplyTiltAndTurn()
{
    glRotated(m_tilt * kTiltDegrees - 90.0, 1.0, 0.0, 0.0);
    glRotated(-m_turn - 90.0, 0.0, 0.0, 1.0);
}

// Specified with only the camera translation on the model-view matrix: light
// 1 is a point light at the Sun, light 2 a directional light fixed relative
// to the viewer, for the Sun itself.
void CSkyScene::SetupLights()
{
    const GLfloat sunAmbient[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat sunDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat sunPosition[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glEnable(GL_LIGHT1);
    glLightfv(GL_LIGHT1, GL_AMBIENT, sunAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, sunDiffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, sunPosition);

    const GLfloat fillDiffuse[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat fillDirection[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glEnable(GL_LIGHT2);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, fillDiffuse);
    glLightfv(GL_LIGHT2, GL_POSITION, fillDirection);
}

// A grey circle of the sky sphere's radius in the ecliptic plane, around the
// Earth.
void CSkyScene::DrawEclipticRing()
{
    const CSkyBody* earth = m_bodies.GetAt(0);
    const double x0 = earth ? earth->GetAt(0) : 0.0;
    const double y0 = earth ? earth->GetAt(1) : 0.0;
    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(0.5f);
    glColor3d(0.5, 0.5, 0.5);
    glBegin(GL_LINE_STRIP);
    for (int theta = 0; theta <= 360; theta += 10) {
        glVertex3d(kSkyRadius * std::cos(theta * kDegToRad) + x0, kSkyRadius * std::sin(theta * kDegToRad) + y0, 0.0);
    }
    glEnd();
    glEnable(GL_LINE_SMOOTH);
}
