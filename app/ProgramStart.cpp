#include "ProgramStart.h"

#include "ArgumentParsing.h"
#include "FrameHeap.h"
#include "HoroscopeApp.h"
#include "ProgramTranslations.h"
#include "UserSettings.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QLocale>
#include <QMutex>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// What Qt says while it looks for a display and the window is set up,
// held back: replayed once the window has drawn, replaced by one line of
// ours when no display is found or the display goes.
struct HeldMessage
{
    QtMsgType type;
    const char* category; // Qt's categories are static strings
    QString text;
};

enum class EStart {
    Connecting, // Qt looks for a display
    SettingUp, // the window and its GL are made
    Running, // messages go straight to the handler before ours
};

// Qt's Wayland plugin reports from its event thread: all under one lock.
struct SStartMessages
{
    QMutex lock;
    EStart start = EStart::Connecting;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};

SStartMessages& StartMessages()
{
    static SStartMessages messages;
    return messages;
}

QList<HeldMessage>& HeldMessages()
{
    return StartMessages().held;
}

void PassOn(QtMessageHandler handler, QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (handler)
        handler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The values come from the environment: quoted as arguments are.
QByteArray DisplayNames()
{
    QByteArray names;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        names += (names.isEmpty() ? "" : " or ") + QByteArray(variable) + '='
                 + QByteArray::fromStdString(QuotedArgument(value.toStdString()));
    }
    return names;
}

// The platform Qt was asked for (-platform or QT_QPA_PLATFORM) when it has
// no plugin of that name, as its held warning names it; else empty.
QString MissingPlatformPlugin()
{
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage& message : HeldMessages()) {
        if (message.text.startsWith(notFound))
            return message.text.mid(notFound.size()).section(u'"', 0, 0);
    }
    return {};
}

[[noreturn]] void EndWithLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// The display went (a compositor or X server ended): Qt's plugins and Xlib
// then end the program themselves, after several lines of theirs, or with
// the held messages lost. One line of ours instead; the text Qt gave says
// what it saw.
[[noreturn]] void EndForLostDisplay(const QString& seen)
{
    EndWithLine(TranslateEarly("ProgramStart", QT_TRANSLATE_NOOP("ProgramStart", "orvessa: lost the connection to "
                                                                                 "the display %1 (%2)"))
                    .arg(QString::fromLocal8Bit(DisplayNames()), seen));
}

bool SaysConnectionBroke(const QString& text)
{
    return text.contains(QLatin1String("connection broke")) || text.contains(QLatin1String("connection experienced"));
}

#ifdef _WIN32
// A Windows window has no X server to lose.
void WatchGlSetUpForLostServer()
{
}

bool WatchingForLostServer()
{
    return false;
}
#else
// Mesa's GLX reads a reply that never came when the X server ends while the
// window's GL is set up (SIGSEGV in glXChooseFBConfig, from Qt's
// QOffscreenSurface::create): then, and only if the local X server no
// longer takes connections, the crash ends with the one line instead. Any
// other crash stays a crash. Everything is made ready before, as a signal
// handler may only call what is safe there.
struct SLostServerCheck
{
    sockaddr_un server = {};
    char line[1024] = {};
    std::size_t length = 0;
};

SLostServerCheck& LostServerCheck()
{
    static SLostServerCheck check;
    return check;
}

void EndIfServerGone(int signal)
{
    const SLostServerCheck& check = LostServerCheck();
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool gone = probe >= 0
                      && ::connect(probe, reinterpret_cast<const sockaddr*>(&check.server), sizeof check.server) != 0;
    if (probe >= 0)
        ::close(probe);
    if (gone) {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, check.line, check.length);
        ::_exit(1);
    }
    std::raise(signal); // the handler was reset on entry: the crash as it was
}

// For a local X server (DISPLAY ":0", "unix:0.0") only: its socket is known.
void WatchGlSetUpForLostServer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QByteArray display = qgetenv("DISPLAY");
    if (display.startsWith("unix:"))
        display = display.mid(4);
    if (!display.startsWith(':'))
        return;
    SLostServerCheck& check = LostServerCheck();
    const QByteArray path = "/tmp/.X11-unix/X" + display.mid(1).split('.').value(0);
    if (path.size() >= static_cast<qsizetype>(sizeof check.server.sun_path))
        return;
    check.server.sun_family = AF_UNIX;
    std::memcpy(check.server.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const QByteArray line = TranslateEarly("ProgramStart", "orvessa: lost the connection to the display %1 (%2)")
                                .arg(QString::fromLocal8Bit(DisplayNames()),
                                     QStringLiteral("the X server ended while GL was set up"))
                                .toLocal8Bit()
                            + '\n';
    check.length = std::min(static_cast<std::size_t>(line.size()), sizeof check.line);
    std::memcpy(check.line, line.constData(), check.length);
    struct sigaction action = {};
    action.sa_handler = EndIfServerGone;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGSEGV, &action, nullptr);
}

bool WatchingForLostServer()
{
    return LostServerCheck().length != 0;
}
#endif

void ReplayHeldMessages()
{
    if (WatchingForLostServer())
        std::signal(SIGSEGV, SIG_DFL); // the window's GL is set up
    QList<HeldMessage> held;
    QtMessageHandler handler = nullptr;
    {
        const QMutexLocker locker(&StartMessages().lock);
        StartMessages().start = EStart::Running;
        held.swap(HeldMessages());
        handler = StartMessages().previous;
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        PassOn(handler, message.type, context, message.text);
    }
}

// Qt ended the program (exit) while messages were held: they are its
// reason, and are said rather than lost.
void ReplayAtExit()
{
    ReplayHeldMessages();
    std::fflush(stderr);
}

// Qt ends the program (abort, core dump) when no platform plugin can open a
// display; this ends it first, with status 1 and a line a user can act on.
void HoldPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    SStartMessages& messages = StartMessages();
    QMutexLocker locker(&messages.lock);
    if (SaysConnectionBroke(text))
        EndForLostDisplay(text);
    if (messages.start == EStart::Running || (type == QtFatalMsg && messages.start == EStart::SettingUp)) {
        const QtMessageHandler handler = messages.previous;
        locker.unlock();
        if (type == QtFatalMsg)
            ReplayHeldMessages();
        PassOn(handler, type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        HeldMessages().append({type, context.category, text});
        return;
    }
    // The lock stays held: the program ends here.
    const QString missing = MissingPlatformPlugin();
    const QByteArray names = DisplayNames();
    // Before the catalogues are installed: read straight from the program's.
    QString line;
    if (!missing.isEmpty()) {
        const QString installed =
            text.section(QStringLiteral("Available platform plugins are: "), 1).section(u'\n', 0, 0);
        line = TranslateEarly("ProgramStart",
                              QT_TRANSLATE_NOOP("ProgramStart",
                                                "orvessa: Qt has no platform plugin %1 for the window (-platform "
                                                "or QT_QPA_PLATFORM); installed: %2; the command line works "
                                                "without one: orvessa --help"))
                   .arg(QString::fromStdString(QuotedArgument(missing.toStdString())),
                        installed.chopped(installed.endsWith(u'.') ? 1 : 0));
    } else if (names.isEmpty()) {
        line = TranslateEarly("ProgramStart",
                              QT_TRANSLATE_NOOP("ProgramStart", "orvessa: no display for the window (neither "
                                                                "WAYLAND_DISPLAY nor DISPLAY is set); the command "
                                                                "line works without one: orvessa --help"));
    } else {
        line = TranslateEarly("ProgramStart",
                              QT_TRANSLATE_NOOP("ProgramStart", "orvessa: cannot open the display %1 for the window; "
                                                                "the command line works without one: orvessa --help"))
                   .arg(QString::fromLocal8Bit(names));
    }
    EndWithLine(line);
}

// Held until the window has first drawn, and the loop turned once more:
// its GL is set up by then.
class CFirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] { ReplayHeldMessages(); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// A scale factor Qt takes as it comes: 0 or nan gave no window and a
// program waiting for ever, 1e-9 or 1000 windows of gigabytes. One line
// naming the variable and its value instead, and status 1.
constexpr double kMinScaleFactor = 0.1;
constexpr double kMaxScaleFactor = 10;

bool IsScaleFactor(const QByteArray& text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= kMinScaleFactor && factor <= kMaxScaleFactor;
}

// QT_SCREEN_SCALE_FACTORS is a list, "2;1.5" or "HDMI-1=2;DP-1=1.5".
bool AreScreenScaleFactors(const QByteArray& text)
{
    const QList<QByteArray> entries = text.split(';');
    return std::all_of(entries.cbegin(), entries.cend(), [](const QByteArray& entry) {
        const QByteArray factor = entry.mid(entry.lastIndexOf('=') + 1);
        return entry.trimmed().isEmpty() || IsScaleFactor(factor);
    });
}

void RefuseBadScaleFactors()
{
    const struct
    {
        const char* variable;
        bool (*valid)(const QByteArray&);
    } checks[] = {{"QT_SCALE_FACTOR", IsScaleFactor}, {"QT_SCREEN_SCALE_FACTORS", AreScreenScaleFactors}};
    for (const auto& check : checks) {
        if (!qEnvironmentVariableIsSet(check.variable))
            continue;
        const QByteArray value = qgetenv(check.variable);
        if (value.isEmpty() || check.valid(value))
            continue;
        EndWithLine(TranslateEarly("ProgramStart",
                                   QT_TRANSLATE_NOOP("ProgramStart", "orvessa: %1=%2 is no scale factor for the "
                                                                     "window: each must be a number from %3 to %4"))
                        .arg(QString::fromLatin1(check.variable),
                             QString::fromStdString(QuotedArgument(value.toStdString())),
                             QString::number(kMinScaleFactor), QString::number(kMaxScaleFactor)));
    }
}

// A language written from right to left mirrors the windows. Qt would learn
// that from its own catalogue, which a desktop may not have installed; the
// program's catalogue decides. Otherwise Qt's choice (-reverse) stands.
void FollowLanguageDirection(const QString& language)
{
    if (!language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

} // namespace

int RunOrvessa(int argc, char** argv, const std::function<void(QApplication&)>& beforeWindow)
{
    // Wayland compositors match the window to the installed desktop entry by
    // this name, for its icon and title.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVESSA_APP_ID));
    KeepHeapForFrames(); // frames reuse their heap: 30 % cheaper (README, Performance)
    RefuseBadScaleFactors();
    IgnoreRelativeConfigHome();
    StartMessages().previous = qInstallMessageHandler(HoldPlatformMessage);
    std::atexit(ReplayAtExit);
    QApplication app(argc, argv);
    {
        const QMutexLocker locker(&StartMessages().lock);
        StartMessages().start = EStart::SettingUp;
    }
    WatchGlSetUpForLostServer();
    CFirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    // A window that never draws (started minimised) still says them.
    QTimer::singleShot(10000, &firstPaint, [] { ReplayHeldMessages(); });
    FollowLanguageDirection(InstallProgramTranslations());
    if (beforeWindow)
        beforeWindow(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
