// The entry of the library that shows the window, for the program in
// main.cpp.

#include "ProgramStart.h"

extern "C" __attribute__((visibility("default"))) int OrvessaMain(int argc, char** argv)
{
    return RunOrvessa(argc, argv);
}
