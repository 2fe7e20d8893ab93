#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include <optional>

/** Where the game's window was, how large, and whether it filled the screen: kept across runs
    in "Window.settings" in the game's folder, an XML element of its own:

        <VuskoWindow x="100" y="80" width="1600" height="1200" fullScreen="0" sidePanel="1"
                     panelOverMap="0"/>

    The bounds are the window's inside (without the system's title bar), in the screen's
    coordinates, as it was last shown as a window (full screen or not). The side panel's two
    choices (beside the game where there is room, over the map where there is none) came later:
    a file without them, or with a value that cannot be read, keeps their defaults, and earlier
    versions read the file as before, not knowing them. */
class WindowSettings
{
public:
    juce::Rectangle<int> bounds;
    bool fullScreen = false;
    bool sidePanel = true;     // beside the game, where the window has room for it
    bool panelOverMap = false; // over the map, where it has not

    /** Sizes beyond these are taken for damage. */
    static constexpr int largestSide = 16384;

    /** userFolder / "Window.settings". */
    static juce::File getFile();

    /** The stored settings; none when the file is missing or is not a whole, sensible
        VuskoWindow element. */
    static std::optional<WindowSettings> load();

    /** Replaces the file whole. False when it could not be written. */
    bool save() const;

    /** True when at least a 32 x 32 corner of the area lies on one of the screens, so the window
        can be seen and grabbed there. */
    static bool isOnAnyScreen (juce::Rectangle<int> area, const juce::Array<juce::Rectangle<int>>& screens);

    /** Where the window goes on these screens (the first is the main one): at the stored place
        when it is on a screen, else in the middle of the main screen; at the stored size, but
        no smaller than the minimum and no larger than that screen, with a corner on it. */
    juce::Rectangle<int> placeOn (const juce::Array<juce::Rectangle<int>>& screens, int minimumWidth,
                                  int minimumHeight) const;

private:
    static juce::Rectangle<int> keptOn (juce::Rectangle<int> screen, juce::Rectangle<int> window);
};
