#pragma once

#include "app/GameRecord.h"
#include "engine/GameEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the side panel tells, read from the game as the player already sees it: the names the
    player knows (unidentified things by their unidentified names), nothing hidden. Reading
    changes nothing, not even the wanderer's memory of the level. */
class PanelFacts
{
public:
    struct Wanderer
    {
        juce::String name, title;
        int health = 0, maxHealth = 0, turn = 0, level = 0;
        juce::String wields, wears; // "" when nothing
        bool drunk = false;
        juce::String ending; // once the game is over, in the game record's words

        /** Low enough to be shown in red: a third of the most or less. */
        bool isLow() const { return health * 3 <= maxHealth; }
    };

    struct Thing
    {
        juce::Image picture;
        juce::String name;
        juce::Point<int> cell;
    };

    struct KeyRow
    {
        juce::String category, command, keys;
    };

    static Wanderer wandererOf (const GameEngine& engine, Quit quit);

    /** The creatures, things and scenery the wanderer sees now, nearest first (the wanderer's
        own cell first), the creatures before the rest at the same distance. */
    static juce::Array<Thing> inSight (GameEngine& engine);

    /** What lies in a cell of the map: what the wanderer sees there now (terrain, ladder,
        scenery, items, creatures: the order the map draws them), or, out of sight, what it
        remembers (the terrain and ladder); "Not seen yet" where it knows nothing. */
    static juce::StringArray inCell (GameEngine& engine, juce::Point<int> cell);

    /** Every command with the keys it has now, the game's in their table's order first. */
    static juce::Array<KeyRow> keysOf (juce::ApplicationCommandManager& commands);
};
