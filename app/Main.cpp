#include "app/App.h"
#include "app/CommandLine.h"

#include <iostream>

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdio>
#include <cstdlib>
#include <windows.h>
#endif

// The framework's start, with the options answered first: --help and --version print and end
// before the framework, a window or the user folder is made.
juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication() { return new App(); }

#if JUCE_WINDOWS
int __stdcall WinMain (HINSTANCE, HINSTANCE, char*, int)
{
    // A program of the window subsystem has no console: it answers in the one it was started from.
    if (__argc > 1 && AttachConsole (ATTACH_PARENT_PROCESS))
    {
        std::freopen ("CONOUT$", "w", stdout);
        std::freopen ("CONOUT$", "w", stderr);
    }

    if (auto status = CommandLine::answer (__argc, __argv, std::cout, std::cerr))
        return *status;

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main();
}
#else
int main (int argc, char* argv[])
{
    if (auto status = CommandLine::answer (argc, argv, std::cout, std::cerr))
        return *status;

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
#endif
