#include "FrameFixture.h"
#include "SkyGlState.h"
#include "SkyPicture.h"
#include "SkyScene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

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
    empty.SetTilt(90);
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
    for (int d = 1000; d < 1120; ++d) {
        m_scene.MoveBodies(d);
        m_scene.RecordTrails();
    }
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

// Turned toward Gemini (its centre at longitude 101.2), the scene shows
// Gemini's label on the near side of the sky sphere, facing the camera in
// the middle of the view's width and below its middle (the eye looks down
// from above the ecliptic). Turned half round, the label's back faces the
// camera and it is culled.
TEST_F(SceneDrawingTest, FarSideLabelsAreCulled)
{
    const CConstellation* gemini = m_scene.GetConstellations().GetAt(4);
    const CVector3& earth = *m_scene.GetBodies().GetAt(0);
    m_scene.SetProjection(1.0, 15.0);
    const auto drawLabel = [&](int turn) {
        m_scene.SetTurn(turn);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        m_scene.ApplyCamera();
        m_scene.ApplyTiltAndTurn();
        glDisable(GL_LIGHTING); // as the scene draws its constellations
        gemini->DrawLabel(earth, m_scene.GetTilt() * CSkyScene::kTiltDegrees);
        Grab();
    };
    drawLabel(101);
    EXPECT_GT(Count(IsYellowGreen), 200);
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (IsYellowGreen(At(x, y))) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_NEAR(static_cast<double>(sumX) / count, kSize / 2.0, kSize * 0.05);
    EXPECT_GT(static_cast<double>(sumY) / count, kSize / 2.0); // rows run top down
    drawLabel(101 - 180);
    EXPECT_EQ(Count(IsYellowGreen), 0);
}

// The sky's textures take fixed names from 1 up (the glow first); the frame
// the picture is drawn into keeps its whole size beside them.
TEST_F(SceneDrawingTest, TheWholeFrameIsClearedOnceTheTexturesAreMade)
{
    glClearColor(0.0f, 0.5f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Grab();
    EXPECT_EQ(Count([](const Rgb& c) { return c.r != 0 || std::abs(c.g - 128) > 1 || c.b != 255; }), 0);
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
