#pragma once

// Which part of the program answers the arguments: the window (none, or Qt's
// own window arguments alone, such as -platform or -style), a picture drawn
// through Mesa's EGL (Render), one drawn with the fonts of a QGuiApplication
// (Chart), or the text commands on Qt Core, which also refuse whatever else
// is given.
enum class EProgramPart { Window, Text, Render, Chart };

// The arguments with the part chosen for them (ChooseProgramPart, once, in
// main()), handed on to that part, which runs them without choosing again.
struct SProgramRequest
{
    int argc;
    char** argv;
    EProgramPart part;
};

// How a private library of the program shows its entry, OrvessaMain, to
// the program that loads it (PrivateLibrary.h).
#ifdef _WIN32
#define ORVESSA_LIBRARY_ENTRY extern "C" __declspec(dllexport)
#else
#define ORVESSA_LIBRARY_ENTRY extern "C" __attribute__((visibility("default")))
#endif
