// The entry of the library that shows the window, for the program in
// main.cpp.

#include "ProgramRequest.h"
#include "ProgramStart.h"

extern "C" __attribute__((visibility("default"))) int OrvessaMain(const SProgramRequest& request)
{
    return RunOrvessa(request.argc, request.argv);
}
