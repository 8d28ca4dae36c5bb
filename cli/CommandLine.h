#pragma once

#include "ForecastCommand.h"
#include "HoroscopeCommand.h"

#include <QStringList>

// The commands that draw pictures, where the process has them: null ones
// fail with status 1 and a line on stderr.
struct SPictureCommands
{
    int (*render)(const QStringList& arguments) = nullptr;
    ForecastChartWriter writeChart = nullptr;
    ReadingWheelWriter writeWheel = nullptr;
};

// The command line beside the window, for scripting and checking:
//   orvessa horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
//   orvessa sky [--on DATE] [--json]
//   orvessa render FILE.png [...]
//   orvessa forecast BIRTH [...]
// Returns the process exit status: 0 done, 1 failed, 2 bad arguments (one line
// on stderr, nothing on stdout). Needs a QCoreApplication.
int RunCommandLine(int argc, char** argv, const SPictureCommands& pictures = {});

// Which part of the program answers argv: the window (no arguments, or Qt's
// own window arguments alone, such as -platform or -style), a picture
// (render, through Mesa's EGL; forecast --chart, with the fonts of a
// QGuiApplication), or the text commands on Qt Core, which also refuse
// whatever else is given.
enum class EProgramPart { Window, Text, Render, Chart };
EProgramPart ChooseProgramPart(int argc, char** argv);

// Qt's application name and version, as --version and the settings use them.
void NameApplication();
