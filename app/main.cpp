#include "CommandLine.h"
#include "ForecastCommand.h"
#include "ProcessClock.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace {

// Measurement hooks for bench/measure, off unless their variable is set.
// Set to 1: prints the milliseconds from the start of the process to the
// first frame of the sky on screen, then closes the window.
constexpr const char* kExitAfterFirstFrame = "ORVESSA_EXIT_AFTER_FIRST_FRAME";
// Set to N: once the opening walk has ended, runs Trace with a step every N ms
// instead of every 50, prints the resident memory after as many steps as each
// minute of Trace makes, and closes the window after ten such minutes.
constexpr const char* kFastTraceMs = "ORVESSA_FAST_TRACE_MS";

// Mesa's software renderer frees and takes again several MiB at the top of
// the heap for every frame. glibc gave them back to the kernel each time (its
// threshold adapts only after a while), and the next frame paid again for
// every page: a Trace frame at 1280 x 800 took 16-20 ms instead of 3-5.
// Free heap up to this much is kept, and blocks below it come from the heap.
void KeepHeapForFrames()
{
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
}

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Hands the main window to a hook the first time it is shown, before any
// frame of the sky can have been drawn.
class CMainWindowWatch : public QObject
{
public:
    explicit CMainWindowWatch(std::function<void(CHoroscopeDlg&)> found)
        : m_found(std::move(found))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = dynamic_cast<CHoroscopeDlg*>(watched)) {
                QCoreApplication::instance()->removeEventFilter(this);
                m_found(*dialog);
            }
        }
        return false;
    }

private:
    std::function<void(CHoroscopeDlg&)> m_found;
};

void ExitAfterFirstFrame(CHoroscopeDlg& dialog)
{
    QObject::connect(
        dialog.View(), &CGlView::FrameSwapped, &dialog,
        [&dialog] {
            std::printf("first-frame-ms %.1f\n", MillisecondsSinceProcessStart());
            std::fflush(stdout);
            QMetaObject::invokeMethod(&dialog, &QWidget::close, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

// Trace as the button starts it, its timer replaced by a faster one.
class CFastTrace : public QObject
{
public:
    CFastTrace(CHoroscopeDlg& dialog, int periodMs)
        : QObject(&dialog)
        , m_dialog(dialog)
    {
        connect(dialog.View(), &CGlView::FrameSwapped, this, [this] { ++m_frames; });
        m_step.setTimerType(Qt::PreciseTimer);
        m_step.setInterval(periodMs);
        connect(&m_step, &QTimer::timeout, this, &CFastTrace::Step);
        connect(&m_wait, &QTimer::timeout, this, &CFastTrace::StartOnceIdle);
        m_wait.start(100);
    }

private:
    static constexpr int kStepsPerMinute = 60000 / CHoroscopeDlg::kTracePeriod;

    void StartOnceIdle()
    {
        if (m_dialog.State() != CHoroscopeDlg::STATE_IDLE)
            return;
        m_wait.stop();
        m_dialog.OnTrace();
        m_dialog.KillTimer(CHoroscopeDlg::TIMER_TRACE);
        Report();
        m_step.start();
    }

    void Step()
    {
        m_dialog.TraceStep();
        ++m_steps;
        if (m_steps % kStepsPerMinute == 0)
            Report();
        if (m_steps == 10 * kStepsPerMinute) {
            m_step.stop();
            m_dialog.close();
        }
    }

    void Report() const
    {
        std::printf("trace-minutes %d rss-kib %ld frames %ld\n", m_steps / kStepsPerMinute, ResidentKiB(), m_frames);
        std::fflush(stdout);
    }

    CHoroscopeDlg& m_dialog;
    QTimer m_wait;
    QTimer m_step;
    int m_steps = 0;
    long m_frames = 0;
};

void InstallMeasurementHooks(QApplication& app)
{
    const bool exitAfterFirstFrame = qEnvironmentVariableIntValue(kExitAfterFirstFrame) != 0;
    const int fastTraceMs = qEnvironmentVariableIntValue(kFastTraceMs);
    if (!exitAfterFirstFrame && fastTraceMs <= 0)
        return;
    auto* watch = new CMainWindowWatch([=](CHoroscopeDlg& dialog) {
        if (exitAfterFirstFrame)
            ExitAfterFirstFrame(dialog);
        if (fastTraceMs > 0)
            new CFastTrace(dialog, fastTraceMs);
    });
    watch->setParent(&app);
    app.installEventFilter(watch);
}

} // namespace

int main(int argc, char** argv)
{
    KeepHeapForFrames();
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVESSA_VERSION));
    if (ForecastDrawsChart(argc, argv)) {
        PrepareHeadlessFonts();
        QGuiApplication app(argc, argv);
        return RunCommandLine(argc, argv);
    }
    if (IsCommandLineRequest(argc, argv)) {
        QCoreApplication app(argc, argv);
        return RunCommandLine(argc, argv);
    }
    QApplication app(argc, argv);
    InstallMeasurementHooks(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
