#pragma once

#include "ForecastCommand.h"

#include <QStringList>

// The commands that draw pictures, where the process has them: null ones
// fail with status 1 and a line on stderr.
struct SPictureCommands
{
    int (*render)(const QStringList& arguments) = nullptr;
    ForecastChartWriter writeChart = nullptr;
};

// The command line beside the window, for scripting and checking:
//   orvessa horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
//   orvessa sky [--on DATE] [--json]
//   orvessa render FILE.png [...]
//   orvessa forecast BIRTH [...]
// Returns the process exit status: 0 done, 1 failed, 2 bad arguments (one line
// on stderr, nothing on stdout). Needs a QCoreApplication.
int RunCommandLine(int argc, char** argv, const SPictureCommands& pictures = {});

// Whether argv names a sub-command (or --help / --version) rather than the
// window.
bool IsCommandLineRequest(int argc, char** argv);

// Whether argv asks for a picture: render, or a forecast with --chart.
bool DrawsPicture(int argc, char** argv);

// Qt's application name and version, as --version and the settings use them.
void NameApplication();
