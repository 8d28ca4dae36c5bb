// Orvessa with the hooks bench/measure reads, off unless their variable is
// set: the same program as the shipped one otherwise, its window loaded from a
// library of its own as the shipped one loads it.
//   ORVESSA_EXIT_AFTER_FIRST_FRAME=1 build-release/bench/orvessa_measured
//   ORVESSA_FAST_TRACE_MS=5 ORVESSA_FAST_TRACE_MINUTES=3 build-release/bench/orvessa_measured
//   ORVESSA_TRACE_CPU_SECONDS=20 build-release/bench/orvessa_measured

#include "GlView.h"
#include "HoroscopeDlg.h"
#include "ProcessClock.h"
#include "ProgramRequest.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace {

// Set to 1: prints the milliseconds from the start of the process to the
// first frame of the sky on screen and the private memory then, and closes
// the window.
constexpr const char* kExitAfterFirstFrame = "ORVESSA_EXIT_AFTER_FIRST_FRAME";
// Set to N: once the opening walk has ended, runs Trace with a step every N ms
// instead of every 50, prints the resident and private memory after as many
// steps as each minute of Trace makes, and closes the window after
// ORVESSA_FAST_TRACE_MINUTES (default ten) such minutes.
constexpr const char* kFastTraceMs = "ORVESSA_FAST_TRACE_MS";
constexpr const char* kFastTraceMinutes = "ORVESSA_FAST_TRACE_MINUTES";
// Set to N: makes the window 1280 x 800, runs Trace at its own pace once the
// opening walk has ended, and after 2 s of it prints the CPU time of the whole
// process (every thread, the GL driver's included) over the next N seconds as
// a percentage of one core; then closes the window.
constexpr const char* kTraceCpuSeconds = "ORVESSA_TRACE_CPU_SECONDS";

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
            std::printf("first-frame-ms %.1f private-kib %ld\n", MillisecondsSinceProcessStart(), PrivateDirtyKiB());
            std::fflush(stdout);
            QMetaObject::invokeMethod(&dialog, &QWidget::close, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

// Trace as the button starts it, its timer replaced by a faster one.
class CFastTrace : public QObject
{
public:
    CFastTrace(CHoroscopeDlg& dialog, int periodMs, int minutes)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_minutes(minutes)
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
        if (m_steps == m_minutes * kStepsPerMinute) {
            m_step.stop();
            m_dialog.close();
        }
    }

    void Report() const
    {
        std::printf("trace-minutes %d rss-kib %ld frames %ld private-kib %ld\n", m_steps / kStepsPerMinute,
                    ResidentKiB(), m_frames, PrivateDirtyKiB());
        std::fflush(stdout);
    }

    CHoroscopeDlg& m_dialog;
    const int m_minutes;
    QTimer m_wait;
    QTimer m_step;
    int m_steps = 0;
    long m_frames = 0;
};

double ProcessCpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

// Trace as the user runs it, in a window of the size the figure is read at.
class CTraceCpu : public QObject
{
public:
    CTraceCpu(CHoroscopeDlg& dialog, int seconds)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_seconds(seconds)
    {
        dialog.resize(1280, 800);
        connect(&m_wait, &QTimer::timeout, this, &CTraceCpu::StartOnceIdle);
        m_wait.start(100);
    }

private:
    static constexpr int kSettleMs = 2000;

    void StartOnceIdle()
    {
        if (m_dialog.State() != CHoroscopeDlg::STATE_IDLE)
            return;
        m_wait.stop();
        m_dialog.OnTrace();
        QTimer::singleShot(kSettleMs, this, [this] {
            const double cpuBefore = ProcessCpuSeconds();
            m_clock.start();
            QTimer::singleShot(m_seconds * 1000, this, [this, cpuBefore] {
                const double wallSeconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
                std::printf("trace-cpu-percent %.2f view %dx%d\n",
                            (ProcessCpuSeconds() - cpuBefore) / wallSeconds * 100.0, m_dialog.View()->width(),
                            m_dialog.View()->height());
                std::fflush(stdout);
                m_dialog.close();
            });
        });
    }

    CHoroscopeDlg& m_dialog;
    const int m_seconds;
    QTimer m_wait;
    QElapsedTimer m_clock;
};

void InstallMeasurementHooks(QApplication& app)
{
    const bool exitAfterFirstFrame = qEnvironmentVariableIntValue(kExitAfterFirstFrame) != 0;
    const int fastTraceMs = qEnvironmentVariableIntValue(kFastTraceMs);
    const int fastTraceMinutes = qEnvironmentVariableIsSet(kFastTraceMinutes)
                                     ? std::max(1, qEnvironmentVariableIntValue(kFastTraceMinutes))
                                     : 10;
    const int traceCpuSeconds = qEnvironmentVariableIntValue(kTraceCpuSeconds);
    if (!exitAfterFirstFrame && fastTraceMs <= 0 && traceCpuSeconds <= 0)
        return;
    auto* watch = new CMainWindowWatch([=](CHoroscopeDlg& dialog) {
        if (exitAfterFirstFrame)
            ExitAfterFirstFrame(dialog);
        if (fastTraceMs > 0)
            new CFastTrace(dialog, fastTraceMs, fastTraceMinutes);
        else if (traceCpuSeconds > 0)
            new CTraceCpu(dialog, traceCpuSeconds);
    });
    watch->setParent(&app);
    app.installEventFilter(watch);
}

} // namespace

// The window's library as the shipped program loads it, with the hooks.
ORVESSA_LIBRARY_ENTRY int OrvessaMain(const SProgramRequest& request)
{
    return RunOrvessa(request.argc, request.argv, InstallMeasurementHooks);
}
