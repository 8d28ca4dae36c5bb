/*
 * Loads one of the program's own shared libraries and hands the request to its OrvessaMain, whose
 * result becomes the status. LibraryPath first works out the file from the running program's
 * location; a failed load or a missing entry point ends in one line on stderr and status 1.
 */
#include "PrivateLibrary.h"

#include "ProgramTranslations.h"

#include <QString>

#include <climits>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::string LibraryPath(const char* library)
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    // readlink writes no closing zero, so the length alone marks the end of the path. Without a
    // path the bare name is left for dlopen to search for.
    if (length <= 0)
        return library;
    std::string folder(self, static_cast<std::size_t>(length));
    // Keeps the slash: "/opt/bin/prog" becomes "/opt/bin/".
    folder.erase(folder.rfind('/') + 1);
    const std::string beside = folder + library;
    if (access(beside.c_str(), F_OK) == 0)
        return beside;
    // Not checked for existence: if it is absent too, dlopen fails and its message names the
    // trouble.
    return folder + ORVESSA_PRIVATE_LIBRARY_DIR + '/' + library;
}

} // namespace

// The library keeps running until the program ends, so it is never closed.
int RunPrivateLibrary(const char* library, const SProgramRequest& request)
{
    void* handle = dlopen(LibraryPath(library).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const QString error = QString::fromLocal8Bit(dlerror());
        std::fprintf(stderr, "%s\n",
                     TranslateEarly("PrivateLibrary",
                                    QT_TRANSLATE_NOOP("PrivateLibrary", "orvessa: cannot load part of the program: %1"))
                         .arg(error)
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    using Main = int (*)(const SProgramRequest&);
    const auto run = reinterpret_cast<Main>(dlsym(handle, "OrvessaMain"));
    if (!run) {
        // dlerror() clears the message as it returns it, so it is read once and kept.
        const QString error = QString::fromLocal8Bit(dlerror());
        std::fprintf(stderr, "%s\n",
                     TranslateEarly("PrivateLibrary",
                                    QT_TRANSLATE_NOOP("PrivateLibrary", "orvessa: %1 is not part of this program: %2"))
                         .arg(QString::fromLocal8Bit(library), error)
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    return run(request);
}
