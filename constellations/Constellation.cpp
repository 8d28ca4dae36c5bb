#include "Constellation.h"

#include "BitmapResource.h"
#include "BitmapTexture.h"
#include "TexturedQuad.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// One pixel of a sign picture spans 1/35 of a degree of longitude.
constexpr double kDegreesPerPixel = 0.02857142857142857;
constexpr double kLabelHalfHeight = 1.4; // degrees of latitude, upright
constexpr double kLabelTip = 0.2; // scene units, lying flat
constexpr double kLabelDistance = 1.2; // times the centre's radius

} // namespace

CConstellation::CConstellation(const std::string& name, double labelOffset, int bitmapId)
    : CVector3(kSkyRadius, 0.0, 0.0)
    , m_strName(name)
    , m_dPictureWidth(FindBitmapResource(bitmapId & 0xFFFF).width)
    , m_dLabelOffset(labelOffset)
    , m_bitmapId(bitmapId)
{
}

CConstellation::~CConstellation()
{
    m_stars.DeleteAll();
}

void CConstellation::AddStar(const std::string& name, double rightAscension, double declination)
{
    m_stars.AddTail(new CCatalogueStar(name, rightAscension, declination));
}

void CConstellation::MakeTexture()
{
    const CBitmapTexture texture = LoadBitmapTexture(m_bitmapId);
    m_nTexture = texture.name;
}

// The mean over Cartesian positions, not over longitudes, so a group that
// straddles longitude 180 (Virgo) gets its true middle. A constellation
// without stars keeps its place (5, 0, 0) and a ring of 0.
void CConstellation::ComputeCentre()
{
    if (m_stars.GetCount() == 0)
        return;
    CVector3 mean;
    for (const CCatalogueStar* star : m_stars) {
        CVector3 point(*star);
        point.ToCartesian();
        mean.Add(point);
    }
    mean.Divide(static_cast<double>(m_stars.GetCount()));

    double largest = 0.0;
    for (const CCatalogueStar* star : m_stars) {
        CVector3 point(*star);
        point.ToCartesian();
        const double distance = point.DistanceTo(mean);
        if (distance > largest)
            largest = distance;
    }
    // The angle the largest distance subtends at the sphere's radius of 5.
    m_dRingRadius = std::atan2(largest / kSkyRadius, 1.0) * kRadToDeg;
    mean.ToPolar();
    SetXYZ(mean.GetAt(0), mean.GetAt(1), mean.GetAt(2));
}

void CConstellation::Draw(const CVector3& earth, double tiltDegrees) const
{
    DrawStars(earth);
    DrawRing(earth);
    DrawLabel(earth, tiltDegrees);
}

// A glow is hidden by nearer things already drawn but hides nothing itself.
void CConstellation::DrawStars(const CVector3& earth) const
{
    glDepthMask(GL_FALSE);
    for (const CCatalogueStar* star : m_stars)
        star->Draw(earth);
    glDepthMask(GL_TRUE);
}

// An ellipse in longitude and latitude, +-ring radius in both.
void CConstellation::DrawRing(const CVector3& earth) const
{
    const double r = GetAt(0);
    const double lon = GetAt(1);
    const double lat = GetAt(2);
    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(0.5f);
    glBegin(GL_LINE_STRIP);
    glColor3d(0.5, 0.5, 0.5);
    for (int phi = 0; phi <= 360; phi += 10) {
        CVector3 point(r, lon + m_dRingRadius * std::cos(phi * kDegToRad),
                       lat + m_dRingRadius * std::sin(phi * kDegToRad));
        point.ToCartesian();
        point.Add(earth);
        glVertex3dv(point.Data());
    }
    glEnd();
    glEnable(GL_LINE_SMOOTH);
}

// Upright at tilt 0; as the view tips by theta the label's height shrinks by
// cos theta while its lower edge moves out and its upper edge in, so it keeps
// facing the camera. The corners run counter-clockwise seen from outside the
// sky sphere, so labels on the far side are culled.
void CConstellation::DrawLabel(const CVector3& earth, double tiltDegrees) const
{
    const double theta = tiltDegrees * kDegToRad;
    const double h = kLabelHalfHeight * std::cos(theta);
    const double f = kLabelTip * std::sin(theta);
    const double w = m_dPictureWidth * kDegreesPerPixel;
    const double r = GetAt(0);
    const double lon = GetAt(1);
    const double lat = GetAt(2);
    const double rho = kLabelDistance * r + m_dLabelOffset;
    // clang-format off
    const CTexturedCorner corners[4] = {
        {{rho + f, lon - w, lat - h}, 0.0, 0.0},
        {{rho + f, lon + w, lat - h}, 1.0, 0.0},
        {{rho - f, lon + w, lat + h}, 1.0, 1.0},
        {{rho - f, lon - w, lat + h}, 0.0, 1.0},
    };
    // clang-format on

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    glEnable(GL_BLEND);
    glShadeModel(GL_SMOOTH);
    glColor3d(1.0, 1.0, 1.0);
    DrawTexturedQuad(corners, earth);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}
