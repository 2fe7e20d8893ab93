#include "engine/MapMaker.h"

#include "core/GameRandom.h"
#include "engine/CellSearch.h"

#include <cstdlib>
#include <limits>

namespace
{
void fillRect (LevelMap& map, int left, int top, int right, int bottom, int tile)
{
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            map.setTile (column, row, tile);
}

// The tutorial room and the engine room share this plan: a bordered hall with blocked corners.
std::unique_ptr<LevelMap> makeBorderedHall()
{
    auto map = std::make_unique<LevelMap>();
    map->fill (Wall);
    fillRect (*map, 1, 1, LevelMap::width - 2, LevelMap::height - 2, Floor);

    for (auto corner : { juce::Point<int> (1, 1), { 23, 1 }, { 23, 14 }, { 1, 14 } })
        map->setTile (corner.x, corner.y, Wall);

    return map;
}
} // namespace

std::unique_ptr<LevelMap> MapMaker::makeRandomMap() const
{
    auto map = carveRandomMap();
    joinSealedRegions (*map);
    return map;
}

// The random numbers of a map are drawn in a fixed order: rooms, corridor passes, the ring,
// then the two staircases. Changing that order changes every seeded game.
std::unique_ptr<LevelMap> MapMaker::carveRandomMap() const
{
    auto map = std::make_unique<LevelMap>();
    map->fill (Wall);

    auto roomBound = GameRandom::nextInt (5) + 6;

    for (int rooms = 0; rooms < roomBound;)
    {
        carveRoom (*map);
        ++rooms;
        roomBound = GameRandom::nextInt (5) + 6;
    }

    int cursorColumn = 0, cursorRow = 0;
    auto passBound = GameRandom::nextInt (3) + 4;

    for (int pass = 0; pass < passBound;)
    {
        // Odd passes look around without digging; they change nothing.
        if (pass % 2 == 0)
            digCorridor (*map, cursorColumn, cursorRow);

        ++pass;
        passBound = GameRandom::nextInt (3) + 4;
    }

    carveRing (*map);
    placeStairs (*map);
    return map;
}

void MapMaker::carveRoom (LevelMap& map)
{
    auto x = GameRandom::nextInt (22) + 1;
    auto y = GameRandom::nextInt (13) + 1;
    auto w = GameRandom::nextInt (4) + 4;
    auto h = GameRandom::nextInt (4) + 4;

    if (x + w >= 25)
        w = 24 - x;

    if (y + h >= 16)
        h = 15 - y;

    fillRect (map, x, y, x + w - 1, y + h - 1, Floor);

    // Each side grows by one cell, short of its two end cells, so rooms look rounded.
    if (y > 1)
        fillRect (map, x + 1, y - 1, x + w - 2, y - 1, Floor);

    if (y + h < 14)
        fillRect (map, x + 1, y + h, x + w - 2, y + h, Floor);

    if (x > 1)
        fillRect (map, x - 1, y + 1, x - 1, y + h - 2, Floor);

    if (x + w < 23)
        fillRect (map, x + w, y + 1, x + w, y + h - 2, Floor);
}

void MapMaker::digCorridor (LevelMap& map, int& cursorColumn, int& cursorRow)
{
    // Find the next floor cell after the cursor, column by column.
    bool found = false;

    for (int column = cursorColumn; column < LevelMap::width && ! found; ++column)
    {
        for (int row = 0; row < LevelMap::height; ++row)
        {
            if (column == cursorColumn && row <= cursorRow + 1)
                continue;

            if (map.getTile (column, row) == Floor)
            {
                cursorColumn = column;
                cursorRow = row;
                found = true;
                break;
            }
        }
    }

    if (cursorRow >= 15)
        return;

    int wallRow = cursorRow;

    while (wallRow <= 14 && map.getTile (cursorColumn, wallRow) != Wall)
        ++wallRow;

    if (wallRow > 14)
        return;

    // Down to row 14, left along it to column 2, up to row 9: stop on reaching floor.
    enum
    {
        down,
        left,
        up,
        right
    } heading = down;
    int x = cursorColumn, y = wallRow - 1;

    for (;;)
    {
        switch (heading)
        {
            case down: ++y; break;
            case left: --x; break;
            case up: --y; break;
            case right: ++x; break;
        }

        auto joined = map.getTile (x, y) == Floor;

        // Dig on while inside the corridor's bounds; at a bound, turn and step back inside.
        auto digOrTurn = [&] (bool inside, decltype (heading) next, int& coordinate, int back)
        {
            if (inside)
            {
                map.setTile (x, y, Floor);
            }
            else
            {
                heading = next;
                coordinate = back;
            }
        };

        switch (heading)
        {
            case down: digOrTurn (y < 15, left, y, 14); break;
            case left: digOrTurn (x > 1, up, x, 2); break;
            case up: digOrTurn (y > 8, right, y, 9); break;
            case right: return;
        }

        if (joined)
            return;
    }
}

void MapMaker::carveRing (LevelMap& map)
{
    auto ringWidth = GameRandom::nextInt (4) + 17;
    auto ringHeight = GameRandom::nextInt (4) + 12;
    auto left = juce::jmax (1, (25 - ringWidth) / 2);
    auto top = juce::jmax (1, (16 - ringHeight) / 2);
    auto right = 24 - left;
    auto bottom = 15 - top;

    fillRect (map, left, top, right, top, Floor);
    fillRect (map, left, bottom, right, bottom, Floor);
    fillRect (map, left, top, left, bottom, Floor);
    fillRect (map, right, top, right, bottom, Floor);
}

void MapMaker::placeStairs (LevelMap& map)
{
    juce::Point<int> up, down;

    drawCell (up, [&map] (juce::Point<int> c) { return map.getTile (c.x, c.y) == Floor; });
    map.setUpstairs (up.x, up.y);

    drawCell (down, [&map, up] (juce::Point<int> c) { return map.getTile (c.x, c.y) == Floor && c != up; });
    map.setDownstairs (down.x, down.y);
}

// Corridors dug straight down and along row 14 can pass a room by, leaving it sealed in rock.
// Each sealed pocket is joined to the nearest floor the down ladder reaches, by a corridor
// along the pocket's row and then up or down its column. No random number is drawn, and a map
// whose floor all hangs together is left exactly as it was.
void MapMaker::joinSealedRegions (LevelMap& map)
{
    for (;;)
    {
        auto reached = floorReachedFrom (map, { map.downstairsX, map.downstairsY });
        juce::Point<int> from, to;
        int shortest = std::numeric_limits<int>::max();

        for (int i = 0; i < LevelMap::width * LevelMap::height; ++i)
        {
            if (map.tiles[(size_t) i] != Floor || reached[(size_t) i])
                continue;

            for (int j = 0; j < LevelMap::width * LevelMap::height; ++j)
            {
                if (! reached[(size_t) j])
                    continue;

                juce::Point<int> sealed (i % LevelMap::width, i / LevelMap::width);
                juce::Point<int> open (j % LevelMap::width, j / LevelMap::width);
                auto distance = std::abs (sealed.x - open.x) + std::abs (sealed.y - open.y);

                if (distance < shortest)
                {
                    shortest = distance;
                    from = sealed;
                    to = open;
                }
            }
        }

        if (shortest == std::numeric_limits<int>::max())
            return;

        fillRect (map, juce::jmin (from.x, to.x), from.y, juce::jmax (from.x, to.x), from.y, Floor);
        fillRect (map, to.x, juce::jmin (from.y, to.y), to.x, juce::jmax (from.y, to.y), Floor);
    }
}

std::vector<bool> MapMaker::floorReachedFrom (const LevelMap& map, juce::Point<int> start)
{
    // The wanderer walks in all eight directions, so diagonal neighbours count as joined.
    std::vector<bool> reached ((size_t) (LevelMap::width * LevelMap::height), false);
    std::vector<juce::Point<int>> next;

    auto visit = [&] (juce::Point<int> cell)
    {
        if (map.getTile (cell.x, cell.y) != Floor)
            return;

        auto index = (size_t) (cell.x + cell.y * LevelMap::width);

        if (! reached[index])
        {
            reached[index] = true;
            next.push_back (cell);
        }
    };

    visit (start);

    while (! next.empty())
    {
        auto cell = next.back();
        next.pop_back();

        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                visit (cell + juce::Point<int> (dx, dy));
    }

    return reached;
}

std::unique_ptr<LevelMap> MapMaker::makeOpenRoom() const
{
    auto map = makeBorderedHall();
    map->setUpstairs (-1, -1);
    map->setDownstairs (-1, -1);
    return map;
}

std::unique_ptr<LevelMap> MapMaker::makeEngineRoom() const
{
    auto map = makeBorderedHall();
    map->setUpstairs (13, 8);
    map->setDownstairs (-1, -1);
    return map;
}

std::unique_ptr<LevelMap> MapMaker::makeVaultMap() const
{
    auto map = std::make_unique<LevelMap>();
    map->fill (Wall);
    fillRect (*map, 1, 1, 23, 14, Floor);

    fillRect (*map, 9, 1, 15, 5, Wall);
    fillRect (*map, 9, 10, 15, 15, Wall);
    fillRect (*map, 1, 5, 7, 10, Wall);
    fillRect (*map, 17, 5, 24, 10, Wall);

    for (auto column : { 7, 17 })
    {
        fillRect (*map, column, 2, column, 4, Wall);
        fillRect (*map, column, 11, column, 13, Wall);
    }

    map->setUpstairs (12, 7);
    map->setDownstairs (12, 8);
    return map;
}
