#include "engine/GameEngine.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/CellSearch.h"
#include "engine/Content.h"
#include "engine/LevelTheme.h"
#include "engine/MapMaker.h"
#include "engine/Registries.h"

GameEngine::GameEngine()
{
    level.map = *MapMaker().makeRandomMap();

    listenToCounters();
    registerAllConstructors();

    player.moveTo (level.map.upstairsX, level.map.upstairsY, nullptr);
    copyStairsToMemory();
    spawnItems();
    spawnMonsters();
    spawnScenery();
    clearMemoryMap();
    count ("Game Start");
}

void GameEngine::listenToCounters()
{
    auto& counters = CounterManager::getInstance();

    // Registering twice would make every wish draw twice, so any earlier registration goes first.
    counters.removeListener (this);

    for (auto& theme : LevelTheme::all())
        if (theme.wishCounter != nullptr)
            counters.addListener (theme.wishCounter, theme.wishPeriod, this);

    for (auto& event : Content::game().counterEvents())
        counters.addListener (event.counter, event.period, this);
}

GameEngine::~GameEngine()
{
    // The counters outlive the engine; they must not call back into a destroyed one.
    CounterManager::getInstance().removeListener (this);
}

void GameEngine::runMonsterTurns()
{
    if (levelNumber == engineRoomLevel)
        return;

    crowd.start (level.monsters);

    // Monsters may add or remove monsters while they act, so the length is read every step.
    for (int i = 0; i < level.monsters.size();)
    {
        auto* monster = level.monsters[i];

        if (monster->health > 0)
        {
            monster->energy += player.turnLength;
            int actions = 0;

            while (monster->energy >= monster->actionCost)
            {
                // A creature hurried by goo again and again ends up with a cost so small that
                // taking it off the energy changes nothing: it would act for ever. Past a
                // bound no normal game comes near, it has had its turn and its spare energy goes.
                if (++actions > maxActionsPerPass)
                {
                    monster->energy = 0.0f;
                    break;
                }

                monster->energy -= monster->actionCost;
                crowd.beginAct (*monster);
                monster->act (*this);
                crowd.endAct (*monster);

                // The first creature whose action leaves the wanderer without health killed them.
                if (player.health <= 0 && killedBy.isEmpty())
                    killedBy = monster->name;
            }

            ++i;
        }
        else
        {
            killMonster (level.monsters[i], Killer::monsterPass);
        }
    }

    crowd.stop();

    if (player.health <= 0)
    {
        gameOver = true;

        if (GameRandom::nextFloat() > 0.5f)
            writeBones();

        return;
    }

    spawnWanderingMonster();
}

void GameEngine::killMonster (Monster* monster, Killer killer)
{
    auto byWanderer = killer == Killer::wanderer;
    post ("The " + monster->name + " was killed.");
    player.gainExperience (monster->maxHealth);

    // The counters' order is kept: listeners of these counters draw from the random source.
    if (byWanderer)
        count ("Total Monsters killed");

    monster->onDeath (*this);

    if (! byWanderer)
        crowd.leave (*monster);

    level.monsters.removeObject (monster, false);
    count (byWanderer ? "Killed " + monster->name : juce::String ("Monster Died"));
    delete monster;
}

void GameEngine::spawnWanderingMonster()
{
    if (tutorial || levelNumber == vaultLevel || level.monsters.size() >= 20)
        return;

    auto& theme = LevelTheme::of (level.map.type);

    if (GameRandom::nextFloat() <= 0.98f || theme.makeWanderer == nullptr)
        return;

    auto monster = theme.makeWanderer (levelNumber);
    juce::Point<int> cell;

    if (! drawCell (cell, [this] (juce::Point<int> c) { return isSpawnCell (c); }))
        return;

    if (monster == nullptr)
        return;

    level.place (std::move (monster), cell.x, cell.y);
    count ("Monster Born");
}

bool GameEngine::isSpawnCell (juce::Point<int> cell) const
{
    auto d = juce::jmin (player.sightRadius, 4);

    // Away from the stairs, and outside both the column band and the row band around the wanderer.
    return isAwayFromStairs (cell) && (cell.x < player.x - d || cell.x > player.x + d)
           && (cell.y < player.y - d || cell.y > player.y + d);
}

bool GameEngine::isAwayFromStairs (juce::Point<int> cell) const
{
    return level.map.getTile (cell.x, cell.y) == Floor && cell.x != level.map.upstairsX
           && cell.x != level.map.downstairsX && cell.y != level.map.upstairsY && cell.y != level.map.downstairsY;
}

void GameEngine::counterReached (const juce::String& counterName, int)
{
    for (auto& theme : LevelTheme::all())
    {
        if (theme.wishCounter != nullptr && counterName == theme.wishCounter)
        {
            if (! theme.wishIsCoinToss || GameRandom::nextInt (2) == 1)
                nextLevelType = theme.type;

            return;
        }
    }

    for (auto& event : Content::game().counterEvents())
    {
        if (counterName == event.counter)
        {
            event.happen (*this);
            return;
        }
    }
}

void GameEngine::addFloorItem (Item* item)
{
    level.items.add (item);
    count ("Item Born");
}

void GameEngine::addMonster (Monster* monster, int x, int y)
{
    level.place (monster, x, y);
    crowd.arrive (*monster);
    post ("A " + monster->name + " has appeared!");
    count ("Monster Born");
}

Monster* GameEngine::monsterAt (int x, int y) const
{
    for (auto* monster : level.monsters)
        if (monster->x == x && monster->y == y)
            return monster;

    return nullptr;
}

bool GameEngine::isOccupied (int x, int y) const
{
    if (player.x == x && player.y == y)
        return true;

    if (auto taken = crowd.isTaken (x, y))
        return *taken;

    return monsterAt (x, y) != nullptr;
}

void GameEngine::clearMemoryMap() { level.memory.fill (Blank); }

void GameEngine::copyStairsToMemory()
{
    level.memory.setUpstairs (level.map.upstairsX, level.map.upstairsY);
    level.memory.setDownstairs (level.map.downstairsX, level.map.downstairsY);
    level.memory.setType (level.map.type);
}
