#include "FrameFixture.h"
#include "SkyGlState.h"
#include "SkyPicture.h"
#include "SkyScene.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

class SceneDrawingTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_scene.Populate();
        MakeSkyTextures(m_scene);
    }

    // The brightest red within a few pixels of (x, y), top row first.
    int RedNear(int x, int y) const
    {
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = std::clamp(x + dx, 0, kSize - 1);
                const int py = std::clamp(y + dy, 0, kSize - 1);
                best = std::max(best, At(px, py).r);
            }
        }
        return best;
    }

    CSkyScene m_scene;
};

// The camera only moves along z, so the Sun at the origin is drawn in the
// middle of the view, glowing orange.
TEST_F(SceneDrawingTest, SunWhereTheOriginProjects)
{
    CSkyPicture picture;
    picture.width = picture.height = kSize;
    picture.tilt = 90;
    picture.trailDays = 0;
    PrepareSkyPicture(m_scene, picture);
    DrawSkyPicture(m_scene, picture);
    Grab();
    const Rgb centre = At(kSize / 2, kSize / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.r, centre.g + 40);
    EXPECT_GT(centre.g, centre.b + 40);
}

// An unpopulated scene draws only the ecliptic ring: grey, one colour.
TEST_F(SceneDrawingTest, EclipticRingIsGrey)
{
    CSkyScene empty;
    empty.m_tilt = 90;
    empty.SetProjection(1.0, 15.0);
    empty.Render();
    Grab();
    EXPECT_GT(Count(IsLit), 200);
    EXPECT_EQ(Count([](const Rgb& c) { return IsLit(c) && (c.r != c.g || c.g != c.b); }), 0);
    EXPECT_EQ(Count([](const Rgb& c) { return std::abs(c.r - 128) > 1 && IsLit(c); }), 0);
}

// Mars' trail alone, seen from the north ecliptic pole with one scene unit
// as 30 pixels: its newest point in Mars' red, its oldest in black.
TEST_F(SceneDrawingTest, TrailFadesToBlack)
{
    for (int d = 1000; d < 1120; ++d)
        m_scene.SetDate(d);
    CSkyBody* mars = m_scene.GetBodies().GetAt(4);
    const CVector3& earth = *m_scene.GetBodies().GetAt(0);
    constexpr double kScale = 30.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kSize / 2.0 / kScale, kSize / 2.0 / kScale, -kSize / 2.0 / kScale, kSize / 2.0 / kScale, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mars->DrawTrail();
    Grab();
    const auto pixelOf = [&](const CVector3& point, int& x, int& y) {
        x = static_cast<int>(kSize / 2.0 + (point.GetAt(0) + earth.GetAt(0)) * kScale);
        y = static_cast<int>(kSize / 2.0 - (point.GetAt(1) + earth.GetAt(1)) * kScale);
    };
    const CLinkedList<CVector3>& trail = mars->GetTrail();
    int x = 0, y = 0;
    pixelOf(*trail.GetAt(0), x, y);
    EXPECT_GT(RedNear(x, y), 230);
    pixelOf(*trail.GetAt(trail.GetCount() - 1), x, y);
    EXPECT_LT(RedNear(x, y), 20);
    EXPECT_EQ(Count([](const Rgb& c) { return c.g > 8 || c.b > 8; }), 0); // Mars' pure red
}

// A label faces the camera from the near side of the sky sphere; turned half
// round, its back faces the camera and it is culled.
TEST_F(SceneDrawingTest, FarSideLabelsAreCulled)
{
    const CConstellation* gemini = m_scene.GetConstellations().GetAt(4);
    const CVector3& earth = *m_scene.GetBodies().GetAt(0);
    m_scene.SetProjection(1.0, 15.0);
    const auto labelPixels = [&](double turn) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        m_scene.ApplyCamera();
        glRotated(m_scene.m_tilt * 0.01 * 90.0 - 90.0, 1.0, 0.0, 0.0); // as the scene turns its view
        glRotated(-turn - 90.0, 0.0, 0.0, 1.0);
        glDisable(GL_LIGHTING); // as the scene draws its constellations
        gemini->DrawLabel(earth, m_scene.m_tilt);
        Grab();
        return Count(IsYellowGreen);
    };
    EXPECT_GT(labelPixels(gemini->GetAt(1)), 200);
    EXPECT_EQ(labelPixels(gemini->GetAt(1) + 180.0), 0);
}

// The off-screen context draws as the command line's pictures do, and GL
// reports no error after a whole frame: nothing asks for a buffer the
// surface lacks.
TEST_F(SceneDrawingTest, FrameLeavesNoGlError)
{
    CSkyPicture picture;
    picture.width = picture.height = kSize;
    PrepareSkyPicture(m_scene, picture);
    DrawSkyPicture(m_scene, picture);
    glFinish();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
