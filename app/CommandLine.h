#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <iosfwd>
#include <optional>

/** What the program does before the framework starts: answers --help and --version, refuses
    what it does not know, and says so when there is no screen to open the window on. */
class CommandLine final
{
public:
    /** The options answered without starting the game. Returns the exit status when the program
        is to end now (0 after --help or --version, 2 for anything it does not know), nothing
        when the game is to start. */
    static std::optional<int> answer (int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    /** True when there is a screen to open the window on; otherwise says why in one line on err.
        Asked before anything is made, the user folder included. */
    static bool hasScreen (std::ostream& err);

    static const char* const helpText;
};
