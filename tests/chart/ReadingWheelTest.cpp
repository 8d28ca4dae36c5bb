#include "ReadingWheel.h"

#include "RatingExplanation.h"
#include "SkyScene.h"
#include "WheelLegend.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Two readings worked by hand from the orbital elements and the rating rules
// (tests/sky/worked_ratings.py, its "wheel" lines): each body's longitude
// less the centre of Aries' constellation, degrees east (counterclockwise
// from the top), the aspect that decided its factor, on the body's side,
// and its term.
struct SWorkedBody
{
    ERatedBody body;
    double angle;
    int aspect;
    int term;
};

struct SWorkedReading
{
    const char* name;
    CCalendarDate birth;
    CCalendarDate day;
    SWorkedBody bodies[kRatedBodyCount];
};

// clang-format off
const SWorkedReading kReadings[] = {
    {"born 1903-04-05 on 2002-12-14", CCalendarDate(5, 4, 1903), CCalendarDate(14, 12, 2002),
     {{ERatedBody::Sun, -30.59, -30, 24},
      {ERatedBody::Mercury, -71.28, -60, -11},
      {ERatedBody::Venus, 77.37, 90, -6},
      {ERatedBody::Mars, 162.72, 180, -3},
      {ERatedBody::Jupiter, 98.46, 90, -14}}},
    {"born 1988-03-28 on 2047-09-06", CCalendarDate(28, 3, 1988), CCalendarDate(6, 9, 2047),
     {{ERatedBody::Sun, -30.59, -30, 24},
      {ERatedBody::Mercury, -145.62, -150, 12},
      {ERatedBody::Venus, -28.21, -30, 13},
      {ERatedBody::Mars, 96.88, 90, -12},
      {ERatedBody::Jupiter, 14.09, 0, -12}}},
};
// clang-format on

SReading Read(const SWorkedReading& worked)
{
    CSkyScene sky;
    sky.Populate();
    return ReadBirthDate(sky, worked.birth, {worked.day, 1});
}

struct SPictureCase
{
    const char* name;
    QSize size;
    double pixelRatio;
};

void PrintTo(const SPictureCase& c, std::ostream* out)
{
    *out << c.name;
}

bool Near(QColor a, QColor b, int tolerance = 10)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Each reading at the reference size, at the smallest that still reads, on
// a HiDPI screen and in a frame of another shape.
class ReadingWheelPixels : public ::testing::TestWithParam<SPictureCase>
{
protected:
    // A logical point at `degrees` east of the top, `radius` from the centre.
    QPointF OnWheel(const CReadingWheel& wheel, double degrees, double radius) const
    {
        return wheel.WheelCentre(Bounds())
               + QPointF(-radius * std::sin(degrees * kDegToRad), -radius * std::cos(degrees * kDegToRad));
    }

    QRectF Bounds() const { return QRectF(QPointF(0, 0), QSizeF(GetParam().size)); }

    // The mean of the device pixels of a colour within `reach` logical pixels
    // of a point, in logical pixels; (-1, -1) for none.
    QPointF Centroid(const QImage& image, QPointF around, double reach, QColor colour) const
    {
        const double ratio = GetParam().pixelRatio;
        double x = 0, y = 0;
        int count = 0;
        for (int py = static_cast<int>((around.y() - reach) * ratio); py <= (around.y() + reach) * ratio; ++py) {
            for (int px = static_cast<int>((around.x() - reach) * ratio); px <= (around.x() + reach) * ratio; ++px) {
                if (image.rect().contains(px, py) && Near(image.pixelColor(px, py), colour)) {
                    x += px + 0.5;
                    y += py + 0.5;
                    ++count;
                }
            }
        }
        return count ? QPointF(x / count / ratio, y / count / ratio) : QPointF(-1, -1);
    }

    // Whether a pure white pixel lies within one device pixel of a point.
    bool WhiteAt(const QImage& image, QPointF point) const
    {
        const double ratio = GetParam().pixelRatio;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(static_cast<int>(point.x() * ratio) + dx,
                                                  static_cast<int>(point.y() * ratio) + dy);
                if (c.red() >= 250 && c.green() >= 250 && c.blue() >= 250)
                    return true;
            }
        }
        return false;
    }
};

// Each body's disc, in its colour, is centred on its ring at its worked angle
// from the top, to a pixel and a half.
TEST_P(ReadingWheelPixels, BodiesStandAtTheirAnglesFromTheTop)
{
    for (const SWorkedReading& worked : kReadings) {
        const CReadingWheel wheel(Read(worked));
        const QImage image = wheel.Render(GetParam().size, GetParam().pixelRatio);
        ASSERT_EQ(image.size(), GetParam().size * GetParam().pixelRatio);
        for (const SWorkedBody& b : worked.bodies) {
            SCOPED_TRACE(std::string(worked.name) + " " + BodyName(b.body));
            const QPointF expected = OnWheel(wheel, b.angle, wheel.RingRadius(Bounds(), b.body));
            const QPointF found = Centroid(image, expected, 2 * wheel.MarkRadius(Bounds()),
                                           WheelLook::BodyColour(b.body));
            EXPECT_LT(std::hypot(found.x() - expected.x(), found.y() - expected.y()), 1.5)
                << "found " << found.x() << ", " << found.y() << " expected " << expected.x() << ", " << expected.y();
        }
    }
}

// Each body's ring carries a white tick at the deciding aspect's multiple,
// and none a few degrees away.
TEST_P(ReadingWheelPixels, DecidingAspectsTickedAtTheirMultiples)
{
    for (const SWorkedReading& worked : kReadings) {
        const CReadingWheel wheel(Read(worked));
        const QImage image = wheel.Render(GetParam().size, GetParam().pixelRatio);
        const double mark = wheel.MarkRadius(Bounds());
        for (const SWorkedBody& b : worked.bodies) {
            SCOPED_TRACE(std::string(worked.name) + " " + BodyName(b.body));
            EXPECT_EQ(wheel.AspectAngle(b.body), b.aspect);
            const double r = wheel.RingRadius(Bounds(), b.body);
            for (double along : {r - mark, r + mark})
                EXPECT_TRUE(WhiteAt(image, OnWheel(wheel, b.aspect, along)));
            EXPECT_FALSE(WhiteAt(image, OnWheel(wheel, b.aspect + 6, r + mark)));
            EXPECT_FALSE(WhiteAt(image, OnWheel(wheel, b.aspect - 6, r + mark)));
        }
    }
}

// A term that helps is a triangle pointing up, broad at the foot, in green;
// one that hurts points down, in red.
TEST_P(ReadingWheelPixels, HelpingAndHurtingTermsDifferInShape)
{
    const QColor helps(110, 215, 110), hurts(240, 110, 110);
    const double ratio = GetParam().pixelRatio;
    for (const SWorkedReading& worked : kReadings) {
        const CReadingWheel wheel(Read(worked));
        const QImage image = wheel.Render(GetParam().size, GetParam().pixelRatio);
        const double mark = wheel.MarkRadius(Bounds());
        for (const SWorkedBody& b : worked.bodies) {
            SCOPED_TRACE(std::string(worked.name) + " " + BodyName(b.body));
            const QPointF centre = wheel.TermMarkPoint(Bounds(), b.body);
            // Pixels of each colour above the mark's centre and below it.
            int upper[2] = {0, 0}, lower[2] = {0, 0};
            for (int py = static_cast<int>((centre.y() - mark) * ratio); py < (centre.y() + mark) * ratio; ++py) {
                const double dy = (py + 0.5) / ratio - centre.y();
                for (int px = static_cast<int>((centre.x() - mark) * ratio); px < (centre.x() + mark) * ratio; ++px) {
                    const QColor c = image.pixelColor(px, py);
                    for (int kind = 0; kind < 2; ++kind) {
                        if (!Near(c, kind == 0 ? helps : hurts, 30))
                            continue;
                        upper[kind] += dy < 0 ? 1 : 0;
                        lower[kind] += dy > 0 ? 1 : 0;
                    }
                }
            }
            const int kind = b.term > 0 ? 0 : 1;
            EXPECT_EQ(upper[1 - kind] + lower[1 - kind], 0);
            if (b.term > 0)
                EXPECT_GT(lower[kind], 3 * upper[kind] / 2);
            else
                EXPECT_GT(upper[kind], 3 * lower[kind] / 2);
        }
    }
}

// The wheel is a map of the sky: a right-to-left language leaves every body
// where it was, and moves the title to the right.
TEST_P(ReadingWheelPixels, RightToLeftKeepsTheSkyAndMovesTheTitle)
{
    const CReadingWheel wheel(Read(kReadings[0]));
    const QImage leftToRight = wheel.Render(GetParam().size, GetParam().pixelRatio);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = wheel.Render(GetParam().size, GetParam().pixelRatio);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const double ratio = GetParam().pixelRatio;
    const QRectF bounds = Bounds();
    for (const SWorkedBody& b : kReadings[0].bodies) {
        const QPointF point = OnWheel(wheel, b.angle, wheel.RingRadius(bounds, b.body));
        EXPECT_EQ(rightToLeft.pixelColor((point * ratio).toPoint()), leftToRight.pixelColor((point * ratio).toPoint()));
    }
    // The title's letters in the top rows: the margin they leave each side.
    const auto margins = [&](const QImage& image) {
        int first = image.width(), last = -1;
        for (int y = 0; y < 20 * ratio; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).value() > 150) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::make_pair(first, image.width() - 1 - last);
    };
    const auto [left, right] = margins(leftToRight);
    EXPECT_LT(left, right);
    const auto [mirroredLeft, mirroredRight] = margins(rightToLeft);
    EXPECT_NEAR(mirroredLeft, right, 2 * ratio);
    EXPECT_NEAR(mirroredRight, left, 2 * ratio);
}

// clang-format off
const SPictureCase kPictureCases[] = {
    {"Reference", QSize(480, 480), 1.0},
    {"Smallest", QSize(320, 320), 1.0},
    {"HiDPI", QSize(480, 480), 2.0},
    {"Wide", QSize(900, 560), 1.0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, ReadingWheelPixels, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Too small to hold a wheel, or without a reading: a background, no failure.
TEST(ReadingWheel, OddSizesAndNoReading)
{
    const CReadingWheel wheel(Read(kReadings[0]));
    for (const QSize size : {QSize(1, 1), QSize(40, 20), QSize(8192, 2)}) {
        SCOPED_TRACE(size.width());
        EXPECT_EQ(wheel.Render(size).size(), size);
    }
    EXPECT_EQ(CReadingWheel().Render(QSize(200, 100)).size(), QSize(200, 100));
    EXPECT_EQ(CReadingWheel().OrderAt(QRectF(0, 0, 200, 200), QPointF(100, 100)), -1);
}

// A click on a body's disc finds it in the reading order.
TEST(ReadingWheel, BodyUnderAPoint)
{
    const CReadingWheel wheel(Read(kReadings[0]));
    const QRectF bounds(0, 0, 480, 480);
    for (int order = 0; order < CReadingWheel::BodyCount(); ++order)
        EXPECT_EQ(wheel.OrderAt(bounds, wheel.BodyPoint(bounds, wheel.BodyAt(order))), order);
    EXPECT_EQ(wheel.OrderAt(bounds, wheel.WheelCentre(bounds)), -1);
}

} // namespace
