// The entry of the library that draws the command line's pictures (render,
// forecast --chart) for the program in main.cpp: no Qt Widgets in it.

#include "CommandLine.h"
#include "PictureCommands.h"

#include <QGuiApplication>

// Qt is given the program's name alone: a QGuiApplication would act on
// window arguments (-platform xcb without a display aborts), and the
// command refuses them instead.
extern "C" __attribute__((visibility("default"))) int OrvessaMain(const SProgramRequest& request)
{
    static int qtArgc = 1;
    if (request.part == EProgramPart::Chart) {
        QGuiApplication app(qtArgc, request.argv); // its fonts draw the chart's text
        return RunCommandLine(request, PictureCommands());
    }
    QCoreApplication app(qtArgc, request.argv);
    return RunCommandLine(request, PictureCommands());
}
