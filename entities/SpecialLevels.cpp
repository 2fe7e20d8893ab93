/*
 * Builds the levels that are not made at random: the vault, the engine room and two tutorial
 * rooms, plus the octopus dream that a counter event triggers. Each maker puts a new map into
 * engine.level and moves the player onto the upstairs or a fixed cell. It then syncs the engine's
 * memory map with the stairs and fills the level with fixed signs, items and creatures. The
 * file-local helpers share the tutorial rooms' setup.
 */
#include "entities/SpecialLevels.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "engine/CellSearch.h"
#include "engine/GameEngine.h"
#include "engine/MapMaker.h"
#include "engine/Registries.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/RockMonster.h"
#include "entities/monsters/SeaCreatures.h"
#include "entities/monsters/Slimy.h"
#include "entities/scenery/Bush.h"
#include "entities/scenery/Sign.h"

namespace
{
void addSign (GameEngine& engine, int x, int y, const juce::String& text)
{
    engine.level.place (new Sign (text), x, y);
}

void addTutorialItem (GameEngine& engine, const juce::String& kind, int x, int y, bool identify)
{
    // If createByName returns null, for example for an unknown name, nothing is placed and no
    // error is raised.
    if (auto item = createByName (getItemConstructors(), kind))
    {
        // Only the Irn Bru is identified. The Lemonade and the Magnifying Glass stay unidentified
        // so the signs beside them can teach identifying.
        if (identify)
            item->setIdentified (true);

        engine.level.place (std::move (item), x, y);
    }
}

void buildTutorialRoom (GameEngine& engine)
{
    // Assigning a fresh Level drops everything left on the previous level before the room is
    // built.
    engine.level = Level();
    engine.level.map = *MapMaker().makeOpenRoom();
    // The start cell (12, 8) is also where the second room puts its upstairs, and it is just right
    // of the first sign at (10, 8).
    engine.player.moveTo (12, 8, nullptr);
    engine.clearMemoryMap();
}
} // namespace

void SpecialLevels::makeVault (GameEngine& engine)
{
    auto& level = engine.level;
    level.map = *MapMaker().makeVaultMap();
    engine.player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
    engine.copyStairsToMemory();
    engine.clearMemoryMap();

    static const char* const treasures[] = { "Gold", "Silver", "Diamond", "Coal" };
    // A juce Rectangle is (x, y, width, height), so each room is 6 wide and 4 tall, and gets 24
    // treasures of one kind.
    static const juce::Rectangle<int> rooms[] = { { 1, 1, 6, 4 }, { 1, 11, 6, 4 }, { 18, 1, 6, 4 }, { 18, 11, 6, 4 } };

    // The starting kind is drawn from the first three treasures. The rotation below still gives
    // Coal to a later room.
    auto kind = (int) (GameRandom::nextFloat() * 3.0);

    for (auto& room : rooms)
    {
        // Rows run from getY() up to but not including getBottom(), so the first room fills x 1 to
        // 6 and y 1 to 4.
        for (int row = room.getY(); row < room.getBottom(); ++row)
            for (int column = room.getX(); column < room.getRight(); ++column)
                if (auto item = createByName (getItemConstructors(), treasures[kind]))
                    level.place (std::move (item), column, row);

        // The index wraps from 3 to 0. For example, starting at 1 gives Silver, Diamond, Coal,
        // Gold across the four rooms.
        kind = (kind + 1) % 4;
    }

    for (auto gap : { juce::Point<int> (8, 4), { 8, 11 }, { 16, 4 }, { 16, 11 } })
        level.place (new RockMonster(), gap.x, gap.y);
}

void SpecialLevels::makeEngineRoom (GameEngine& engine)
{
    // Made before its room, as it always was.
    auto* planetaryEngine = new PlanetaryEngine();
    auto& level = engine.level;
    level.map = *MapMaker().makeEngineRoom();
    engine.player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
    engine.copyStairsToMemory();
    level.place (planetaryEngine, 12, 8);
    engine.clearMemoryMap();
}

void SpecialLevels::makeFirstTutorialRoom (GameEngine& engine)
{
    buildTutorialRoom (engine);
    // The downstairs at (9, 14) sit just left of the sign at (10, 14) that says how to go down.
    engine.level.map.setDownstairs (9, 14);
    engine.copyStairsToMemory();

    addSign (engine, 10, 8, "That's right! To read signs, press ';' while standing on them.");
    addTutorialItem (engine, "Irn Bru", 11, 4, true);
    addSign (engine, 10, 4, "You can pick up the Irn Bru to the right of this sign by pressing ','");
    addSign (engine, 12, 2, "You can inspect the contents of your inventory by pressing 'i'");
    addSign (engine, 16, 2,
             "To use the Irn Bru, press 'a' to apply, then 'f' to select it, then '.' to apply it to yourself.");
    addSign (engine, 20, 2, "Irn Bru is a very special drink; it will increase your max HP by 2...");
    addSign (engine, 22, 4, "If you want to drop an item, press 'd', then select the item from your inventory.");
    addTutorialItem (engine, "Lemonade", 23, 7, false);
    addSign (engine, 22, 7, "You will frequently find items which are unidentified...");
    addTutorialItem (engine, "Magnifying Glass", 23, 11, false);
    addSign (engine, 22, 11,
             "You can use a magnifying glass to identify mysterious objects.  There are other ways too...");
    addSign (engine, 22, 14,
             "To use a magnifying glass, press 'a', select it, then press 'i' and select the item to identify.");
    addSign (engine, 18, 14, "Dancing can have beneficial effects.  Press '<shift> d' to dance.");
    engine.level.place (new Bush(), 13, 14);
    addSign (engine, 14, 14,
             "You will occasionally come across berry bushes.  Press ',' while standing on one to pick a berry.");
    addSign (engine, 10, 14, "To go downstairs, press '<shift> .' (i.e. '>').");
}

void SpecialLevels::makeSecondTutorialRoom (GameEngine& engine)
{
    buildTutorialRoom (engine);
    // The upstairs go under the player's start cell, which is where the quitting sign points.
    engine.level.map.setUpstairs (12, 8);
    engine.copyStairsToMemory();

    addSign (engine, 10, 8, "There's a Snail on this level...");
    addSign (engine, 10, 4, "To kill it, you'll want a weapon.  Press 'w', and select your Spade.");
    addSign (engine, 12, 1, "To attack a monster, just walk into it.");
    addSign (engine, 2, 2, "To quit, go up the stairs by pressing '<shift> ,' (i.e. '<').");
    engine.level.place (new Snail(), 23, 8);
}

void SpecialLevels::dreamOfAnOctopus (GameEngine& engine)
{
    // Only a draw of 1 carries on. Any other draw returns before anything is made or counted.
    if (GameRandom::nextInt (2) != 1)
        return;

    // The octopus is made and the counter bumped before a cell is sought. If no cell is found, the
    // unique_ptr frees the octopus and the count still stands.
    auto octopus = std::make_unique<PsychedelicOctopus>();
    count ("Dreamt of colours and swirls");

    juce::Point<int> cell;

    // Ownership passes to addMonster only once drawCell has found a cell that isAwayFromStairs
    // accepts.
    if (drawCell (cell, [&engine] (juce::Point<int> c) { return engine.isAwayFromStairs (c); }))
        engine.addMonster (octopus.release(), cell.x, cell.y);
}
