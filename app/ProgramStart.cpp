#include "ProgramStart.h"

#include "CommandLine.h"
#include "FrameHeap.h"
#include "HoroscopeApp.h"
#include "ProgramTranslations.h"

#include <QApplication>
#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it looks for a display, held back: replayed when it
// finds one, replaced by one line of ours when it finds none.
struct HeldMessage
{
    QtMsgType type;
    const char* category; // Qt's categories are static strings
    QString text;
};

QList<HeldMessage>& HeldMessages()
{
    static QList<HeldMessage> held;
    return held;
}

QByteArray DisplayNames()
{
    QByteArray names;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        names += (names.isEmpty() ? "" : " or ") + QByteArray(variable) + '=' + value;
    }
    return names;
}

// Qt ends the program (abort, core dump) when no platform plugin can open a
// display; this ends it first, with status 1 and a line a user can act on.
void HoldPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        HeldMessages().append({type, context.category, text});
        return;
    }
    const QByteArray names = DisplayNames();
    // Before the catalogues are installed: read straight from the program's.
    const QString line =
        names.isEmpty()
            ? TranslateEarly("ProgramStart", QT_TRANSLATE_NOOP("ProgramStart",
                                                               "orvessa: no display for the window (neither "
                                                               "WAYLAND_DISPLAY nor DISPLAY is set); the command "
                                                               "line works without one: orvessa --help"))
            : TranslateEarly("ProgramStart", QT_TRANSLATE_NOOP("ProgramStart",
                                                               "orvessa: cannot open the display %1 for the window; "
                                                               "the command line works without one: orvessa --help"))
                  .arg(QString::fromLocal8Bit(names));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void ReplayHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& message : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        handler(message.type, context, message.text);
    }
    HeldMessages().clear();
}

} // namespace

int RunOrvessa(int argc, char** argv, const std::function<void(QApplication&)>& beforeWindow)
{
    NameApplication();
    // Wayland compositors match the window to the installed desktop entry by
    // this name, for its icon and title.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVESSA_APP_ID));
    KeepHeapForFrames(); // frames reuse their heap: 30 % cheaper (README, Performance)
    const QtMessageHandler previous = qInstallMessageHandler(HoldPlatformMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    ReplayHeldMessages(previous);
    InstallProgramTranslations();
    if (beforeWindow)
        beforeWindow(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
