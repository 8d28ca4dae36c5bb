#include "SkyBody.h"

#include "BitmapTexture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

CSkyBody::CSkyBody() = default;

CSkyBody::CSkyBody(CSkyBody* parent, const std::string& name, int bitmapId)
    : m_name(name)
    , m_parent(parent)
    , m_bitmapId(bitmapId)
{
}

CSkyBody::~CSkyBody()
{
    m_trail.DeleteAll();
}

void CSkyBody::SetColor(float red, float green, float blue)
{
    m_color[0] = red;
    m_color[1] = green;
    m_color[2] = blue;
}

void CSkyBody::SetRadius(double radius)
{
    m_radius = radius;
}

void CSkyBody::SetElements(const COrbitalElements& elements)
{
    m_elements = elements;
}

void CSkyBody::MakeTexture()
{
    if (m_bitmapId != 0)
        m_texture = LoadBitmapTexture(m_bitmapId).name;
}

namespace {

void Advance(COrbitalElement& element, double dayNumber)
{
    element.current = element.base + element.rate * dayNumber;
}

} // namespace

// Paul Schlyter's low-precision method ("How to compute planetary
// positions"), with the eccentric anomaly from its first-order approximation
// alone: good to a fraction of a degree for these orbits, and what the
// ratings were tuned with.
void CSkyBody::UpdatePosition(double dayNumber)
{
    COrbitalElements& el = m_elements;
    Advance(el.N, dayNumber);
    Advance(el.i, dayNumber);
    Advance(el.w, dayNumber);
    Advance(el.e, dayNumber);
    el.M.current = std::fmod(el.M.base + el.M.rate * dayNumber, 360.0);
    if (el.M.current < 0.0)
        el.M.current += 360.0;

    const double e = el.e.current;
    const double M = el.M.current * kDegToRad;
    const double E = (el.M.current + e * kRadToDeg * std::sin(M) * (1.0 + e * std::cos(M))) * kDegToRad;
    const double xv = el.a * (std::cos(E) - e);
    const double yv = el.a * std::sqrt(1.0 - e * e) * std::sin(E);
    const double v = std::atan2(yv, xv) * kRadToDeg;
    const double r = std::sqrt(xv * xv + yv * yv);

    const double N = el.N.current * kDegToRad;
    const double u = (v + el.w.current) * kDegToRad;
    const double i = el.i.current * kDegToRad;
    SetXYZ(r * (std::cos(N) * std::cos(u) - std::sin(N) * std::sin(u) * std::cos(i)),
           r * (std::sin(N) * std::cos(u) + std::cos(N) * std::sin(u) * std::cos(i)), r * std::sin(u) * std::sin(i));

    if (!m_parent)
        return;
    m_skyPoint = *this;
    m_skyPoint.Subtract(*m_parent);
    m_skyPoint.Normalize();
    m_skyPoint.Scale(kSkyRadius);
}

void CSkyBody::RecordTrailPoint()
{
    if (!m_parent)
        return;
    // A full trail hands its oldest point over to be the newest.
    CVector3* newest = m_trail.GetCount() >= kMaxTrail ? m_trail.RemoveTail() : new CVector3;
    *newest = m_skyPoint;
    m_trail.AddHead(newest);
}

void CSkyBody::ClearTrail()
{
    m_trail.DeleteAll();
}

// The Earth and the planets are lit by the point light at the Sun (light 1).
void CSkyBody::Draw()
{
    const GLfloat material[4] = {m_color[0], m_color[1], m_color[2], 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glDisable(GL_LIGHT2);
    DrawSphere();
    if (m_parent) {
        DrawMarker();
        DrawTrail();
    }
}

void CSkyBody::DrawSphere()
{
    constexpr GLint kSlices = 20;
    constexpr GLint kStacks = 15;

    glPushMatrix();
    glTranslated(GetAt(0), GetAt(1), GetAt(2));
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    glDisable(GL_BLEND);
    if (m_texture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        gluQuadricTexture(quadric, GL_TRUE);
    }
    gluSphere(quadric, m_radius, kSlices, kStacks);
    gluDeleteQuadric(quadric);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// The two diagonals of a 4-degree square around the sky point, and the sight
// line from the parent's centre to it. Lighting stays on, so the lines are
// shaded with the body's material.
void CSkyBody::DrawMarker()
{
    constexpr double kHalfSide = 2.0; // degrees

    glEnable(GL_LIGHTING);
    glLineWidth(0.5f);
    CVector3 polar(m_skyPoint);
    polar.ToPolar();
    const double lon = polar.GetAt(1);
    const double lat = polar.GetAt(2);
    // clang-format off
    CVector3 corners[4] = {
        {kSkyRadius, lon - kHalfSide, lat - kHalfSide},
        {kSkyRadius, lon + kHalfSide, lat + kHalfSide},
        {kSkyRadius, lon - kHalfSide, lat + kHalfSide},
        {kSkyRadius, lon + kHalfSide, lat - kHalfSide},
    };
    // clang-format on
    for (CVector3& corner : corners) {
        corner.ToCartesian();
        corner.Add(*m_parent);
    }
    CVector3 point(m_skyPoint);
    point.Add(*m_parent);

    glBegin(GL_LINES);
    glColor3fv(m_color);
    for (const CVector3& corner : corners)
        glVertex3dv(corner.Data());
    glVertex3dv(point.Data());
    glVertex3dv(m_parent->Data());
    glEnd();
}

// The newest point at 1 - 1/n of the body's colour down to black for the
// oldest, so the apparent path fades out behind the planet.
void CSkyBody::DrawTrail()
{
    const int n = m_trail.GetCount();
    if (n == 0)
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    glBegin(GL_LINE_STRIP);
    int k = 1;
    for (const CVector3* point : m_trail) {
        const double f = 1.0 - static_cast<double>(k) / n;
        glColor3d(f * m_color[0], f * m_color[1], f * m_color[2]);
        CVector3 vertex(*point);
        vertex.Add(*m_parent);
        glVertex3dv(vertex.Data());
        ++k;
    }
    glEnd();
}
