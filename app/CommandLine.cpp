#include "app/CommandLine.h"

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#if JUCE_LINUX || JUCE_BSD
// Last: its macros (None, Bool, Status...) would clash with names of the framework.
#include <X11/Xlib.h>
#endif

const char* const CommandLine::helpText = "Usage: vusko [--help | --version]\n"
                                          "Climb down fifty levels to the engine at the planet's core: a turn-based\n"
                                          "dungeon game in one window.\n"
                                          "\n"
                                          "  -h, --help     show this help and exit\n"
                                          "      --version  show the version and exit\n"
                                          "\n"
                                          "With no options the game opens its window. See vusko(6) for the keys and\n"
                                          "the files it keeps.\n";

std::optional<int> CommandLine::answer (int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // Anything unknown is told, never silently ignored for a window; otherwise the first option
    // is answered.
    for (int i = 1; i < argc; ++i)
    {
        std::string argument = argv[i];

        if (argument != "--help" && argument != "-h" && argument != "--version")
        {
            err << "vusko: unknown argument '" << argument << "'\n"
                << "Try 'vusko --help'.\n";
            return 2;
        }
    }

    if (argc < 2)
        return std::nullopt;

    if (std::string (argv[1]) == "--version")
        out << "Vusko " << JUCE_APPLICATION_VERSION_STRING << "\n";
    else
        out << helpText;

    return 0;
}

bool CommandLine::hasScreen (std::ostream& err)
{
#if JUCE_LINUX || JUCE_BSD
    // Without DISPLAY the framework would try ":0", which may be somebody else's server.
    const char* display = std::getenv ("DISPLAY");

    if (display == nullptr || *display == 0)
    {
        err << "Vusko: no display to open the window on (DISPLAY is not set)" << std::endl;
        return false;
    }

    // Asked of the X server itself: the framework, finding none, would go on to ask the desktop's
    // settings for a scale, which writes a cache into the home folder.
    // A server whose last client has just left starts afresh and refuses connections for a
    // moment: a game started right after another one closed would otherwise find no display.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        if (auto* connection = XOpenDisplay (display))
        {
            XCloseDisplay (connection);
            return true;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (50));
    }

    err << "Vusko: cannot open the display \"" << display << "\" to show the window on" << std::endl;
    return false;
#else
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr)
        return true;

    err << "Vusko: no screen to show the window on" << std::endl;
    return false;
#endif
}
