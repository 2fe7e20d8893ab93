/*
 * Picks the next command that walks the player to the ladder down. A breadth-first search fills in
 * each floor cell's step count from the ladder, then the player moves to whichever neighbour has
 * the lowest count.
 */
#include "harness/LadderWalk.h"

#include "app/CommandTable.h"

#include <queue>
#include <vector>

int stepTowardsLadderDown (const GameEngine& engine)
{
    auto& map = engine.level.map;
    juce::Point<int> start (engine.player.x, engine.player.y), goal (map.downstairsX, map.downstairsY);

    // On the ladder itself, the move is to climb down.
    if (start == goal)
        return CommandTable::goDownstairs;

    // A ladder placed outside the map cannot be reached, so the player rests.
    if (! LevelMap::isInside (goal.x, goal.y))
        return CommandTable::rest;

    // Distances from the ladder back to every floor cell; then the neighbour nearest to it.
    std::vector<int> distance (LevelMap::cellCount, -1);
    std::queue<juce::Point<int>> open;
    auto index = [] (juce::Point<int> c) { return (size_t) (c.x + c.y * LevelMap::width); };

    // The direction codes 0 to 7, which commands 1 to 8 carry.
    static const juce::Point<int> steps[] = { { 0, 1 },  { 0, -1 }, { -1, 0 },  { 1, 0 },
                                              { -1, 1 }, { 1, 1 },  { -1, -1 }, { 1, -1 } };
    // The ladder cell is seeded whatever its tile, but later cells are only counted on Floor, so
    // walls and other tiles block the way.
    distance[index (goal)] = 0;
    open.push (goal);

    while (! open.empty())
    {
        auto cell = open.front();
        open.pop();

        for (auto step : steps)
        {
            auto next = cell + step;

            if (LevelMap::isInside (next.x, next.y) && distance[index (next)] < 0
                && map.getTile (next.x, next.y) == Floor)
            {
                distance[index (next)] = distance[index (cell)] + 1;
                open.push (next);
            }
        }
    }

    // A strict less-than keeps the first of several equally near neighbours, in the order of
    // steps. The player's own cell need not be floor.
    int best = -1, bestDistance = std::numeric_limits<int>::max();

    for (int direction = 0; direction < 8; ++direction)
    {
        auto next = start + steps[direction];

        if (LevelMap::isInside (next.x, next.y) && distance[index (next)] >= 0 && distance[index (next)] < bestDistance)
        {
            best = direction;
            bestDistance = distance[index (next)];
        }
    }

    // Direction codes 0 to 7 become commands 1 to 8. With the player at (4, 4), the ladder at (6,
    // 4) and floor at (5, 4), that cell is 1 away, giving direction 3 and command 4.
    return best < 0 ? CommandTable::rest : best + 1;
}
