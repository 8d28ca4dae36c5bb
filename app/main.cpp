// The shipped program. Its text commands (horoscope, sky, forecast) run here
// on Qt Core and the calculation alone; pictures (Qt Gui, Mesa's EGL) and the
// window (Qt Widgets, X or Wayland, fonts, GL) live in private libraries
// loaded only when asked for, so a script's `orvessa horoscope` pays for none
// of them.

#include "CommandLine.h"

#include <QCoreApplication>

#include <climits>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The library's full path: beside this program in the build folder, else in
// ORVESSA_PRIVATE_LIBRARY_DIR (relative to this program's folder) as
// installed. A full path, so that neither LD_LIBRARY_PATH nor a wrapper of
// dlopen (a sanitizer's) changes which library runs.
std::string LibraryPath(const char* library)
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return library;
    std::string folder(self, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/') + 1);
    const std::string beside = folder + library;
    if (access(beside.c_str(), F_OK) == 0)
        return beside;
    return folder + ORVESSA_PRIVATE_LIBRARY_DIR + '/' + library;
}

// Runs OrvessaMain of the library; it keeps running until the program ends,
// so it is never closed.
int RunLibrary(const char* library, int argc, char** argv)
{
    void* handle = dlopen(LibraryPath(library).c_str(), RTLD_LAZY | RTLD_LOCAL);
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
