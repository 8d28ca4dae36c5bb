// The cost of each frame of a Trace at 1280 x 800 as it reaches the screen:
// the sky view in a window of its own, on whatever display Qt opens (X11 or
// Wayland), the scene stepping one day per frame from 14 December 2002 with
// its trails full and every label showing. A frame costs the scene's step
// plus everything from the start of the view's paint until the frame was
// handed to the display server: the drawing, the read-back of the pixels,
// painting them and flushing the window. The wait for the compositor's next
// frame (Wayland paces repaints to its own) is not counted: it is no work.
// Prints the median, the 99th percentile and the slowest frame in
// milliseconds, as orvessa_trace_frame_cost does.
//   xvfb-run -a -s "-screen 0 1280x800x24" build-release/bench/orvessa_view_frame_cost [FRAMES]
//   tests/desktop/with-weston.sh build-release/bench/orvessa_view_frame_cost [FRAMES]
// Run by bench/measure.

#include "FrameHeap.h"
#include "GlView.h"
#include "SkyPicture.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(const std::vector<double>& sorted, double fraction)
{
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

// Notes when the view's paint begins: the start of a frame's way out.
class CPaintStart : public QObject
{
public:
    Clock::time_point m_at;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_at = Clock::now();
        return false;
    }
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char** argv)
{
    KeepHeapForFrames(); // as the program does at its start
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    constexpr int kWarmUp = 50; // the renderer compiles its shaders on first use
    CSkyPicture picture;
    picture.trailDays = 200; // as many as a trail keeps
    picture.turn = 101; // toward Gemini: labels on the near side

    CGlView view;
    if (!view.IsGlLive()) {
        std::fprintf(stderr, "orvessa_view_frame_cost: no GL context\n");
        return 1;
    }
    int day = CCalendarDate(picture.on.day, picture.on.month, picture.on.year).GetDayNumber();
    for (int d = day - picture.trailDays + 1; d <= day; ++d) {
        view.MoveBodies(d);
        view.RecordTrails();
    }
    view.SetTilt(picture.tilt);
    view.SetTurn(picture.turn);
    view.resize(QSize(1280, 800) / view.devicePixelRatioF());
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "orvessa_view_frame_cost: the window was never shown\n");
        return 1;
    }

    CPaintStart paintStart;
    view.installEventFilter(&paintStart);
    bool swapped = false;
    QObject::connect(&view, &CGlView::FrameSwapped, [&] { swapped = true; });
    std::vector<double> ms;
    for (int i = 0; i < kWarmUp + frames; ++i) {
        const auto start = Clock::now();
        view.MoveBodies(++day);
        view.RecordTrails();
        const auto stepped = Clock::now();
        swapped = false;
        view.Invalidate();
        while (!swapped)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (i >= kWarmUp)
            ms.push_back(Milliseconds(stepped - start) + Milliseconds(Clock::now() - paintStart.m_at));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("frames %d median-ms %.2f p99-ms %.2f max-ms %.2f\n", frames, Percentile(ms, 0.5), Percentile(ms, 0.99),
                ms.back());
    return 0;
}
