#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Every command with the keys it has now, as the key setup last left them, drawn as a list:
    the game's commands in their table's order, then the window's own under "Window". The side
    panel shows it beside the title, the help over the game. */
class KeysList
{
public:
    /** Draws the list into the area in the given number of columns, its letters no taller than
        the line height asked for and small enough for every row to fit. */
    static void paint (juce::Graphics& g, juce::Rectangle<int> area, juce::ApplicationCommandManager& commands,
                       float largestLine, int columns);

    /** The first key of a command as the player would type it ("" when it has none). */
    static juce::String firstKeyOf (juce::ApplicationCommandManager& commands, int commandId);
};
