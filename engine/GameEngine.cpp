#include "engine/GameEngine.h"

#include "engine/CellSearch.h"
#include "engine/GameRandom.h"
#include "engine/MapMaker.h"
#include "engine/MessageLog.h"
#include "entities/Registries.h"
#include "entities/monsters/NethackKinds.h"
#include "entities/monsters/SeaCreatures.h"
#include "entities/monsters/VectorKinds.h"
#include "records/CounterManager.h"

GameEngine::GameEngine()
{
    memoryMap = std::make_unique<LevelMap>();
    levelMap = MapMaker().makeRandomMap();

    listenToCounters();
    registerAllConstructors();

    player.moveTo (levelMap->upstairsX, levelMap->upstairsY, nullptr);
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
    counters.addListener ("Examine", 2, this);
    counters.addListener ("Escaped the web", 18, this);
    counters.addListener ("Broke Weapon", 2, this);
    counters.addListener ("Picked Up", 30, this);
    counters.addListener ("Killed Octopus", 2, this);
}

GameEngine::~GameEngine()
{
    // The counters outlive the engine; they must not call back into a destroyed one.
    CounterManager::getInstance().removeListener (this);
}

void GameEngine::runMonsterTurns()
{
    if (levelNumber == 50)
        return;

    // Monsters may add or remove monsters while they act, so the length is read every step.
    for (int i = 0; i < monsters.size();)
    {
        auto* monster = monsters[i];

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
                monster->act (*this);

                // The first creature whose action leaves the wanderer without health killed them.
                if (player.health <= 0 && killedBy.isEmpty())
                    killedBy = monster->name;
            }

            ++i;
        }
        else
        {
            killMonsterInPass (i);
        }
    }

    if (player.health <= 0)
    {
        gameOver = true;

        if (GameRandom::nextFloat() > 0.5f)
            writeBones();

        return;
    }

    spawnWanderingMonster();
}

void GameEngine::killMonsterInPass (int index)
{
    auto* monster = monsters[index];
    post ("The " + monster->name + " was killed.");
    player.gainExperience (monster->maxHealth);
    monster->onDeath (*this);
    monsters.removeObject (monster, false);
    delete monster;
    count ("Monster Died");
}

void GameEngine::spawnWanderingMonster()
{
    if (tutorial || levelNumber == 49 || monsters.size() >= 20)
        return;

    if (GameRandom::nextFloat() <= 0.98f || levelMap->type == Industrial)
        return;

    auto monster = makeWanderingMonster();
    juce::Point<int> cell;

    if (! drawCell (cell, [this] (juce::Point<int> c) { return isSpawnCell (c); }))
        return;

    if (monster == nullptr)
        return;

    monster->x = cell.x;
    monster->y = cell.y;
    monsters.add (monster.release());
    count ("Monster Born");
}

std::unique_ptr<Monster> GameEngine::makeWanderingMonster()
{
    switch (levelMap->type)
    {
        case Vector:
        {
            if (GameRandom::nextInt (3) < 2)
                return std::make_unique<VectorBuzz>();

            return std::make_unique<VectorBoom>();
        }

        case Nethack:
            return makeNethackMonster (GameRandom::nextInt (4));

        case Castle:
            return nullptr;

        default:
            return randomMonsterFor (levelNumber);
    }
}

std::unique_ptr<Monster> GameEngine::makeNethackMonster (int k)
{
    if (k < 2)
        return std::make_unique<NethackLichen>();

    if (k == 2)
        return std::make_unique<NethackNewt>();

    return std::make_unique<NethackFloatingEye>();
}

bool GameEngine::isSpawnCell (juce::Point<int> cell) const
{
    auto d = juce::jmin (player.sightRadius, 4);

    // Away from the stairs, and outside both the column band and the row band around the wanderer.
    return isAwayFromStairs (cell)
           && (cell.x < player.x - d || cell.x > player.x + d)
           && (cell.y < player.y - d || cell.y > player.y + d);
}

bool GameEngine::isAwayFromStairs (juce::Point<int> cell) const
{
    return levelMap->getTile (cell.x, cell.y) == Floor
           && cell.x != levelMap->upstairsX && cell.x != levelMap->downstairsX
           && cell.y != levelMap->upstairsY && cell.y != levelMap->downstairsY;
}

void GameEngine::counterReached (const juce::String& counterName, int)
{
    if (counterName == "Examine")
    {
        if (GameRandom::nextInt (2) == 1)
            nextLevelType = Vector;
    }
    else if (counterName == "Escaped the web")
    {
        nextLevelType = Nethack;
    }
    else if (counterName == "Broke Weapon")
    {
        if (GameRandom::nextInt (2) == 1)
            nextLevelType = Castle;
    }
    else if (counterName == "Picked Up")
    {
        if (GameRandom::nextInt (2) == 1)
            nextLevelType = Industrial;
    }
    else if (counterName == "Killed Octopus")
    {
        if (GameRandom::nextInt (2) == 1)
            bringInPsychedelicOctopus();
    }
}

void GameEngine::bringInPsychedelicOctopus()
{
    auto octopus = std::make_unique<PsychedelicOctopus>();
    count ("Dreamt of colours and swirls");

    juce::Point<int> cell;

    if (drawCell (cell, [this] (juce::Point<int> c) { return isAwayFromStairs (c); }))
        addMonster (octopus.release(), cell.x, cell.y);
}

void GameEngine::addFloorItem (Item* item)
{
    floorItems.add (item);
    count ("Item Born");
}

void GameEngine::addMonster (Monster* monster, int x, int y)
{
    monster->x = x;
    monster->y = y;
    monsters.add (monster);
    post ("A " + monster->name + " has appeared!");
    count ("Monster Born");
}

Monster* GameEngine::monsterAt (int x, int y) const
{
    for (auto* monster : monsters)
        if (monster->x == x && monster->y == y)
            return monster;

    return nullptr;
}

bool GameEngine::isOccupied (int x, int y) const
{
    return (player.x == x && player.y == y) || monsterAt (x, y) != nullptr;
}

void GameEngine::clearMemoryMap() { memoryMap->fill (Blank); }

void GameEngine::copyStairsToMemory()
{
    memoryMap->setUpstairs (levelMap->upstairsX, levelMap->upstairsY);
    memoryMap->setDownstairs (levelMap->downstairsX, levelMap->downstairsY);
    memoryMap->setType (levelMap->type);
}
