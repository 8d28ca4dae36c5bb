// Included before every source of ours in the Windows build. <windows.h>,
// which Qt's GL headers bring in, defines GetMessage, DrawText and others
// as macros for their ...A and ...W functions, and they would rename our own
// members of those names. It is included once here, first, and the names we
// use are taken back; its include guard keeps them from coming back later.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef GetMessage
#endif
