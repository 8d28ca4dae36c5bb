#pragma once

#include "ProgramRequest.h"

// Runs OrvessaMain(request) of one of the program's private libraries,
// found by full path: beside the program in the build folder, else in
// ORVESSA_PRIVATE_LIBRARY_DIR (relative to the program's folder) as
// installed. A full path, so that neither LD_LIBRARY_PATH nor a wrapper of
// dlopen (a sanitizer's) changes which library runs. Status 1, with one line
// on stderr, when the library cannot be loaded.
int RunPrivateLibrary(const char* library, const SProgramRequest& request);
