/*
 * Moves monsters on the grid. Headings map to neighbour steps, and wander picks a random free
 * neighbour. pathSearchTo is a greedy depth-first probe whose counter, shared by reference, stops
 * the whole search once it passes 127. approachPoint tries all eight first steps with a fresh
 * counter each and keeps the cheapest; hunt, huntWhenHostile and flock use it to choose between
 * approaching, striking and wandering. Movement only ever changes the monster's own x and y, while
 * drop hands a new item to the engine.
 */
#include "engine/MonsterMoves.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"

namespace MonsterMoves
{
juce::Point<int> stepFrom (int x, int y, int heading)
{
    // Masking with 7 lets any turned or negative heading wrap: 9 acts as 1 and -1 as 7. Heading 0
    // adds one to y.
    switch (heading & 7)
    {
        case 0: return { x, y + 1 };
        case 1: return { x + 1, y + 1 };
        case 2: return { x + 1, y };
        case 3: return { x + 1, y - 1 };
        case 4: return { x, y - 1 };
        case 5: return { x - 1, y - 1 };
        case 6: return { x - 1, y };
        default: return { x - 1, y + 1 };
    }
}

int headingTowards (int fromX, int fromY, int toX, int toY)
{
    // From (2, 2) to (5, 0) the target is right and up, giving 3; when both cells are the same,
    // the code falls through to 4.
    if (toX > fromX)
        return toY == fromY ? 2 : (toY > fromY ? 1 : 3);

    if (toX < fromX)
        return toY == fromY ? 6 : (toY > fromY ? 7 : 5);

    return toY > fromY ? 0 : 4;
}

void wander (Monster& monster, GameEngine& engine)
{
    juce::Array<juce::Point<int>> free;

    // Only the eight neighbours count. The monster's own cell is skipped, and a cell must be Floor
    // on the level map and not occupied.
    for (int row = monster.y - 1; row <= monster.y + 1; ++row)
        for (int column = monster.x - 1; column <= monster.x + 1; ++column)
            if ((row != monster.y || column != monster.x) && engine.level.map.getTile (column, row) == Floor
                && ! engine.isOccupied (column, row))
                free.add ({ column, row });

    if (free.isEmpty())
        return;

    // A random number is drawn only when some cell is free, so a boxed-in monster draws none.
    auto cell = free[GameRandom::nextInt (free.size())];
    monster.x = cell.x;
    monster.y = cell.y;
}

bool pathSearchTo (int x, int y, int targetX, int targetY, GameEngine& engine, int& counter)
{
    // The target test comes before the wall and occupancy test, so an occupied target such as the
    // wanderer's cell still counts as reached.
    if (x == targetX && y == targetY)
        return true;

    if (engine.level.map.getTile (x, y) == Wall || engine.isOccupied (x, y))
        return false;

    // The direct heading is tried first, then the search turns by 45 degrees at a time, up to
    // seven more times.
    auto heading = headingTowards (x, y, targetX, targetY);

    for (int turn = 0; turn < 8; ++turn)
    {
        // Each tried step counts at every depth of the recursion, because the counter is passed by
        // reference.
        ++counter;
        auto next = stepFrom (x, y, heading);
        auto found = pathSearchTo (next.x, next.y, targetX, targetY, engine, counter);

        // Once the counter passes 127, every caller up the stack returns at once with the same
        // result, which ends the whole search.
        if (found || counter > 127)
            return found;

        heading = (heading + 1) & 7;
    }

    return false;
}

bool pathSearch (int x, int y, GameEngine& engine, int& counter)
{
    return pathSearchTo (x, y, engine.player.x, engine.player.y, engine, counter);
}

bool approachPoint (Monster& monster, GameEngine& engine, int targetX, int targetY)
{
    auto heading = headingTowards (monster.x, monster.y, targetX, targetY);
    int bestCounter = 1000;
    juce::Point<int> bestStep;
    bool found = false;

    // Every first step is searched; the one whose search took fewest steps wins, ties going
    // to the heading tried first.
    for (int turn = 0; turn < 8; ++turn)
    {
        auto step = stepFrom (monster.x, monster.y, (heading + turn) & 7);
        // A fresh counter for each first step makes the counts comparable: a lower count means
        // that search reached the target in fewer tries.
        int counter = 0;

        // A first step onto the target itself returns true with a counter of 0, which no other
        // step can beat.
        if (pathSearchTo (step.x, step.y, targetX, targetY, engine, counter) && counter < bestCounter)
        {
            bestCounter = counter;
            bestStep = step;
            found = true;
        }
    }

    // With no path from any first step, the monster wanders and true is returned, so hunt does not
    // strike.
    if (! found)
    {
        wander (monster, engine);
        return true;
    }

    // Here the monster is next to the target. It stays put, and false tells the caller to strike.
    if (bestStep.x == targetX && bestStep.y == targetY)
        return false;

    monster.x = bestStep.x;
    monster.y = bestStep.y;
    return true;
}

bool approachPlayer (Monster& monster, GameEngine& engine)
{
    return approachPoint (monster, engine, engine.player.x, engine.player.y);
}

bool playerWithin (const Monster& monster, const GameEngine& engine, int distance)
{
    return std::abs (engine.player.x - monster.x) <= distance && std::abs (engine.player.y - monster.y) <= distance;
}

void hunt (Monster& monster, GameEngine& engine, const std::function<void()>& strike)
{
    // Distance is measured per axis, so a wanderer 8 across and 8 down still counts as within 8.
    if (! playerWithin (monster, engine, 8))
    {
        wander (monster, engine);
        return;
    }

    // approachPlayer has already moved the monster when it returns true. The distance check guards
    // the strike when it returns false.
    if (! approachPlayer (monster, engine) && playerWithin (monster, engine, 1))
        strike();
}

void hunt (Monster& monster, GameEngine& engine, const juce::String& message, int damage)
{
    hunt (monster, engine,
          [&engine, &message, damage]
          {
              post (message);
              engine.player.hurt (damage);
          });
}

void huntWhenHostile (Monster& monster, bool& hostile, GameEngine& engine, const juce::String& message, int damage)
{
    // hostile belongs to the caller, so once set it stays set on later turns even without a new
    // blow.
    if (monster.attackedByPlayer)
        hostile = true;

    if (hostile)
        hunt (monster, engine, message, damage);
    else
        wander (monster, engine);
}

void flock (Monster& monster, GameEngine& engine)
{
    int sumX = 0, sumY = 0, count = 0;

    for (auto* other : engine.level.monsters)
    {
        if (other != &monster && other->name == monster.name)
        {
            sumX += other->x;
            sumY += other->y;
            ++count;
        }
    }

    // Alone, a flocking creature just wanders.
    if (count == 0)
    {
        wander (monster, engine);
        return;
    }

    // Integer division rounds the centre towards zero: others at (3, 4) and (6, 5) give (4, 4).
    // When the centre is a neighbouring cell, approachPoint returns false and the monster does not
    // move.
    approachPoint (monster, engine, sumX / count, sumY / count);
}

void drop (Monster& monster, GameEngine& engine, const juce::String& itemName, bool chanceHolds)
{
    // The caller settles the chance beforehand, so no random number is drawn here.
    if (! chanceHolds)
        return;

    // An unknown name gives nullptr and nothing is dropped. release hands ownership to the engine.
    if (auto item = createByName (getItemConstructors(), itemName))
    {
        item->x = monster.x;
        item->y = monster.y;
        engine.addFloorItem (item.release());
    }
}
} // namespace MonsterMoves
