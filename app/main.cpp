// The shipped program. Its text commands (horoscope, sky, forecast) run here
// on Qt Core and the calculation alone; pictures (Qt Gui, Mesa's EGL) and the
// window (Qt Widgets, X or Wayland, fonts, GL) live in private libraries
// loaded only when asked for, so a script's `orvessa horoscope` pays for none
// of them.

#include "CommandLine.h"
#include "PrivateLibrary.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    if (DrawsPicture(argc, argv))
        return RunPrivateLibrary(ORVESSA_PICTURES_LIBRARY, argc, argv);
    if (!IsCommandLineRequest(argc, argv))
        return RunPrivateLibrary(ORVESSA_WINDOW_LIBRARY, argc, argv);
    NameApplication();
    QCoreApplication app(argc, argv);
    return RunCommandLine(argc, argv);
}
