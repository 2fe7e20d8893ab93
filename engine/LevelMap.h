#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/** What a cell of a level holds. */
enum TileKind : int32_t
{
    Blank = 0, // nothing there, or not seen yet; cannot be entered
    Floor = 1,
    Wall = 2
};

/** The style a level is drawn and stocked in. */
enum LevelType : int32_t
{
    Normal = 0,
    Vector = 1,
    Nethack = 2,
    Castle = 3,
    Industrial = 4
};

/** One level's ground plan: 25 columns by 16 rows of tiles, the two staircases and the style. */
class LevelMap
{
public:
    static constexpr int width = 25;
    static constexpr int height = 16;
    static constexpr int cellCount = width * height;

    LevelMap();

    /** Any cell outside the grid reads as a wall, so walks and searches need no bounds tests. */
    int getTile (int x, int y) const;

    /** Stores a tile; writes outside the grid are dropped. */
    void setTile (int x, int y, int value);

    void setUpstairs (int x, int y);
    void setDownstairs (int x, int y);
    void setType (int t) { type = t; }
    void fill (int value);

    static bool isInside (int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; }

    std::array<int32_t, cellCount> tiles;
    int32_t upstairsX = 1, upstairsY = 1;
    int32_t downstairsX = 1, downstairsY = 1;
    int32_t type = Normal;
};
