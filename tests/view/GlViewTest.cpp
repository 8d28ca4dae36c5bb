#include "GlView.h"

#include "BitmapTexture.h"
#include "CalendarDate.h"
#include "RatingTerms.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double kCameraTolerance = 1e-9; // scene units
constexpr int kCentreReach = 4; // pixels around the view's centre searched for the Sun

// Shows the view as a window of that logical size (device pixels equal
// logical ones at scale 1) and waits until it has drawn a frame of that
// shape.
bool ShowAt(CGlView& view, int width, int height)
{
    QSignalSpy frames(&view, &CGlView::FrameSwapped);
    view.resize(width, height);
    view.show();
    const double aspect = static_cast<double>(width) / height;
    return QTest::qWaitFor([&] { return !frames.isEmpty(); }) && view.Scene().GetAspect() == aspect;
}

bool IsBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// The Sun glows orange: emission (0.9, 0.4, 0) plus a little grey light.
bool IsSunOrange(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 80 && qGreen(pixel) < qRed(pixel) - 40 && qBlue(pixel) < qGreen(pixel);
}

// The Earth is cyan: (0, 1, 1) lit.
bool IsEarthCyan(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) > 120 && qBlue(pixel) > 120;
}

int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

bool HasPixelNear(const QImage& image, QPoint centre, int reach, bool (*test)(QRgb))
{
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
            if (image.valid(x, y) && test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

int CountNonBlack(const QImage& image)
{
    return CountPixels(image, image.rect(), [](QRgb pixel) { return !IsBlack(pixel); });
}

struct ShapeCase
{
    const char* name;
    int width, height;
    double aspect;
    double cameraZ; // -(15 / aspect / 2) / tan 15 degrees, by hand
};

TEST(GlView, ProjectionFollowsTheWindowShape)
{
    // clang-format off
    const ShapeCase cases[] = {
        {"twice as wide as high", 800, 400, 2.0, -13.9951905283833},
        {"square", 400, 400, 1.0, -27.9903810567666},
    };
    // clang-format on
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGlView view;
        ASSERT_TRUE(ShowAt(view, c.width, c.height));
        EXPECT_DOUBLE_EQ(view.Scene().GetAspect(), c.aspect);
        EXPECT_NEAR(view.Scene().GetCamera().GetAt(2), c.cameraZ, kCameraTolerance);
    }
}

// Names run from 1 in the view's own context: one name before the sign
// pictures, filled with a picture, is the glow the stars bind as 1.
TEST(GlView, GlowIsTextureOneAndTheSignPicturesTwoToThirteen)
{
    CGlView view;
    ASSERT_TRUE(ShowAt(view, 400, 300));
    const CLinkedList<CConstellation>& constellations = view.Scene().GetConstellations();
    ASSERT_EQ(constellations.GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(constellations.GetAt(i)->GetName());
        EXPECT_EQ(constellations.GetAt(i)->GetTexture(), static_cast<unsigned int>(i + 2));
    }

    ASSERT_FALSE(view.GrabFrame().isNull()); // a frame drawn, the context left current
    GLint glowWidth = 0;
    glBindTexture(GL_TEXTURE_2D, kGlowTexture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &glowWidth);
    EXPECT_GT(glowWidth, 0) << "texture 1 holds a picture";
}

// Counts the paints a widget gets.
class CPaintCounter : public QObject
{
public:
    int m_paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A paint with nothing changed (what an uncovered window or a tooltip gone
// brings) shows the last frame again; only a change of the scene or of the
// size draws a new one.
TEST(GlView, PaintsWithoutAChangeShowTheLastFrame)
{
    CGlView view;
    ASSERT_TRUE(ShowAt(view, 400, 300));
    QSignalSpy frames(&view, &CGlView::FrameSwapped);
    CPaintCounter counter;
    view.installEventFilter(&counter);
    view.repaint();
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCoreApplication::processEvents(); // a new frame's FrameSwapped is queued
    EXPECT_EQ(counter.m_paints, 2);
    EXPECT_EQ(frames.count(), 0) << "frames drawn for paints that changed nothing";
    EXPECT_EQ(shown, view.GrabFrame().convertToFormat(QImage::Format_RGB32)) << "the scene as it stands";

    view.Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() == 1; }));
    view.resize(420, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() == 2; }));
    EXPECT_EQ(view.GrabFrame().size(), QSize(420, 300));
}

// A framebuffer has no back buffer: a frame drawn into the view's leaves no
// GL error behind (asking for the back buffer gave GL_INVALID_OPERATION on
// every frame).
TEST(GlView, FrameLeavesNoGlError)
{
    CGlView view;
    ASSERT_TRUE(ShowAt(view, 400, 300));
    ASSERT_FALSE(view.GrabFrame().isNull()); // a frame drawn, the context left current
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct CapabilityCase
{
    const char* name;
    GLenum capability;
    bool enabled;
};

int TextureMinFilter(GLuint texture)
{
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    return filter;
}

// The state set once on the new context that no frame changes for good: the
// drawing turns lighting, blending and the rest on and off around its own
// primitives and leaves these as it found them.
TEST(GlView, ContextKeepsTheDrawingState)
{
    CGlView view;
    ASSERT_TRUE(ShowAt(view, 400, 300));
    ASSERT_FALSE(view.GrabFrame().isNull()); // a frame drawn, the context left current

    // clang-format off
    const CapabilityCase capabilities[] = {
        {"depth test", GL_DEPTH_TEST, true},
        {"line smoothing", GL_LINE_SMOOTH, true},
        {"back faces culled", GL_CULL_FACE, true},
        {"blending off between parts", GL_BLEND, false},
        {"no colour material", GL_COLOR_MATERIAL, false},
    };
    // clang-format on
    for (const CapabilityCase& c : capabilities) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(glIsEnabled(c.capability), c.enabled ? GL_TRUE : GL_FALSE);
    }

    GLfloat clearColour[4] = {-1, -1, -1, -1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    EXPECT_EQ(QColor::fromRgbF(clearColour[0], clearColour[1], clearColour[2], clearColour[3]), QColor(Qt::black));
    GLint blendSource = 0, blendTarget = 0, shading = 0;
    glGetIntegerv(GL_BLEND_SRC, &blendSource);
    glGetIntegerv(GL_BLEND_DST, &blendTarget);
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(blendSource, GL_SRC_ALPHA);
    EXPECT_EQ(blendTarget, GL_ONE) << "additive: overlapping glows brighten";
    EXPECT_EQ(shading, GL_SMOOTH);
    // Only the default texture got the linear filter; the pictures keep
    // their mipmaps.
    EXPECT_EQ(TextureMinFilter(0), GL_LINEAR);
    EXPECT_EQ(TextureMinFilter(kGlowTexture), GL_NEAREST_MIPMAP_LINEAR);
}

// 14 December 2002, Gemini facing the viewer: the Earth stands in front of
// the Sun and below it, clear of the view's centre, where the Sun is.
TEST(GlView, FrameShowsTheSunAtTheCentre)
{
    CGlView view;
    ASSERT_TRUE(ShowAt(view, 800, 400));
    view.MoveBodies(CCalendarDate(14, 12, 2002).GetDayNumber());
    view.SetTilt(30);
    view.SetTurn(101);
    const QImage frame = view.GrabFrame();
    ASSERT_EQ(frame.size(), QSize(800, 400));
    EXPECT_GT(CountNonBlack(frame), 0);
    EXPECT_TRUE(HasPixelNear(frame, QPoint(400, 200), kCentreReach, IsSunOrange));
    EXPECT_TRUE(IsBlack(frame.pixel(2, 2))) << "the clear colour is opaque black";
    // The frame's top row is the view's top row: the Earth is seen below.
    const int earthAbove = CountPixels(frame, QRect(0, 0, 800, 200), IsEarthCyan);
    const int earthBelow = CountPixels(frame, QRect(0, 200, 800, 200), IsEarthCyan);
    EXPECT_GT(earthBelow, 20);
    EXPECT_LT(earthAbove, earthBelow / 10);
}

// A layout may squeeze the view to no area at all: no frame can be drawn
// then, and the projection must stay the last sound one rather than go to
// infinity with an aspect of 0 or infinity.
TEST(GlView, EmptySizesKeepTheLastProjection)
{
    QWidget parent;
    parent.resize(400, 200);
    auto* view = new CGlView(&parent);
    view->setGeometry(0, 0, 400, 200);
    parent.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->IsGlLive() && view->Scene().GetAspect() == 2.0; }));
    view->setGeometry(0, 0, 10, 10);
    ASSERT_FALSE(view->GrabFrame().isNull());
    ASSERT_EQ(view->Scene().GetAspect(), 1.0);
    const double squareCameraZ = -27.9903810567666; // -7.5 / tan 15 degrees

    struct SizeCase
    {
        const char* name;
        int width, height;
    };
    const SizeCase cases[] = {{"empty", 0, 0}, {"no height", 10, 0}, {"no width", 0, 10}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->setGeometry(0, 0, c.width, c.height);
        EXPECT_TRUE(view->GrabFrame().isNull());
        QCoreApplication::processEvents(); // what the resize posted, the paint included
        EXPECT_EQ(view->Scene().GetAspect(), 1.0);
        EXPECT_NEAR(view->Scene().GetCamera().GetAt(2), squareCameraZ, kCameraTolerance);
        EXPECT_TRUE(view->IsGlLive());
    }
}

struct AngleCase
{
    const char* name;
    int asked;
    int tilt; // degrees above the ecliptic, 0..90
    int turn; // degrees of longitude, -180..180
};

// The sliders cannot leave these ranges; a drag or a key may ask beyond them.
TEST(GlView, TiltAndTurnStayInTheirRanges)
{
    // clang-format off
    const AngleCase cases[] = {
        {"inside both", 45, 45, 45},       {"tilt's top", 90, 90, 90},
        {"past the tilt's top", 91, 90, 91}, {"below the horizon", -1, 0, -1},
        {"past a half turn", 181, 90, 180}, {"past a half turn back", -181, 0, -180},
    };
    // clang-format on
    CGlView view;
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetTilt(c.asked);
        view.SetTurn(c.asked);
        EXPECT_EQ(view.Scene().GetTilt(), c.tilt);
        EXPECT_EQ(view.Scene().GetTurn(), c.turn);
    }
}

// What a user sees where the sky would be, and what still works behind it.
void ExpectMessageInsteadOfSky(CGlView& view)
{
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_FALSE(view.IsGlLive());
    EXPECT_TRUE(view.GrabFrame().isNull());
    EXPECT_TRUE(view.GetMessage().contains(QLatin1String("OpenGL")));
    const QLabel* label = view.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_GT(CountNonBlack(view.grab().toImage()), 0) << "the message's letters are drawn";
    view.Invalidate();

    EXPECT_EQ(view.Scene().GetBodies().GetCount(), 6);
    EXPECT_EQ(view.Scene().GetConstellations().GetCount(), 12);
    const CCalendarDate birth(3, 6, 1990);
    const CCalendarDate today(14, 12, 2002);
    view.MoveBodies(today.GetDayNumber());
    const SRatingTerms terms = ComputeRatingTerms(view.Scene(), 4, birth, today);
    for (ERating rating : {ERating::Luck, ERating::Love, ERating::Money}) {
        EXPECT_GE(terms.Rating(rating), 0);
        EXPECT_LE(terms.Rating(rating), 100);
    }
}

TEST(GlView, SwitchedOffShowsAMessageAndKeepsTheScene)
{
    qputenv(CGlView::kNoGlVariable, "1");
    CGlView view;
    qunsetenv(CGlView::kNoGlVariable);
    ExpectMessageInsteadOfSky(view);
}

// Run only by the registration that starts the display without GLX, so the
// view has to find out by itself that no context can be had.
TEST(DisplayWithoutGl, ViewShowsAMessageAndKeepsTheScene)
{
    CGlView view;
    ExpectMessageInsteadOfSky(view);
}

} // namespace
