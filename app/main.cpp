// The shipped program. Its text commands (horoscope, sky, forecast) run here
// on Qt Core and the calculation alone; pictures (Qt Gui, Mesa's EGL) and the
// window (Qt Widgets, X or Wayland, fonts, GL) live in private libraries
// loaded only when asked for, so a script's `orvessa horoscope` pays for none
// of them. The libraries are found through this program's RUNPATH: beside it
// in the build folder, in LIBDIR/orvessa once installed.

#include "CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

#include <dlfcn.h>

namespace {

// Runs OrvessaMain of the library; it keeps running until the program ends,
// so it is never closed.
int RunLibrary(const char* library, int argc, char** argv)
{
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "orvessa: cannot load part of the program: %s\n", dlerror());
        return 1;
    }
    using Main = int (*)(int, char**);
    const auto run = reinterpret_cast<Main>(dlsym(handle, "OrvessaMain"));
    if (!run) {
        std::fprintf(stderr, "orvessa: %s is not part of this program: %s\n", library, dlerror());
        return 1;
    }
    return run(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    if (DrawsPicture(argc, argv))
        return RunLibrary(ORVESSA_PICTURES_LIBRARY, argc, argv);
    if (!IsCommandLineRequest(argc, argv))
        return RunLibrary(ORVESSA_WINDOW_LIBRARY, argc, argv);
    NameApplication();
    QCoreApplication app(argc, argv);
    return RunCommandLine(argc, argv);
}
