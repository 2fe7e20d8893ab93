#pragma once

#include "core/CounterNotification.h"
#include "engine/CellCrowd.h"
#include "engine/Level.h"
#include "engine/Player.h"

#include <memory>

/** The whole state of a running game and its rules: the current level (its maps and what lies,
    lives and stands on it), the wanderer, and the turn cycle. */
class GameEngine : public CounterNotification
{
public:
    GameEngine();
    ~GameEngine() override;

    // The wanderer's actions, one per command.
    void movePlayer (int direction);
    void restPlayer();
    void pickUpHere();
    void dropItem (Item* item);
    void lookHere();
    void danceHere();
    void applyItemToSelf (Item* item);
    void applyItemToMonster (int targetX, int targetY, Item* item);
    void applyItemToItem (Item* item, Item* target);
    void zapItem (int direction, Item* item);

    // Moving between levels.
    void goDownstairs();
    void goUpstairs();
    void jumpDown (int n);
    /** Makes the first tutorial room the level and marks the game a tutorial. */
    void startTutorial();
    void makeTutorialLevelTwo();
    void spawnItems();
    void spawnMonsters();
    void spawnScenery();

    /** The monsters' half of a turn: their actions, the deaths among them, the wanderer's death
        and maybe a wandering newcomer. */
    void runMonsterTurns();

    /** The most actions one creature takes in one monster pass. Creatures of a normal game take
        a handful; only a cost halved to nothing by goo, over and over, gets near it. */
    static constexpr int maxActionsPerPass = 256;

    /** The special levels: the vault guarded by rock monsters, and the Planetary Engine's room at
        the bottom, where nothing else moves. */
    static constexpr int vaultLevel = 49;
    static constexpr int engineRoomLevel = 50;

    void addFloorItem (Item* item);
    void addMonster (Monster* monster, int x, int y);
    Monster* monsterAt (int x, int y) const;
    bool isOccupied (int x, int y) const;
    void clearMemoryMap();
    void copyStairsToMemory();

    /** A floor cell in no row or column of a staircase. */
    bool isAwayFromStairs (juce::Point<int> cell) const;

    /** Drops the rucksack on the death cell and keeps the level as a bones file. */
    void writeBones();

    void counterReached (const juce::String& counterName, int amount) override;

    /** Registers the engine for the counters whose periods wish for themed levels or bring the
        content's own counter events (engine/Content.h). The constructor does it; after the counters have been reset
       (which forgets every listener) it must be done again. */
    void listenToCounters();

    bool tutorial = false;
    Level level;
    Player player;
    int levelNumber = 1;
    bool gameOver = false;

    /** The name of the creature that killed the wanderer; empty while they live, or when they
        died by their own hand. */
    juce::String killedBy;
    int nextLevelType = 0; // the theme wished for the next new level; 0 for none

private:
    CellCrowd crowd; // during a monster pass, the creatures on each cell

    /** Who killed a creature: the wanderer's blow, or anything in the monsters' half of the turn
        (the pass finds it without health). The wanderer's kills are counted by the creature's name. */
    enum class Killer
    {
        wanderer,
        monsterPass
    };

    /** Says the creature was killed, gives the wanderer its experience, lets it do what it does at
        its death, and removes it from the level. */
    void killMonster (Monster* monster, Killer killer);
    void spawnWanderingMonster();
    bool isSpawnCell (juce::Point<int> cell) const;

    void useUp (Item* item, const char* counterName);
    void postArrivalNotes();
    void attack (Monster& target);

    void clearLevel();
    void enterNewOrdinaryLevel();

    JUCE_DECLARE_NON_COPYABLE (GameEngine)
};
