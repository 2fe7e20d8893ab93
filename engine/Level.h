#pragma once

#include "engine/Item.h"
#include "engine/LevelMap.h"
#include "engine/Monster.h"
#include "engine/Scenery.h"

#include <memory>

/** One level as a whole: its ground plan, the wanderer's memory of it, and what lies, lives and
    stands on it. The engine holds the current one; the level store saves and loads it whole.
    It owns everything in its lists, so it can be moved but never copied. */
class Level
{
public:
    Level() = default;
    Level (Level&&) = default;
    Level& operator= (Level&&) = default;

    LevelMap memory; // what the wanderer has seen; Blank where it has not
    LevelMap map;
    juce::OwnedArray<Item> items; // on the floor
    juce::OwnedArray<Monster> monsters;
    juce::OwnedArray<Scenery> scenery;

    /** Puts a thing on the cell (x, y) and takes it into this level's list; returns it. */
    Item* place (Item* item, int x, int y);
    Monster* place (Monster* monster, int x, int y);
    Scenery* place (Scenery* piece, int x, int y);

    template <class Thing>
    Thing* place (std::unique_ptr<Thing> thing, int x, int y)
    {
        return static_cast<Thing*> (place (thing.release(), x, y));
    }

private:
    JUCE_DECLARE_NON_COPYABLE (Level)
};
