// The shipped program. Its text commands (horoscope, sky, forecast) run here
// on Qt Core and the calculation alone; pictures (Qt Gui, Mesa's EGL) and the
// window (Qt Widgets, X or Wayland, fonts, GL) live in private libraries
// loaded only when asked for, so a script's `orvessa horoscope` pays for none
// of them.

#include "CommandLine.h"
#include "PrivateLibrary.h"
#include "StandardDescriptors.h"

#include <QCoreApplication>

#include <cstdio>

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

// A chart's text needs the fonts of a QGuiApplication, which Qt's offscreen
// platform gives without a display.
void PrepareHeadlessFonts()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    g_previousHandler = qInstallMessageHandler(DropRuntimeDirWarning);
}

} // namespace

int main(int argc, char** argv)
{
    OpenClosedStandardDescriptors();
    switch (ChooseProgramPart(argc, argv)) {
    case EProgramPart::Window:
        return RunPrivateLibrary(ORVESSA_WINDOW_LIBRARY, argc, argv);
    case EProgramPart::Chart:
        PrepareHeadlessFonts();
        return RunPrivateLibrary(ORVESSA_PICTURES_LIBRARY, argc, argv);
    case EProgramPart::Render:
        return RunPrivateLibrary(ORVESSA_PICTURES_LIBRARY, argc, argv);
    case EProgramPart::Text:
        break;
    }
    NameApplication();
    QCoreApplication app(argc, argv);
    return RunCommandLine(argc, argv);
}
