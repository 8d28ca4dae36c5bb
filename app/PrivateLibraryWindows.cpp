/*
 * The Windows way of running a private library: builds its path from the program's own folder,
 * loads it and calls its OrvessaMain with the request. Either step failing gives one line on
 * stderr, with the system's words for the error, and status 1.
 */
#include "PrivateLibrary.h"

#include "ProgramTranslations.h"

#include <QString>

#include <cstdio>
#include <string>

#include <windows.h>

namespace {

// The library beside the program: where the installer puts it, and where
// Windows looks first for the Qt DLLs it loads in turn.
std::wstring LibraryPath(const char* library)
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length == 0)
            return QString::fromUtf8(library).toStdWString();
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length means a whole path. Otherwise the buffer doubles, from 260 to 520 and so on, and
        // the call is repeated.
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    // Keeps the last separator: "C:\Apps\prog.exe" becomes "C:\Apps\".
    self.erase(self.find_last_of(L"\\/") + 1);
    return self + QString::fromUtf8(library).toStdWString();
}

QString SystemMessage(DWORD code)
{
    // With ALLOCATE_BUFFER the system allocates the text and stores its address here, hence the
    // cast of a pointer to this pointer; LocalFree must release it after the copy. It stays null
    // on failure, which LocalFree accepts.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System messages end in a line break, which trimming removes to keep the report on one line.
    // A code without a message reads as "error 193", say.
    QString message = length ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                             : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return message;
}

} // namespace

// The library keeps running until the program ends, so it is never freed.
// LOAD_WITH_ALTERED_SEARCH_PATH: its own DLLs are looked for in its folder.
int RunPrivateLibrary(const char* library, const SProgramRequest& request)
{
    const std::wstring path = LibraryPath(library);
    HMODULE handle = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!handle) {
        // The path goes in front because the system's message often does not say which file it
        // means.
        const QString error = QString::fromStdWString(path) + QStringLiteral(": ") + SystemMessage(GetLastError());
        std::fprintf(stderr, "%s\n",
                     TranslateEarly("PrivateLibrary",
                                    QT_TRANSLATE_NOOP("PrivateLibrary", "orvessa: cannot load part of the program: %1"))
                         .arg(error)
                         .toUtf8()
                         .constData());
        return 1;
    }
    using Main = int (*)(const SProgramRequest&);
    const auto run = reinterpret_cast<Main>(reinterpret_cast<void*>(GetProcAddress(handle, "OrvessaMain")));
    if (!run) {
        const QString error = SystemMessage(GetLastError());
        std::fprintf(stderr, "%s\n",
                     TranslateEarly("PrivateLibrary",
                                    QT_TRANSLATE_NOOP("PrivateLibrary", "orvessa: %1 is not part of this program: %2"))
                         .arg(QString::fromUtf8(library), error)
                         .toUtf8()
                         .constData());
        return 1;
    }
    return run(request);
}
