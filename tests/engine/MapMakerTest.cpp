#include "core/GameRandom.h"
#include "engine/MapMaker.h"
#include "support/Scenario.h"

#include <queue>
#include <set>

namespace
{
using Picture = std::vector<std::string>;

bool isOutline (const LevelMap& map, int left, int top, int right, int bottom)
{
    for (int x = left; x <= right; ++x)
        if (map.getTile (x, top) != Floor || map.getTile (x, bottom) != Floor)
            return false;

    for (int y = top; y <= bottom; ++y)
        if (map.getTile (left, y) != Floor || map.getTile (right, y) != Floor)
            return false;

    return true;
}

/** The cells reachable from a start cell, walking in all eight directions over floor. */
std::set<std::pair<int, int>> reachable (const LevelMap& map, int startX, int startY,
                                         std::pair<int, int> blocked = { -10, -10 })
{
    std::set<std::pair<int, int>> seen { { startX, startY } };
    std::queue<std::pair<int, int>> next;
    next.push ({ startX, startY });

    while (! next.empty())
    {
        auto [x, y] = next.front();
        next.pop();

        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                std::pair<int, int> cell { x + dx, y + dy };

                if (cell != blocked && map.getTile (cell.first, cell.second) == Floor && seen.insert (cell).second)
                    next.push (cell);
            }
        }
    }

    return seen;
}

const Picture openRoomPicture = {
    // clang-format off
    "#########################",
    "##.....................##",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "##.....................##",
    "#########################",
};
// clang-format on

const Picture vaultPicture = {
    // clang-format off
    "#########################",
    "#........#######........#",
    "#......#.#######.#......#",
    "#......#.#######.#......#",
    "#......#.#######.#......#",
    "########.#######.########",
    "########.........########",
    "########.........########",
    "########.........########",
    "########.........########",
    "########.#######.########",
    "#......#.#######.#......#",
    "#......#.#######.#......#",
    "#......#.#######.#......#",
    "#........#######........#",
    "#########################",
};
// clang-format on
} // namespace

//==============================================================================
TEST (MapMaker, RandomMapsKeepTheirShapeOverManySeeds)
{
    for (int seed = 1; seed <= 300; ++seed)
    {
        GameRandom::setSeed (seed);
        auto map = MapMaker().makeRandomMap();
        SCOPED_TRACE ("seed " + std::to_string (seed));

        EXPECT_EQ (map->type, Normal);

        for (int y = 0; y < LevelMap::height; ++y)
        {
            for (int x = 0; x < LevelMap::width; ++x)
            {
                auto tile = map->getTile (x, y);
                bool border = x == 0 || y == 0 || x == LevelMap::width - 1 || y == LevelMap::height - 1;

                if (border)
                {
                    ASSERT_EQ (tile, Wall) << x << "," << y;
                }
                else
                {
                    ASSERT_TRUE (tile == Wall || tile == Floor) << x << "," << y << " holds " << tile;
                }
            }
        }

        // The staircases: two different floor cells among the inner cells.
        EXPECT_EQ (map->getTile (map->upstairsX, map->upstairsY), Floor);
        EXPECT_EQ (map->getTile (map->downstairsX, map->downstairsY), Floor);
        EXPECT_FALSE (map->upstairsX == map->downstairsX && map->upstairsY == map->downstairsY);

        for (auto coordinate : { map->upstairsX, map->downstairsX })
            EXPECT_TRUE (coordinate >= 1 && coordinate <= 23);

        for (auto coordinate : { map->upstairsY, map->downstairsY })
            EXPECT_TRUE (coordinate >= 1 && coordinate <= 14);

        // Somewhere there is the ring corridor: left 2, 3 or 4 and top 1 or 2.
        bool ring = false;

        for (int left = 2; left <= 4; ++left)
            for (int top = 1; top <= 2; ++top)
                ring = ring || isOutline (*map, left, top, 24 - left, 15 - top);

        EXPECT_TRUE (ring);
    }
}

TEST (MapMaker, TheSameSeedMakesTheSameMap)
{
    for (int seed : { 1, 77, 12345, 99991 })
    {
        GameRandom::setSeed (seed);
        auto first = MapMaker().makeRandomMap();
        GameRandom::setSeed (seed);
        auto second = MapMaker().makeRandomMap();

        EXPECT_EQ (drawMap (*first), drawMap (*second)) << "seed " << seed;
        EXPECT_EQ (first->upstairsX, second->upstairsX);
        EXPECT_EQ (first->upstairsY, second->upstairsY);
        EXPECT_EQ (first->downstairsX, second->downstairsX);
        EXPECT_EQ (first->downstairsY, second->downstairsY);
    }
}

TEST (MapMaker, DifferentSeedsMakeDifferentMaps)
{
    std::set<std::vector<std::string>> maps;

    for (int seed = 1; seed <= 20; ++seed)
    {
        GameRandom::setSeed (seed);
        maps.insert (drawMap (*MapMaker().makeRandomMap()));
    }

    EXPECT_GT (maps.size(), 15u);
}

TEST (MapMaker, EveryFloorCellOfARandomMapIsReachableFromBothLadders)
{
    int sealed = 0;

    for (int seed = 1; seed <= 10000; ++seed)
    {
        GameRandom::setSeed (seed);
        auto carved = MapMaker().carveRandomMap();
        auto drawAfterCarving = GameRandom::nextInt (1 << 30);

        GameRandom::setSeed (seed);
        auto map = MapMaker().makeRandomMap();
        ASSERT_EQ (GameRandom::nextInt (1 << 30), drawAfterCarving) << "seed " << seed << ": joining drew a number";

        auto floor = 0;

        for (int y = 0; y < LevelMap::height; ++y)
            for (int x = 0; x < LevelMap::width; ++x)
                floor += carved->getTile (x, y) == Floor ? 1 : 0;

        if ((int) reachable (*carved, carved->downstairsX, carved->downstairsY).size() < floor)
            ++sealed;
        else
            ASSERT_EQ (drawMap (*map), drawMap (*carved)) << "seed " << seed << ": a connected map was changed";

        auto fromDown = reachable (*map, map->downstairsX, map->downstairsY);
        auto fromUp = reachable (*map, map->upstairsX, map->upstairsY);

        for (int y = 0; y < LevelMap::height; ++y)
        {
            for (int x = 0; x < LevelMap::width; ++x)
            {
                if (map->getTile (x, y) != Floor)
                    continue;

                ASSERT_TRUE (fromDown.count ({ x, y }) == 1 && fromUp.count ({ x, y }) == 1)
                    << "seed " << seed << ": (" << x << ", " << y << ") is sealed in";
                ASSERT_TRUE (x >= 1 && x <= 23 && y >= 1 && y <= 14) << "seed " << seed;
            }
        }

        EXPECT_EQ (map->upstairsX, carved->upstairsX);
        EXPECT_EQ (map->downstairsY, carved->downstairsY);
    }

    // Sealed pockets are rare but real; the game's first level of seed 441 is one of them.
    EXPECT_GT (sealed, 0);
}

TEST (MapMaker, ASealedPocketIsJoinedToTheNearestReachableFloor)
{
    const struct
    {
        const char* label;
        Picture before, after;
    } cases[] = {
        // clang-format off
        { "a room beside the ladder's, one wall apart",
          { "#########",
            "#>..#..<#",
            "#...#...#",
            "#####...#" },
          { "#########",
            "#>......#",
            "#...#...#",
            "#####...#" } },
        { "a pocket off to one side and below: a corridor along its row, then up",
          { "#########",
            "#>.######",
            "#########",
            "#########",
            "######..#" },
          { "#########",
            "#>.######",
            "##.######",
            "##.######",
            "##......#" } },
        { "floor touching at a corner is already joined",
          { "######",
            "#>.###",
            "###.<#" },
          { "######",
            "#>.###",
            "###.<#" } },
    };
    // clang-format on

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.label);
        auto map = mapFromPicture (c.before);
        auto expected = mapFromPicture (c.after);

        MapMaker::joinSealedRegions (*map);

        EXPECT_EQ (drawMap (*map), drawMap (*expected));
    }
}

// Six equal rooms, one corridor that runs down, along the bottom row, up the second column and
// stops where it would turn right; the second digging pass finds nothing left to dig.
TEST (MapMaker, RandomMapFromKnownDrawsRunsDownLeftAndUp)
{
    GameRandom::script ({
        // clang-format off
        0,                                                              // rooms: bound 6
        5, 1, 0, 0, 0, 5, 1, 0, 0, 0, 5, 1, 0, 0, 0,                     // three rooms at (6, 2), 4 x 4
        5, 1, 0, 0, 0, 5, 1, 0, 0, 0, 5, 1, 0, 0, 0,                     // three more; 6 is not below 6
        0, 0, 0, 0, 0,                                                  // corridors: bound 4 each time
        0, 0,                                                           // ring 17 x 12
        0, 0, 5, 1,                                                     // up: (1, 1) is wall, (6, 2)
        5, 1, 0, 0, 19, 12,                                             // down: (6, 2) taken, (1, 1) wall, (20, 13)
    });
    // clang-format on

    auto map = MapMaker().makeRandomMap();

    const Picture expected = {
        // clang-format off
        "#########################",
        "#######..################",
        "####.................####",
        "####.......#########.####",
        "####.......#########.####",
        "####......##########.####",
        "####..#..###########.####",
        "####..##############.####",
        "####..##############.####",
        "##.#..##############.####",
        "##.#..##############.####",
        "##.#..##############.####",
        "##.#..##############.####",
        "##.#.................####",
        "##....###################",
        "#########################",
    };
    // clang-format on

    EXPECT_EQ (drawMap (*map), expected);
    EXPECT_EQ (map->upstairsX, 6);
    EXPECT_EQ (map->upstairsY, 2);
    EXPECT_EQ (map->downstairsX, 20);
    EXPECT_EQ (map->downstairsY, 13);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

// Seven rooms (the last bound is fresh), one cut off at the edge; corridors that stop on
// reaching floor; six corridor passes although one bound drawn on the way was 4.
TEST (MapMaker, RandomMapFromKnownDrawsStopsCorridorsOnFloorAndRedrawsBounds)
{
    const std::initializer_list<double> draws = {
        // clang-format off
        4,                    // rooms: first bound (only tested to be positive)
        0, 0, 0, 0, 0,        // A at (1, 1), 4 x 4; bound 6
        0, 9, 1, 0, 0,        // B at (1, 10), 5 x 4
        19, 11, 3, 3, 0,      // C at (20, 12), 7 x 7 cut to 4 x 3
        0, 0, 0, 0, 0,        // A again
        0, 0, 0, 0, 0,        // A again
        0, 0, 0, 0, 1,        // A again; bound 7, so one more room
        9, 6, 1, 0, 0,        // D at (10, 7), 5 x 4; bound 6: done
        2, 2, 2, 0, 2, 2, 0,  // corridor bounds 6 6 6 4 6 6 4: passes 0 to 5
        3, 3,                 // ring 20 x 15: columns 2 to 22, rows 1 to 14
        0, 0,                 // up (1, 1)
        0, 0, 21, 13,         // down: (1, 1) taken, (22, 14)
    };
    // clang-format on

    GameRandom::script (draws);
    auto map = MapMaker().carveRandomMap();

    const Picture expected = {
        // clang-format off
        "#########################",
        "#......................##",
        "#.....################.##",
        "#.....################.##",
        "#....#################.##",
        "#...##################.##",
        "#..########...########.##",
        "#..#######.....#######.##",
        "#..######.......######.##",
        "#....####.......######.##",
        "#.....####.....#######.##",
        "#......####...#######..##",
        "#......#############....#",
        "#.....#############.....#",
        "#.......................#",
        "#########################",
    };
    // clang-format on

    EXPECT_EQ (drawMap (*map), expected);
    EXPECT_EQ (map->upstairsX, 1);
    EXPECT_EQ (map->upstairsY, 1);
    EXPECT_EQ (map->downstairsX, 22);
    EXPECT_EQ (map->downstairsY, 14);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    // Room D is sealed in: the finished map joins it by the shortest way, straight down to row 14.
    GameRandom::script (draws);
    auto joined = MapMaker().makeRandomMap();
    auto expectedJoined = expected;
    expectedJoined[12][11] = expectedJoined[13][11] = '.';

    EXPECT_EQ (drawMap (*joined), expectedJoined);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

// Rooms that end on row 14 or column 23 are not widened there; a corridor pass whose cursor sits
// one row above the end of its column moves on to the next column, where it digs.
TEST (MapMaker, RandomMapFromKnownDrawsLeavesEdgesAndSkipsTheRowBelowTheCursor)
{
    GameRandom::script ({
        // clang-format off
        0,                 // rooms: bound 6
        0, 12, 0, 0, 0,    // Q at (1, 13), 4 x 4 cut to 4 x 2
        2, 1, 0, 0, 0,     // R at (3, 2), 4 x 4
        14, 9, 0, 0, 0,    // S at (15, 10): it ends on row 13, so row 14 is not widened
        18, 2, 0, 0, 0,    // T at (19, 3): it ends on column 22, so column 23 is not widened
        2, 1, 0, 0, 0,     // R again
        2, 1, 0, 0, 0,     // R again; 6 is not below 6
        0, 0, 0, 0, 0,     // corridors: 4 passes
        0, 0,              // ring 17 x 12
        0, 12,             // up (1, 13)
        2, 2,              // down (3, 3)
    });
    // clang-format on

    auto map = MapMaker().makeRandomMap();

    const Picture expected = {
        // clang-format off
        "#########################",
        "####..###################",
        "###...................###",
        "##......###########....##",
        "##......##########.....##",
        "##.....###########.....##",
        "##.#..#############....##",
        "##.#.###############..###",
        "##.#.###############.####",
        "##.#.###########..##.####",
        "##.#.##########....#.####",
        "##.#.#########.......####",
        "##...#########.......####",
        "#....................####",
        "#....####################",
        "#########################",
    };
    // clang-format on

    EXPECT_EQ (drawMap (*map), expected);
    EXPECT_EQ (map->upstairsX, 1);
    EXPECT_EQ (map->upstairsY, 13);
    EXPECT_EQ (map->downstairsX, 3);
    EXPECT_EQ (map->downstairsY, 3);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

//==============================================================================
TEST (MapMaker, TheOpenRoomHasBlockedCornersAndNoStairs)
{
    GameRandom::script ({ 0.5 });
    auto map = MapMaker().makeOpenRoom();
    EXPECT_EQ (drawMap (*map), openRoomPicture);
    EXPECT_EQ (map->upstairsX, -1);
    EXPECT_EQ (map->upstairsY, -1);
    EXPECT_EQ (map->downstairsX, -1);
    EXPECT_EQ (map->downstairsY, -1);
    EXPECT_EQ (map->type, Normal);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "a fixed map draws nothing";
}

TEST (MapMaker, TheEngineRoomIsTheOpenRoomWithOnlyAnUpStaircase)
{
    GameRandom::script ({ 0.5 });
    auto map = MapMaker().makeEngineRoom();
    EXPECT_EQ (drawMap (*map), openRoomPicture);
    EXPECT_EQ (map->upstairsX, 13);
    EXPECT_EQ (map->upstairsY, 8);
    EXPECT_EQ (map->downstairsX, -1);
    EXPECT_EQ (map->downstairsY, -1);
    EXPECT_EQ (map->type, Normal);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST (MapMaker, TheVaultIsACrossShapedHallWithFourCornerRooms)
{
    GameRandom::script ({ 0.5 });
    auto map = MapMaker().makeVaultMap();
    EXPECT_EQ (drawMap (*map), vaultPicture);
    EXPECT_EQ (map->upstairsX, 12);
    EXPECT_EQ (map->upstairsY, 7);
    EXPECT_EQ (map->downstairsX, 12);
    EXPECT_EQ (map->downstairsY, 8);
    EXPECT_EQ (map->type, Normal);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST (MapMaker, EachVaultRoomIsReachedOnlyThroughItsGap)
{
    auto map = MapMaker().makeVaultMap();

    struct Room
    {
        int left, top;
        std::pair<int, int> gap;
    };

    const Room rooms[] = { { 1, 1, { 8, 4 } }, { 1, 11, { 8, 11 } }, { 18, 1, { 16, 4 } }, { 18, 11, { 16, 11 } } };

    auto all = reachable (*map, 12, 7);

    for (auto& room : rooms)
    {
        auto cut = reachable (*map, 12, 7, room.gap);

        for (int y = room.top; y < room.top + 4; ++y)
        {
            for (int x = room.left; x < room.left + 6; ++x)
            {
                EXPECT_EQ (all.count ({ x, y }), 1u) << "room cell " << x << "," << y << " can be reached";
                EXPECT_EQ (cut.count ({ x, y }), 0u)
                    << "room cell " << x << "," << y << " is behind " << room.gap.first << "," << room.gap.second;
            }
        }

        // Closing one gap shuts only its own room.
        for (auto& other : rooms)
        {
            if (&other != &room)
            {
                EXPECT_EQ (cut.count ({ other.left, other.top }), 1u);
            }
        }
    }
}
