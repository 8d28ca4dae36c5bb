#pragma once

#include "CommandLine.h"

// The commands that draw: render through Mesa's EGL, the forecast's chart
// with QPainter. They need Qt Gui and GL, which the other commands never load.
SPictureCommands PictureCommands();
