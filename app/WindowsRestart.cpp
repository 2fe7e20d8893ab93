#include "app/WindowsRestart.h"

#if JUCE_WINDOWS

#include <cstdlib>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace
{
/** The program this process runs, whatever letters its path has; empty when it cannot be told. */
std::wstring thisProgram()
{
    std::wstring path (32768, L'\0');
    auto length = GetModuleFileNameW (nullptr, path.data(), (DWORD) path.size());

    if (length == 0 || length >= path.size())
        return {};

    path.resize (length);
    return path;
}
} // namespace

void WindowsRestart::replaceThisProcess (const char* variable, const juce::String& value)
{
    auto program = thisProgram();

    // The new process inherits the environment as it is now; nothing else: no handle of this
    // one (the lock of its game least of all) and no argument, as execv() is given none.
    if (program.empty() || _putenv_s (variable, value.toRawUTF8()) != 0)
        return;

    auto commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof (startup);
    PROCESS_INFORMATION started = {};

    if (CreateProcessW (program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)
        != 0)
    {
        CloseHandle (started.hThread);
        CloseHandle (started.hProcess);
        TerminateProcess (GetCurrentProcess(), 0);
    }

    _putenv_s (variable, "");
}

#endif
