// The entry of the library that draws the command line's pictures (render,
// forecast --chart) for the program in main.cpp: no Qt Widgets in it.

#include "CommandLine.h"
#include "OffscreenContext.h"
#include "PictureCommands.h"

#include <QGuiApplication>

// Qt is given the program's name alone: a QGuiApplication would act on
// window arguments (-platform xcb without a display aborts), and the
// command refuses them instead.
//
// Every picture is a PNG, which Qt writes itself; Qt's writer would load each
// image plugin (GIF, ICO, JPEG) to ask whether it writes PNG, and under a
// descriptor limit it said so in warnings. Once the platform plugin is in,
// no plugin is looked for.
ORVESSA_LIBRARY_ENTRY int OrvessaMain(const SProgramRequest& request)
{
    static int qtArgc = 1;
    // Its fonts draw the chart's text; on Windows the sky's GL context, too,
    // is made through it.
    if (request.part == EProgramPart::Chart || COffscreenContext::kNeedsGuiApplication) {
        QGuiApplication app(qtArgc, request.argv);
        QCoreApplication::setLibraryPaths({});
        return RunCommandLine(request, PictureCommands());
    }
    QCoreApplication app(qtArgc, request.argv);
    QCoreApplication::setLibraryPaths({});
    return RunCommandLine(request, PictureCommands());
}
