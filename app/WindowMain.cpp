// The entry of the library that shows the window, for the program in
// main.cpp.

#include "ProgramRequest.h"
#include "ProgramStart.h"

ORVESSA_LIBRARY_ENTRY int OrvessaMain(const SProgramRequest& request)
{
    return RunOrvessa(request.argc, request.argv);
}
