#pragma once

#include <juce_core/juce_core.h>

/** Starts the game afresh on Windows, where a running program cannot replace itself as execv()
    replaces it on Linux: a new process of the same program starts with one variable set in its
    environment, and this one ends at once, saving and destroying nothing on its way out, as the
    replaced program does. Only the Windows build has it. */
class WindowsRestart final
{
public:
    /** Returns only when the new process cannot be started, with the variable gone again. */
    static void replaceThisProcess (const char* variable, const juce::String& value);
};
