// The forecast chart: computing the days and drawing them, well under the
// 16 ms of a 60 Hz frame.
// Run: ./build/bench/orvessa_chart_bench

#include "Forecast.h"
#include "ForecastChart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const CCalendarDate kBirth(15, 6, 1980);
const CCalendarDate kFrom(14, 12, 2002);

void MakeForecastOfDays(benchmark::State& state)
{
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeForecast(kBirth, kFrom, days).days.data());
}
BENCHMARK(MakeForecastOfDays)->Arg(30)->Arg(366)->Unit(benchmark::kMicrosecond);

// The whole chart with a day's readout, as the window first draws it.
// Arguments: days, width, height, pixel ratio (1 or 2).
void DrawChart(benchmark::State& state)
{
    const CForecastChart chart(MakeForecast(kBirth, kFrom, static_cast<int>(state.range(0))), kFrom);
    const QSize size(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const qreal ratio = static_cast<qreal>(state.range(3));
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    int day = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        chart.Draw(painter, bounds);
        chart.DrawReadout(painter, bounds, day);
        day = (day + 1) % chart.DayCount();
    }
}
BENCHMARK(DrawChart)
    ->Args({30, 800, 400, 1})
    ->Args({30, 800, 400, 2})
    ->Args({366, 800, 400, 1})
    ->Args({366, 800, 400, 2})
    ->Args({366, 1600, 800, 1})
    ->Unit(benchmark::kMillisecond);

// What the window repaints as the mouse moves: the chart drawn before, and
// the readout of another day over it. Arguments as for DrawChart.
void MoveOverChart(benchmark::State& state)
{
    const CForecastChart chart(MakeForecast(kBirth, kFrom, static_cast<int>(state.range(0))), kFrom);
    const QSize size(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const qreal ratio = static_cast<qreal>(state.range(3));
    const QImage drawn = chart.Render(size, ratio);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int day = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(QPointF(0, 0), drawn);
        chart.DrawReadout(painter, QRectF(QPointF(0, 0), QSizeF(size)), day);
        day = (day + 1) % chart.DayCount();
    }
}
BENCHMARK(MoveOverChart)->Args({30, 800, 400, 1})->Args({30, 800, 400, 2})->Unit(benchmark::kMillisecond);

// A whole PNG picture of a year, as orvessa forecast --chart makes it.
void RenderChartPicture(benchmark::State& state)
{
    const CForecastChart chart(MakeForecast(kBirth, kFrom, 366), kFrom);
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.Render(QSize(800, 400)).constBits());
}
BENCHMARK(RenderChartPicture)->Unit(benchmark::kMillisecond);

} // namespace

// The chart's text needs a GUI application's fonts; offscreen, no display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
