#pragma once

// The command line beside the window, for scripting and checking:
//   orvessa horoscope BIRTH... [--on DATE] [--period P] [--explain] [--json]
//   orvessa sky [--on DATE] [--json]
//   orvessa render FILE.png [...]
//   orvessa forecast BIRTH [...]
// Returns the process exit status: 0 done, 1 failed, 2 bad arguments (one line
// on stderr, nothing on stdout). Needs a QCoreApplication.
int RunCommandLine(int argc, char** argv);

// Whether argv names a sub-command (or --help / --version) rather than the
// window.
bool IsCommandLineRequest(int argc, char** argv);
