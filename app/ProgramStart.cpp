#include "ProgramStart.h"

#include "ArgumentParsing.h"
#include "FrameHeap.h"
#include "HoroscopeApp.h"
#include "ProgramTranslations.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QLocale>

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

// Qt ends the program (abort, core dump) when no platform plugin can open a
// display; this ends it first, with status 1 and a line a user can act on.
void HoldPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        HeldMessages().append({type, context.category, text});
        return;
    }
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
    const QtMessageHandler previous = qInstallMessageHandler(HoldPlatformMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    ReplayHeldMessages(previous);
    FollowLanguageDirection(InstallProgramTranslations());
    if (beforeWindow)
        beforeWindow(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
