#pragma once

#include "ForecastCommand.h"
#include "HoroscopeCommand.h"
#include "ProgramRequest.h"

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
int RunCommandLine(const SProgramRequest& request, const SPictureCommands& pictures = {});

// The part of the program that answers argv. The command table says which
// commands draw, and with which option.
SProgramRequest ChooseProgramPart(int argc, char** argv);

