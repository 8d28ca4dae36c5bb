// The entry of the library that draws the command line's pictures (render,
// forecast --chart) for the program in main.cpp: no Qt Widgets in it.

#include "CommandLine.h"
#include "PictureCommands.h"

#include <QGuiApplication>

extern "C" __attribute__((visibility("default"))) int OrvessaMain(int argc, char** argv)
{
    NameApplication();
    if (ChooseProgramPart(argc, argv) == EProgramPart::Chart) {
        QGuiApplication app(argc, argv); // its fonts draw the chart's text
        return RunCommandLine(argc, argv, PictureCommands());
    }
    QCoreApplication app(argc, argv);
    return RunCommandLine(argc, argv, PictureCommands());
}
