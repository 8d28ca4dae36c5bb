// The entry of the library that draws the command line's pictures (render,
// forecast --chart) for the program in main.cpp: no Qt Widgets in it.

#include "CommandLine.h"
#include "OffscreenContext.h"
#include "PictureCommands.h"

#include <QGuiApplication>

// Qt is given the program's name alone: a QGuiApplication would act on
// window arguments (-platform xcb without a display aborts), and the
// command refuses them instead.
ORVESSA_LIBRARY_ENTRY int OrvessaMain(const SProgramRequest& request)
{
    static int qtArgc = 1;
    // Its fonts draw the chart's text; on Windows the sky's GL context, too,
    // is made through it.
    if (request.part == EProgramPart::Chart || COffscreenContext::kNeedsGuiApplication) {
        QGuiApplication app(qtArgc, request.argv);
        return RunCommandLine(request, PictureCommands());
    }
    QCoreApplication app(qtArgc, request.argv);
    return RunCommandLine(request, PictureCommands());
}
