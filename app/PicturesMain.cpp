// The entry of the library that draws the command line's pictures (render,
// forecast --chart) for the program in main.cpp: no Qt Widgets in it.

#include "CommandLine.h"
#include "PictureCommands.h"

extern "C" __attribute__((visibility("default"))) int OrvessaMain(int argc, char** argv)
{
    NameApplication();
    return RunCommandLineWithPictures(argc, argv);
}
