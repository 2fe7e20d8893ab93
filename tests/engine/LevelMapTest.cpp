/*
 * Checks the fixed-size tile grid of a level map. The grid is 25 cells wide and 16 high and is
 * stored row by row in one flat array. Reads outside the grid return Wall and writes outside it
 * change nothing. A fresh map is all Blank, with both staircases at (1, 1) and the Normal type.
 */
#include "engine/LevelMap.h"

#include <gtest/gtest.h>

#include <numeric>

TEST (LevelMap, StartsBlankWithBothStaircasesAtOneOneAndNormalType)
{
    LevelMap map;

    for (int y = 0; y < LevelMap::height; ++y)
        for (int x = 0; x < LevelMap::width; ++x)
            ASSERT_EQ (map.getTile (x, y), Blank) << x << "," << y;

    EXPECT_EQ (map.upstairsX, 1);
    EXPECT_EQ (map.upstairsY, 1);
    EXPECT_EQ (map.downstairsX, 1);
    EXPECT_EQ (map.downstairsY, 1);
    EXPECT_EQ (map.type, Normal);
}

TEST (LevelMap, EveryCellOutsideTheGridReadsAsWall)
{
    LevelMap map;
    map.fill (Floor);

    // The list covers the first cell past each edge, the corners just outside, and far-off values.
    // With a width of 25 and a height of 16, x = 25 and y = 16 are the first coordinates outside
    // the grid.
    const int outside[][2] = { { -1, 0 },  { 25, 0 },  { 0, 16 },  { 0, -1 },      { -1, -1 },
                               { 25, 16 }, { 24, 16 }, { 25, 15 }, { -100000, 3 }, { 3, 100000 } };

    for (auto& cell : outside)
        EXPECT_EQ (map.getTile (cell[0], cell[1]), Wall) << cell[0] << "," << cell[1];

    // The corners just inside are real cells.
    EXPECT_EQ (map.getTile (0, 0), Floor);
    EXPECT_EQ (map.getTile (24, 0), Floor);
    EXPECT_EQ (map.getTile (0, 15), Floor);
    EXPECT_EQ (map.getTile (24, 15), Floor);
}

TEST (LevelMap, CellsAreStoredRowByRow)
{
    LevelMap map;
    map.setTile (3, 2, Wall);
    map.setTile (24, 15, Floor);

    // Cells are indexed as x + y * width, so (3, 2) is 3 + 2 * 25 = 53.
    EXPECT_EQ (map.tiles[3 + 2 * 25], Wall);
    // The last cell, (24, 15), is at 24 + 15 * 25 = 399, the end of the 400 cells.
    EXPECT_EQ (map.tiles[399], Floor);
    EXPECT_EQ (map.getTile (3, 2), Wall);
    // Swapping the coordinates reads cell 2 + 3 * 25 = 77, a different cell, which is still Blank.
    EXPECT_EQ (map.getTile (2, 3), Blank);

    auto floors = std::count (map.tiles.begin(), map.tiles.end(), (int32_t) Floor);
    auto walls = std::count (map.tiles.begin(), map.tiles.end(), (int32_t) Wall);
    EXPECT_EQ (floors, 1);
    EXPECT_EQ (walls, 1);
}

TEST (LevelMap, WritesOutsideTheGridAreDropped)
{
    LevelMap map;

    for (auto [x, y] : { std::pair { -1, 0 }, { 25, 0 }, { 0, 16 }, { 0, -1 }, { 25, -1 }, { -1, 16 } })
        map.setTile (x, y, Floor);

    EXPECT_TRUE (std::all_of (map.tiles.begin(), map.tiles.end(), [] (int32_t t) { return t == Blank; }));
}

TEST (LevelMap, StaircasesAndTypeAreSetAsGiven)
{
    LevelMap map;
    // The setters store the values unchanged, so (-1, -1) is kept as it is.
    map.setUpstairs (-1, -1);
    map.setDownstairs (7, 9);
    map.setType (Castle);

    EXPECT_EQ (map.upstairsX, -1);
    EXPECT_EQ (map.upstairsY, -1);
    EXPECT_EQ (map.downstairsX, 7);
    EXPECT_EQ (map.downstairsY, 9);
    EXPECT_EQ (map.type, Castle);
}
