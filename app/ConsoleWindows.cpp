/*
 * Switches the console's output to UTF-8 for the run, and starts the windowed program from the
 * console one. The code page found first is kept in a global, because the function that restores
 * it is called by atexit and can take no argument.
 */
#include "ConsoleWindows.h"

#include "ProgramTranslations.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

UINT g_consoleCodePage = 0;

void GiveBackCodePage()
{
    SetConsoleOutputCP(g_consoleCodePage);
}

bool IsConsole(DWORD handle)
{
    DWORD mode = 0;
    // GetConsoleMode fails on a pipe or a file, and that failure is the whole test; the mode
    // itself is not used.
    return GetConsoleMode(GetStdHandle(handle), &mode) != 0;
}

} // namespace

void UseUtf8Console()
{
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE))
        return;
    g_consoleCodePage = GetConsoleOutputCP();
    if (g_consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(GiveBackCodePage);
}

int OpenWindowFromConsole()
{
    std::wstring program(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    program.resize(length);
    const std::size_t dot = program.find_last_of(L'.');
    const auto cannotStart = [&](DWORD error) {
        wchar_t* text = nullptr;
        // The system allocates the text, so it is freed below. If it finds no message, text stays
        // null and the error number is shown instead.
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        const QString reason = QString::fromStdWString(program) + QStringLiteral(": ")
                               + (text ? QString::fromWCharArray(text).trimmed() : QString::number(error));
        LocalFree(text);
        std::fprintf(stderr, "%s\n",
                     TranslateEarly("PrivateLibrary",
                                    QT_TRANSLATE_NOOP("PrivateLibrary", "orvessa: cannot load part of the program: %1"))
                         .arg(reason)
                         .toUtf8()
                         .constData());
        return 1;
    };
    // A path too long for the buffer is cut and its length comes back as the buffer's size, so
    // MAX_PATH counts as failure just as 0 does.
    if (length == 0 || length >= MAX_PATH || dot == std::wstring::npos)
        return cannotStart(ERROR_FILE_NOT_FOUND);
    program.replace(dot, std::wstring::npos, L".exe");
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return cannotStart(GetLastError());
    // Closing the handles only gives up this program's hold on the new process, which runs on.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
