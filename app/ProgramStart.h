#pragma once

#include <functional>

class QApplication;

// The main window, for the arguments main.cpp gives it (none, or Qt's own
// window arguments: ChooseProgramPart), under the name main.cpp gave the
// application (NameApplication). beforeWindow, when given, runs once
// the QApplication exists and before the main window is made (the
// benchmarks hook in there). Returns the exit status; without a display to
// show the window on, says so in one line on stderr and returns 1.
int RunOrvessa(int argc, char** argv, const std::function<void(QApplication&)>& beforeWindow = {});
