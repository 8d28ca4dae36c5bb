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
