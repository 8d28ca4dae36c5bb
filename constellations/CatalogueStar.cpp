#include "CatalogueStar.h"

#include "BitmapTexture.h"
#include "TexturedQuad.h"

#include <GL/gl.h>

namespace {

// The equator is tipped into the ecliptic about an axis 0.42121 degrees from
// the x axis toward -y, by the obliquity of 23.5 degrees. The obliquity is the
// rounded value; at J2000.0, the catalogue's equinox, the mean obliquity is
// 23.4393 degrees (23 26' 21.4", IAU 1976, as in the Astronomical Almanac).
// The axis offset has no astronomical source: the true axis is the equinox
// itself (offset 0). Both are kept because every star's place, and so the
// constellations' centres the ratings measure from, come from them.
constexpr double kAxisOffset = 0.42121;
constexpr double kObliquity = 23.5;
constexpr double kHalfSprite = 1.5; // degrees

} // namespace

CCatalogueStar::CCatalogueStar(const std::string& name, double rightAscension, double declination)
    : CVector3(kSkyRadius, rightAscension, declination)
    , m_strName(name)
{
    ToCartesian();
    RotateZ(kAxisOffset);
    RotateX(-kObliquity);
    RotateZ(-kAxisOffset);
    ToPolar();
}

CCatalogueStar::~CCatalogueStar() = default;

// White times the glow texture, added onto the frame (the view's blend is
// GL_SRC_ALPHA, GL_ONE): black adds nothing and overlapping glows brighten.
// Culling is off so the sprite shows from both sides of the sphere.
void CCatalogueStar::Draw(const CVector3& earth) const
{
    const double r = GetAt(0);
    const double lon = GetAt(1);
    const double lat = GetAt(2);
    // clang-format off
    const CTexturedCorner corners[4] = {
        {{r, lon + kHalfSprite, lat + kHalfSprite}, 0.0, 0.0},
        {{r, lon - kHalfSprite, lat + kHalfSprite}, 1.0, 0.0},
        {{r, lon - kHalfSprite, lat - kHalfSprite}, 1.0, 1.0},
        {{r, lon + kHalfSprite, lat - kHalfSprite}, 0.0, 1.0},
    };
    // clang-format on

    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glBindTexture(GL_TEXTURE_2D, kGlowTexture);
    glColor3d(1.0, 1.0, 1.0);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawTexturedQuad(corners, earth);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}
