// Moving between levels: making, stocking, keeping and reloading them, the themed levels and the
// way out. The special levels (the vault, the engine room, the tutorial rooms) are the content's.

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/CellSearch.h"
#include "engine/Content.h"
#include "engine/GameEngine.h"
#include "engine/LevelStore.h"
#include "engine/LevelTheme.h"
#include "engine/MapMaker.h"
#include "engine/Registries.h"

namespace
{
// Off-grid cells read as Wall, so they never pass.
bool isFloor (const LevelMap& map, juce::Point<int> cell) { return map.getTile (cell.x, cell.y) == Floor; }
} // namespace

// Assigning a fresh Level deletes every item, monster and scenery piece the old one owned, so a
// level must be saved before this.
void GameEngine::clearLevel() { level = Level(); }

void GameEngine::goDownstairs()
{
    // In the tutorial the stairs down always rebuild the second room: nothing is saved and the
    // level number stays.
    if (tutorial)
    {
        makeTutorialLevelTwo();
        return;
    }

    LevelStore store;
    // Saved before clearing, since clearing deletes its contents; Bones::no keeps it as an
    // ordinary level rather than bones.
    store.saveLevel (level, levelNumber, Bones::no);
    clearLevel();
    ++levelNumber;

    // A level seen before comes back as it was, with the wanderer on its up staircase: no new map,
    // stock or theme, and any wished theme waits for the next new level.
    if (store.storedLevelAvailable (levelNumber))
    {
        store.loadLevel (levelNumber, level);
        player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
        count ("Old Map");
        return;
    }

    // Levels 49 and 50 are built by the content when first reached; every other new level is
    // random.
    if (levelNumber == engineRoomLevel)
        Content::game().makeEngineRoom (*this);
    else if (levelNumber == vaultLevel)
        Content::game().makeVault (*this);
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
        // On level 1 the stairs up end the game only once the engine is restarted; otherwise they
        // cost a turn.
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
    // One below n, so the increment in goDownstairs lands on n: n = 49 reaches the vault.
    levelNumber = n - 1;
    goDownstairs();
}

void GameEngine::enterNewOrdinaryLevel()
{
    // The map comes first so a theme's setType below overrides the maker's type.
    level.map = *MapMaker().makeRandomMap();

    // A wish for a theme without a row is forgotten; the level is still stocked as a wished one.
    auto& theme = LevelTheme::of (nextLevelType);

    // Only a theme row with an arrival message restyles the map and memory, posts the message and
    // counts the arrival.
    if (theme.arrivalMessage != nullptr)
    {
        level.map.setType (theme.type);
        level.memory.setType (theme.type);
        post (theme.arrivalMessage);
        count (theme.arrivalCounter);
    }

    juce::Point<int> start (1, 1);
    // If no floor cell is drawn, the wanderer starts at (1, 1).
    drawCell (start, [this] (juce::Point<int> c) { return isFloor (level.map, c); });
    player.moveTo (start.x, start.y, nullptr);
    // Score grows by the level number: reaching level 5 adds 5.
    player.addScore (levelNumber);

    // The wanderer arrives where it stands: that cell becomes the way back up.
    level.map.setUpstairs (start.x, start.y);
    // After setUpstairs, so the memory gets the new staircase.
    copyStairsToMemory();

    // Themed levels get no random items or scenery, only monsters.
    if (nextLevelType == 0)
        spawnItems();

    spawnMonsters();

    if (nextLevelType == 0)
        spawnScenery();

    // Cleared only after stocking, since spawnMonsters reads it for the count and the creature
    // source.
    nextLevelType = 0;
    // Only the tiles are blanked; the stair positions and type just copied stay.
    clearMemoryMap();
    count ("New Map");
}

void GameEngine::spawnItems()
{
    // 3 to 5 items.
    auto n = GameRandom::nextInt (3) + 3;

    for (int i = 0; i < n; ++i)
    {
        juce::Point<int> cell;

        // A failed cell search or an empty draw from the registry ends the stocking early.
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
    // 3 to 6 creatures on an ordinary level, 3 to 10 on a themed one.
    auto n = nextLevelType == 0 ? GameRandom::nextInt (4) + 3 : GameRandom::nextInt (8) + 3;

    for (int i = 0; i < n; ++i)
    {
        juce::Point<int> cell;

        if (! drawCell (cell, [this] (juce::Point<int> c) { return isAwayFromStairs (c); }))
            return;

        auto monster = LevelTheme::of (nextLevelType).makeStockCreature (levelNumber);

        // Unlike items, a missing creature only skips this slot.
        if (monster == nullptr)
            continue;

        auto* leader = level.place (std::move (monster), cell.x, cell.y);
        count ("Monster Born");

        if (! leader->comesInGroups)
            continue;

        auto companions = GameRandom::nextInt (6) + 1;

        for (int j = 0; j < companions; ++j)
        {
            // Companions are made by the leader's name, so they are its kind; each is drawn on any
            // floor cell, not beside the leader.
            auto companion = createByName (getMonsterConstructors(), leader->name);

            // Either failure ends this group but not the outer loop.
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
    // One chance in three: only a draw of 2 of 0 to 2 goes on.
    if (GameRandom::nextInt (3) != 2)
        return;

    // 1 to 4 pieces.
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

void GameEngine::startTutorial()
{
    // Marked a tutorial before the content builds the room.
    tutorial = true;
    Content::game().makeFirstTutorialRoom (*this);
}

void GameEngine::makeTutorialLevelTwo() { Content::game().makeSecondTutorialRoom (*this); }
