#pragma once

#include "CommandLine.h"

// The commands that draw: render through Mesa's EGL, the forecast's chart
// with QPainter. They need Qt Gui and GL, which the other commands never load.
SPictureCommands PictureCommands();

// The whole command line, pictures included, in a process of its own: makes
// the application object each command needs (a chart's text needs the fonts
// of a QGuiApplication on the offscreen platform) and runs the command.
int RunCommandLineWithPictures(int argc, char** argv);
