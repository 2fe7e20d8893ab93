// Moving between levels: making, stocking, keeping and reloading them, the themed levels, the
// vault, the engine room, the tutorial rooms and the way out.

#include "engine/CellSearch.h"
#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/LevelTheme.h"
#include "engine/MapMaker.h"
#include "engine/MessageLog.h"
#include "entities/Registries.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/RockMonster.h"
#include "entities/monsters/Slimy.h"
#include "entities/scenery/Bush.h"
#include "entities/scenery/Sign.h"
#include "records/CounterManager.h"
#include "records/LevelStore.h"

namespace
{
bool isFloor (const LevelMap& map, juce::Point<int> cell) { return map.getTile (cell.x, cell.y) == Floor; }
} // namespace

void GameEngine::clearLevel() { level = Level(); }

void GameEngine::goDownstairs()
{
    if (tutorial)
    {
        makeTutorialLevelTwo();
        return;
    }

    LevelStore store;
    store.saveLevel (level, levelNumber, Bones::no);
    clearLevel();
    ++levelNumber;

    if (store.storedLevelAvailable (levelNumber))
    {
        store.loadLevel (levelNumber, level);
        player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
        count ("Old Map");
        return;
    }

    if (levelNumber == engineRoomLevel)
        enterEngineRoom();
    else if (levelNumber == vaultLevel)
        enterVault();
    else
        enterNewOrdinaryLevel();
}

void GameEngine::goUpstairs()
{
    if (tutorial)
    {
        gameOver = true;
        return;
    }

    if (levelNumber == 1)
    {
        if (player.engineRestarted)
        {
            gameOver = true;
            return;
        }

        post ("Not until you've got the Earth spinning again, Sunshine...");
        player.endTurn();
        return;
    }

    LevelStore store;
    store.saveLevel (level, levelNumber, Bones::no);
    clearLevel();
    --levelNumber;
    store.loadLevel (levelNumber, level);
    player.moveTo (level.map.downstairsX, level.map.downstairsY, nullptr);
    count ("Old Map");
}

void GameEngine::jumpDown (int n)
{
    levelNumber = n - 1;
    goDownstairs();
}

void GameEngine::enterNewOrdinaryLevel()
{
    level.map = *MapMaker().makeRandomMap();

    // A wish for a theme without a row is forgotten; the level is still stocked as a wished one.
    auto& theme = LevelTheme::of (nextLevelType);

    if (theme.arrivalMessage != nullptr)
    {
        level.map.setType (theme.type);
        level.memory.setType (theme.type);
        post (theme.arrivalMessage);
        count (theme.arrivalCounter);
    }

    juce::Point<int> start (1, 1);
    drawCell (start, [this] (juce::Point<int> c) { return isFloor (level.map, c); });
    player.moveTo (start.x, start.y, nullptr);
    player.addScore (levelNumber);

    // The wanderer arrives where it stands: that cell becomes the way back up.
    level.map.setUpstairs (start.x, start.y);
    copyStairsToMemory();

    if (nextLevelType == 0)
        spawnItems();

    spawnMonsters();

    if (nextLevelType == 0)
        spawnScenery();

    nextLevelType = 0;
    clearMemoryMap();
    count ("New Map");
}

void GameEngine::enterVault()
{
    level.map = *MapMaker().makeVaultMap();
    player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
    copyStairsToMemory();
    clearMemoryMap();

    static const char* const treasures[] = { "Gold", "Silver", "Diamond", "Coal" };
    static const juce::Rectangle<int> rooms[] = { { 1, 1, 6, 4 }, { 1, 11, 6, 4 }, { 18, 1, 6, 4 }, { 18, 11, 6, 4 } };

    auto kind = (int) (GameRandom::nextFloat() * 3.0);

    for (auto& room : rooms)
    {
        for (int row = room.getY(); row < room.getBottom(); ++row)
        {
            for (int column = room.getX(); column < room.getRight(); ++column)
            {
                if (auto item = createByName (getItemConstructors(), treasures[kind]))
                {
                    level.place (std::move (item), column, row);
                }
            }
        }

        kind = (kind + 1) % 4;
    }

    for (auto gap : { juce::Point<int> (8, 4), { 8, 11 }, { 16, 4 }, { 16, 11 } })
    {
        level.place (new RockMonster(), gap.x, gap.y);
    }
}

void GameEngine::enterEngineRoom()
{
    auto* engine = new PlanetaryEngine();
    level.map = *MapMaker().makeEngineRoom();
    player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
    copyStairsToMemory();

    level.place (engine, 12, 8);

    clearMemoryMap();
}

void GameEngine::spawnItems()
{
    auto n = GameRandom::nextInt (3) + 3;

    for (int i = 0; i < n; ++i)
    {
        juce::Point<int> cell;

        if (! drawCell (cell, [this] (juce::Point<int> c) { return isFloor (level.map, c); }))
            return;

        auto item = createRandom (getItemConstructors());

        if (item == nullptr)
            return;

        level.place (std::move (item), cell.x, cell.y);
        count ("Item Born");
    }
}

void GameEngine::spawnMonsters()
{
    auto n = nextLevelType == 0 ? GameRandom::nextInt (4) + 3 : GameRandom::nextInt (8) + 3;

    for (int i = 0; i < n; ++i)
    {
        juce::Point<int> cell;

        if (! drawCell (cell, [this] (juce::Point<int> c) { return isAwayFromStairs (c); }))
            return;

        auto monster = LevelTheme::of (nextLevelType).makeStockCreature (levelNumber);

        if (monster == nullptr)
            continue;

        auto* leader = level.place (std::move (monster), cell.x, cell.y);
        count ("Monster Born");

        if (! leader->comesInGroups)
            continue;

        auto companions = GameRandom::nextInt (6) + 1;

        for (int j = 0; j < companions; ++j)
        {
            auto companion = createByName (getMonsterConstructors(), leader->name);

            if (companion == nullptr
                || ! drawCell (cell, [this] (juce::Point<int> c) { return isFloor (level.map, c); }))
                break;

            level.place (std::move (companion), cell.x, cell.y);
            count ("Monster Born");
        }
    }
}

void GameEngine::spawnScenery()
{
    if (GameRandom::nextInt (3) != 2)
        return;

    auto n = GameRandom::nextInt (4) + 1;

    for (int i = 0; i < n; ++i)
    {
        juce::Point<int> cell;

        if (! drawCell (cell, [this] (juce::Point<int> c) { return isFloor (level.map, c); }))
            return;

        auto piece = createRandom (getSceneryConstructors());

        if (piece == nullptr)
            return;

        level.place (std::move (piece), cell.x, cell.y);
        count ("Scenery Born");
    }
}

void GameEngine::buildTutorialRoom()
{
    clearLevel();
    level.map = *MapMaker().makeOpenRoom();
    player.moveTo (12, 8, nullptr);
    clearMemoryMap();
}

void GameEngine::addSign (int x, int y, const juce::String& text) { level.place (new Sign (text), x, y); }

void GameEngine::addTutorialItem (const juce::String& kind, int x, int y, bool identify)
{
    if (auto item = createByName (getItemConstructors(), kind))
    {
        if (identify)
            item->setIdentified (true);

        level.place (std::move (item), x, y);
    }
}

void GameEngine::startTutorial()
{
    tutorial = true;
    buildTutorialRoom();
    level.map.setDownstairs (9, 14);
    copyStairsToMemory();

    addSign (10, 8, "That's right! To read signs, press ';' while standing on them.");
    addTutorialItem ("Irn Bru", 11, 4, true);
    addSign (10, 4, "You can pick up the Irn Bru to the right of this sign by pressing ','");
    addSign (12, 2, "You can inspect the contents of your inventory by pressing 'i'");
    addSign (16, 2, "To use the Irn Bru, press 'a' to apply, then 'f' to select it, then '.' to apply it to yourself.");
    addSign (20, 2, "Irn Bru is a very special drink; it will increase your max HP by 2...");
    addSign (22, 4, "If you want to drop an item, press 'd', then select the item from your inventory.");
    addTutorialItem ("Lemonade", 23, 7, false);
    addSign (22, 7, "You will frequently find items which are unidentified...");
    addTutorialItem ("Magnifying Glass", 23, 11, false);
    addSign (22, 11, "You can use a magnifying glass to identify mysterious objects.  There are other ways too...");
    addSign (22, 14,
             "To use a magnifying glass, press 'a', select it, then press 'i' and select the item to identify.");
    addSign (18, 14, "Dancing can have beneficial effects.  Press '<shift> d' to dance.");

    level.place (new Bush(), 13, 14);

    addSign (14, 14,
             "You will occasionally come across berry bushes.  Press ',' while standing on one to pick a berry.");
    addSign (10, 14, "To go downstairs, press '<shift> .' (i.e. '>').");
}

void GameEngine::makeTutorialLevelTwo()
{
    buildTutorialRoom();
    level.map.setUpstairs (12, 8);
    copyStairsToMemory();

    addSign (10, 8, "There's a Snail on this level...");
    addSign (10, 4, "To kill it, you'll want a weapon.  Press 'w', and select your Spade.");
    addSign (12, 1, "To attack a monster, just walk into it.");
    addSign (2, 2, "To quit, go up the stairs by pressing '<shift> ,' (i.e. '<').");

    level.place (new Snail(), 23, 8);
}
