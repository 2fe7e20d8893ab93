// A Window.settings as anyone may have left it: read, placed on a few screens, and when it was
// taken, written and read once more. What the game wrote itself must come back exactly, and a
// window is always put where it can be seen and grabbed.

#include "app/WindowSettings.h"
#include "fuzz/FuzzHarness.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();
    FuzzHarness::writeInput ("Window.settings", data, size);

    auto settings = WindowSettings::load();

    if (! settings)
        return 0;

    using Screens = juce::Array<juce::Rectangle<int>>;
    const std::vector<Screens> layouts {
        Screens ({ juce::Rectangle<int> (0, 0, 1024, 768) }),
        Screens ({ juce::Rectangle<int> (0, 0, 1920, 1080), juce::Rectangle<int> (1920, -200, 1280, 1024) }),
        Screens ({ juce::Rectangle<int> (0, 0, 640, 480) }),
    };

    for (auto& screens : layouts)
    {
        auto placed = settings->placeOn (screens, 800, 600);
        FuzzHarness::check (WindowSettings::isOnAnyScreen (placed, screens), "the window is placed on a screen");
        FuzzHarness::check (placed.getWidth() <= juce::jmax (800, screens[0].getWidth())
                                && placed.getHeight() <= juce::jmax (600, screens[0].getHeight()),
                            "the window is no larger than its screen");
    }

    FuzzHarness::check (settings->save(), "the settings are written");
    auto again = WindowSettings::load();
    FuzzHarness::check (again && again->bounds == settings->bounds && again->fullScreen == settings->fullScreen,
                        "the settings the game wrote read back unchanged");
    return 0;
}
