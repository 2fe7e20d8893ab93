/*
 * Tiles are stored row by row, so cell (x, y) sits at index x + y * 25; for example (3, 2) is
 * index 53.
 */
#include "engine/LevelMap.h"

LevelMap::LevelMap() { tiles.fill (Blank); }

int LevelMap::getTile (int x, int y) const { return isInside (x, y) ? tiles[(std::size_t) (x + y * width)] : Wall; }

void LevelMap::setTile (int x, int y, int value)
{
    if (isInside (x, y))
        tiles[(std::size_t) (x + y * width)] = value;
}

void LevelMap::setUpstairs (int x, int y)
{
    upstairsX = x;
    upstairsY = y;
}

void LevelMap::setDownstairs (int x, int y)
{
    downstairsX = x;
    downstairsY = y;
}

void LevelMap::fill (int value) { tiles.fill (value); }
