// The shipped program. Its text commands (horoscope, sky, forecast) run here
// on Qt Core and the calculation alone; pictures (Qt Gui, Mesa's EGL) and the
// window (Qt Widgets, X or Wayland, fonts, GL) live in private libraries
// loaded only when asked for, so a script's `orvessa horoscope` pays for none
// of them.

#include "ArgumentParsing.h"
#include "CommandLine.h"
#include "CommandLineSupport.h"
#include "PrivateLibrary.h"
#include "ProgramName.h"
#include "StandardDescriptors.h"
#ifdef _WIN32
#include "ConsoleWindows.h"
#endif

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

QtMessageHandler g_previousHandler = nullptr;

// Outside a desktop session (ssh, cron, CI) Qt warns that XDG_RUNTIME_DIR
// is not set; a chart needs no runtime folder, and errors stay one line.
void DropRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Why Qt's plugin loader could not open a plugin: the system's words at the
// end of its warning ("...: cannot open: Too many open files").
QString& PluginLoadReason()
{
    static QString reason;
    return reason;
}

// Qt ends the program (abort, core dump) when no platform plugin loads, as
// when descriptors or memory run out; this ends it first, with status 1 and
// one line. The loader's warnings, one a plugin, give the reason for it.
void EndChartOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const auto isCategory = [&](const char* name) {
        return context.category && std::strcmp(context.category, name) == 0;
    };
    if (type == QtWarningMsg && (isCategory("qt.core.plugin.loader") || isCategory("qt.qpa.plugin"))) {
        if (isCategory("qt.core.plugin.loader"))
            PluginLoadReason() = message.section(QStringLiteral(": "), -1);
        return;
    }
    if (type != QtFatalMsg) {
        DropRuntimeDirWarning(type, context, message);
        return;
    }
    const QString reason = PluginLoadReason().isEmpty() ? message.section(u'\n', 0, 0) : PluginLoadReason();
    std::fprintf(stderr, "orvessa: cannot draw the chart: no platform plugin could be loaded (%s)\n",
                 QuotedArgument(reason.toStdString()).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// A chart's text needs the fonts of a QGuiApplication, which Qt's offscreen
// platform gives without a display. On Windows that platform has no fonts;
// Windows' own has the system's, and needs no window shown.
void PrepareHeadlessFonts()
{
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#endif
    g_previousHandler = qInstallMessageHandler(EndChartOnFatal);
}

int RunProgramPart(const SProgramRequest& request)
{
    switch (request.part) {
    case EProgramPart::Window:
#ifdef ORVESSA_CONSOLE_PROGRAM
        return OpenWindowFromConsole();
#else
        return RunPrivateLibrary(ORVESSA_WINDOW_LIBRARY, request);
#endif
    case EProgramPart::Chart: PrepareHeadlessFonts(); return RunPrivateLibrary(ORVESSA_PICTURES_LIBRARY, request);
    case EProgramPart::Render:
        // Mesa's loader says in several lines what it could not load; the
        // command's one line says that nothing could draw.
        if (!qEnvironmentVariableIsSet("EGL_LOG_LEVEL"))
            qputenv("EGL_LOG_LEVEL", QByteArrayLiteral("fatal"));
        return RunPrivateLibrary(ORVESSA_PICTURES_LIBRARY, request);
    case EProgramPart::Text: break;
    }
    int qtArgc = request.argc;
    QCoreApplication app(qtArgc, request.argv);
    return RunCommandLine(request);
}

} // namespace

int main(int argc, char** argv)
{
    OpenClosedStandardDescriptors();
#ifdef _WIN32
    UseUtf8Console();
#endif
#ifdef SIGXFSZ
    // A file-size limit then fails the write, which is reported with its
    // reason and leaves the old file whole, instead of killing the program.
    // (Windows has no such limit, nor the signal.)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Every part, also one in a private library, goes by this name.
    NameApplication();
    try {
        return RunProgramPart(ChooseProgramPart(argc, argv));
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory();
    }
}
