#include "ForecastChart.h"

#include <QColor>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Ten days from Monday 3 March 2003; Saturday and Sunday are days 5 and 6.
// Each rating runs flat but for one peak, its best day; today is day 3.
constexpr int kDays = 10;
constexpr int kToday = 3;
constexpr int kFlat[3] = {40, 30, 20}; // Luck, Love, Money
constexpr int kBest[3] = {2, 7, 8};
constexpr int kPeak[3] = {90, 70, 60};
constexpr int kHues[3] = {60, 0, 120}; // the rating bars' yellow, red and green
constexpr int kHueTolerance = 4; // degrees
constexpr double kAboveThePoint = 3; // logical pixels: inside a best-day disc, clear of a flat line

int Value(int rating, int day)
{
    return day == kBest[rating] ? kPeak[rating] : kFlat[rating];
}

CForecastChart FixtureChart()
{
    SForecast forecast;
    forecast.birth = CCalendarDate(15, 6, 1980);
    forecast.sign = 4;
    CCalendarDate day(3, 3, 2003);
    for (int i = 0; i < kDays; ++i, day.NextDay())
        forecast.days.push_back({day, {Value(0, i), Value(1, i), Value(2, i)}});
    return CForecastChart(forecast, CCalendarDate(6, 3, 2003));
}

bool HasHue(QColor colour, int hue)
{
    const int difference = std::abs(colour.hsvHue() - hue);
    return colour.hsvSaturation() > 150 && colour.value() > 200
           && std::min(difference, 360 - difference) <= kHueTolerance;
}

bool IsNeutral(QColor colour)
{
    return colour.hsvSaturation() < 20;
}

// The same chart at the reference size, at twice the pixels (a HiDPI
// screen), and at another shape.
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

class ForecastChartPixels : public ::testing::TestWithParam<SPictureCase>
{
protected:
    void SetUp() override
    {
        m_image = m_chart.Render(GetParam().size, GetParam().pixelRatio);
        m_plot = m_chart.PlotArea(QRectF(QPointF(0, 0), QSizeF(GetParam().size)));
    }

    // The device pixel at a logical point.
    QColor At(double x, double y) const
    {
        const double ratio = GetParam().pixelRatio;
        return m_image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }

    const CForecastChart m_chart = FixtureChart();
    QImage m_image;
    QRectF m_plot;
};

TEST_P(ForecastChartPixels, PictureAtTheScreensPixelRatio)
{
    EXPECT_EQ(m_image.size(), GetParam().size * GetParam().pixelRatio);
    EXPECT_TRUE(m_plot.width() > 0 && m_plot.height() > 0);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam().size)).contains(m_plot));
}

// Between days 0 and 1 all three lines are flat: each shows in its hue, Luck
// above Love above Money, at heights as far apart as their values.
TEST_P(ForecastChartPixels, ThreeLinesInTheBarsHues)
{
    // Across the middle half of the stretch: a dashed line has gaps.
    const double left = m_chart.DayX(m_plot, 0), right = m_chart.DayX(m_plot, 1);
    double centres[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(std::string(RatingName(kRatings[r])));
        double sum = 0;
        int count = 0;
        for (double x = left + (right - left) / 4; x < right - (right - left) / 4; x += 1.0) {
            for (double y = m_plot.top(); y < m_plot.bottom(); y += 0.5) {
                if (HasHue(At(x, y), kHues[r])) {
                    sum += y;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0);
        centres[r] = sum / count;
        EXPECT_NEAR(centres[r], CForecastChart::ValueY(m_plot, kFlat[r]), 1.5);
    }
    EXPECT_LT(centres[0], centres[1]);
    EXPECT_NEAR(centres[1] - centres[0], centres[2] - centres[1], 1.5); // 40, 30, 20
    EXPECT_NEAR(centres[2] - centres[0], m_plot.height() * 0.2, 1.5);
}

// Not by colour alone: along the flat stretch of days 0 to 1 Luck's line runs
// unbroken, Love's and Money's show gaps (dashes, dots).
TEST_P(ForecastChartPixels, LinesDifferByPatternNotOnlyHue)
{
    const double from = m_chart.DayX(m_plot, 0), to = m_chart.DayX(m_plot, 1);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(std::string(RatingName(kRatings[r])));
        const double y = CForecastChart::ValueY(m_plot, kFlat[r]);
        int columns = 0, gaps = 0;
        for (double x = from; x < to; x += 1.0, ++columns) {
            bool seen = false;
            for (double dy = -1.5; dy <= 1.5 && !seen; dy += 0.5)
                seen = HasHue(At(x, y + dy), kHues[r]);
            gaps += seen ? 0 : 1;
        }
        if (r == 0)
            EXPECT_EQ(gaps, 0);
        else
            EXPECT_GT(gaps, columns / 10) << gaps << " of " << columns;
    }
}

// Every segment of every line, from each day to the next: walked along its
// middle (clear of the day dots and best-day rings), Luck's shows its hue
// nearly all the way (another line crossing it may hide a little), Love's
// dashes and Money's dots show in each.
TEST_P(ForecastChartPixels, EverySegmentOfEveryLineIsDrawn)
{
    constexpr double kNear = 1.5; // logical pixels either side of the line's centre
    for (int r = 0; r < 3; ++r) {
        for (int day = 0; day + 1 < kDays; ++day) {
            SCOPED_TRACE(std::string(RatingName(kRatings[r])) + " from day " + std::to_string(day));
            const QPointF from(m_chart.DayX(m_plot, day), CForecastChart::ValueY(m_plot, Value(r, day)));
            const QPointF to(m_chart.DayX(m_plot, day + 1), CForecastChart::ValueY(m_plot, Value(r, day + 1)));
            const double length = QLineF(from, to).length();
            int samples = 0, lit = 0;
            for (double run = length * 0.15; run < length * 0.85; run += 1.0, ++samples) {
                const QPointF at = from + (to - from) * (run / length);
                bool seen = false;
                for (double dy = -kNear; dy <= kNear && !seen; dy += 0.5) {
                    for (double dx = -kNear; dx <= kNear && !seen; dx += 0.5)
                        seen = HasHue(At(at.x() + dx, at.y() + dy), kHues[r]);
                }
                lit += seen ? 1 : 0;
            }
            ASSERT_GT(samples, 20);
            EXPECT_GT(lit, r == 0 ? samples * 85 / 100 : samples / 5) << lit << " of " << samples;
        }
    }
}

// Just above each day's point a best day shows its disc of the rating's hue;
// any other day there shows no line (but next to the peak, where the steep
// line itself passes).
TEST_P(ForecastChartPixels, BestDaysMarkedAtTheirDays)
{
    for (int r = 0; r < 3; ++r) {
        for (int day = 0; day < kDays; ++day) {
            if (std::abs(day - kBest[r]) == 1)
                continue;
            SCOPED_TRACE(std::string(RatingName(kRatings[r])) + " day " + std::to_string(day));
            const QColor colour = At(m_chart.DayX(m_plot, day),
                                     CForecastChart::ValueY(m_plot, Value(r, day)) - kAboveThePoint);
            EXPECT_EQ(HasHue(colour, kHues[r]), day == kBest[r]);
        }
    }
}

// Under the lines, today's column is lit, weekends are shaded a little, and
// other days stay dark; "Today" stands above today's column only.
TEST_P(ForecastChartPixels, TodayMarkedAtItsDay)
{
    const double underTheLines = CForecastChart::ValueY(m_plot, 5);
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE(day);
        const QColor colour = At(m_chart.DayX(m_plot, day), underTheLines);
        EXPECT_TRUE(IsNeutral(colour));
        if (day == kToday)
            EXPECT_GT(colour.value(), 50);
        else if (day == 5 || day == 6)
            EXPECT_TRUE(colour.value() > 20 && colour.value() < 50);
        else
            EXPECT_LT(colour.value(), 20);
    }
    const auto brightAbove = [&](int day) {
        int bright = 0;
        const double x = m_chart.DayX(m_plot, day);
        for (double y = m_plot.top() - 14; y < m_plot.top(); y += 0.5) {
            for (double dx = -10; dx <= 10; dx += 0.5)
                bright += At(x + dx, y).value() > 150 ? 1 : 0;
        }
        return bright;
    };
    EXPECT_GT(brightAbove(kToday), 10);
    EXPECT_EQ(brightAbove(kToday + 3), 0);
}

// Where the mouse or the arrow keys are, a light line runs down the day's
// column, over the chart drawn before.
TEST_P(ForecastChartPixels, ReadoutAtItsDay)
{
    constexpr int kChosen = 7;
    QPainter painter(&m_image);
    m_chart.DrawReadout(painter, QRectF(QPointF(0, 0), QSizeF(GetParam().size)), kChosen);
    painter.end();
    const double underTheLines = CForecastChart::ValueY(m_plot, 10);
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(At(m_chart.DayX(m_plot, day), underTheLines).value() > 100, day == kChosen);
    }
}

// The title is drawn in real letters: the offscreen platform has fonts.
TEST_P(ForecastChartPixels, TitleTextIsDrawn)
{
    int bright = 0;
    for (double y = 0; y < m_plot.top() - 16; y += 0.5) {
        for (double x = 0; x < GetParam().size.width() / 3.0; x += 0.5)
            bright += At(x, y).value() > 150 ? 1 : 0;
    }
    EXPECT_GT(bright, 100);
}

// clang-format off
const SPictureCase kPictureCases[] = {
    {"Reference", QSize(800, 400), 1.0},
    {"HiDPI", QSize(800, 400), 2.0},
    {"Wide", QSize(1200, 500), 1.0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, ForecastChartPixels, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForecastChart, DaysInWords)
{
    const CForecastChart chart = FixtureChart();
    EXPECT_EQ(chart.TodayIndex(), kToday);
    EXPECT_EQ(chart.DayText(kToday).toStdString(), "Thursday 6 March 2003 (today): Luck 40, Love 30, Money 20");
    EXPECT_EQ(chart.DayText(2).toStdString(), "Wednesday 5 March 2003: Luck 90 (best), Love 30, Money 20");
    EXPECT_EQ(chart.DayText(9).toStdString(), "Wednesday 12 March 2003: Luck 40, Love 30, Money 20");
}

TEST(ForecastChart, DayUnderAPoint)
{
    const CForecastChart chart = FixtureChart();
    const QRectF bounds(0, 0, 800, 400);
    const QRectF plot = chart.PlotArea(bounds);
    for (int day = 0; day < kDays; ++day)
        EXPECT_EQ(chart.DayAt(bounds, chart.DayX(plot, day)), day);
    EXPECT_EQ(chart.DayAt(bounds, 0), 0);
    EXPECT_EQ(chart.DayAt(bounds, 799), kDays - 1);
    EXPECT_EQ(CForecastChart().DayAt(bounds, 400), -1);
}

// Too small to hold a plot, or without days: a background, no failure.
TEST(ForecastChart, OddSizesAndNoDays)
{
    for (const QSize size : {QSize(1, 1), QSize(40, 20), QSize(8192, 2)}) {
        SCOPED_TRACE(size.width());
        EXPECT_EQ(FixtureChart().Render(size).size(), size);
    }
    EXPECT_EQ(CForecastChart().Render(QSize(200, 100)).size(), QSize(200, 100));
}

} // namespace
