#pragma once

// Small hand-drawn levels for engine tests. A test builds a real GameEngine, then replaces its
// level with a picture:
//
//     setLevel ({ "#######",
//                 "#.@.o.#",
//                 "#######" }, { { 'o', { "Orc" } } });
//
// '#' wall, '.' floor, ' ' blank (never seen / void), '@' the wanderer, '<' and '>' the
// staircases, a letter a creature (a TestMonster as described for that letter). Cells the
// picture leaves out are walls. Everything the engine made for its first level (items, creatures,
// scenery, the starting rucksack, messages, counters) is cleared, and the registries, which the
// engine filled with the game's kinds, are emptied for the test's own kinds.

#include "entities/scenery/Sign.h"
#include "support/Printing.h"
#include "support/TestKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

/** How a letter of a level picture turns into a creature. */
struct CreatureSetup
{
    CreatureSetup (const juce::String& creatureName = "Test Monster", const juce::String& creatureTraits = {},
                   int startHealth = 5, float cost = 4.0f)
        : name (creatureName), traits (creatureTraits), health (startHealth), actionCost (cost)
    {
    }

    juce::String name;
    juce::String traits;
    int health;
    float actionCost;
};

class ScenarioTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** Replaces the level with a picture; the memory map becomes a copy when `memoryMirrors`. */
    void setLevel (const std::vector<std::string>& rows, const std::map<char, CreatureSetup>& creatures = {},
                   bool memoryMirrors = true);

    /** The creature drawn with this letter (the first one, reading row by row). */
    TestMonster& creature (char letter);

    /** Puts an item into the rucksack; returns it. */
    template <class T>
    T* carry (T* item)
    {
        engine->player.inventory.add (item);
        return item;
    }

    /** Fills the rucksack with plain items until it holds n. */
    void carryUntil (int n);

    template <class T>
    T* putOnFloor (T* item, int x, int y)
    {
        item->x = x;
        item->y = y;
        engine->level.items.add (item);
        return item;
    }

    template <class T>
    T* putScenery (T* piece, int x, int y)
    {
        piece->x = x;
        piece->y = y;
        engine->level.scenery.add (piece);
        return piece;
    }

    /** Messages posted and not yet shown, oldest first. */
    juce::StringArray messages() const;

    static int total (const juce::String& counterName);

    ScopedRegistries registries;
    std::unique_ptr<GameEngine> engine;

private:
    std::map<char, TestMonster*> lettered;
};

/** Whether a creature, item or piece of scenery is of the game's own class Kind (and so not a
    stand-in carrying its name). */
template <class Kind, class Thing>
bool isA (const Thing* thing)
{
    return dynamic_cast<const Kind*> (thing) != nullptr;
}

/** The messages waiting in the log, oldest first. */
juce::StringArray pendingMessages();

/** A level picture of a LevelMap: one string per row, '#' wall, '.' floor, ' ' blank, other
    values as digits; for comparing whole maps in one readable assertion. */
std::vector<std::string> drawMap (const LevelMap& map);

/** A hall of floor (columns 1 to 23, rows 1 to 14) with the staircases at (3, 2) and (20, 13),
    one wall at (5, 14) and the wanderer at (12, 8). */
const std::vector<std::string>& hallWithStairs();

/** A LevelMap from a picture (same symbols; cells the picture leaves out are walls). */
std::unique_ptr<LevelMap> mapFromPicture (const std::vector<std::string>& rows);
