// Orvessa with the hooks bench/measure reads, off unless their variable is
// set: the same program as the shipped one otherwise.
//   ORVESSA_EXIT_AFTER_FIRST_FRAME=1 build-release/bench/orvessa_measured
//   ORVESSA_FAST_TRACE_MS=5 build-release/bench/orvessa_measured

#include "GlView.h"
#include "HoroscopeDlg.h"
#include "ProcessClock.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace {

// Set to 1: prints the milliseconds from the start of the process to the
// first frame of the sky on screen, then closes the window.
constexpr const char* kExitAfterFirstFrame = "ORVESSA_EXIT_AFTER_FIRST_FRAME";
// Set to N: once the opening walk has ended, runs Trace with a step every N ms
// instead of every 50, prints the resident memory after as many steps as each
// minute of Trace makes, and closes the window after ten such minutes.
constexpr const char* kFastTraceMs = "ORVESSA_FAST_TRACE_MS";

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
    return RunOrvessa(argc, argv, InstallMeasurementHooks);
}
