// The movement rules creatures share, on small hand-drawn levels.

#include "core/GameRandom.h"
#include "engine/MonsterMoves.h"
#include "support/Scenario.h"

using namespace MonsterMoves;

// Heading numbers run round the eight neighbours: 0 is y + 1, 2 is x + 1, 4 is y - 1 and 6 is x -
// 1, with the odd numbers on the diagonals between them.
TEST (MonsterMoves, HeadingsAndSteps)
{
    // A target cell and the heading expected when looking at it from (5, 5).
    struct Case
    {
        int toX, toY, heading;
    };

    // From (5, 5) to each neighbour and to itself.
    for (auto c : { Case { 5, 6, 0 }, Case { 6, 6, 1 }, Case { 6, 5, 2 }, Case { 6, 4, 3 }, Case { 5, 4, 4 },
                    Case { 4, 4, 5 }, Case { 4, 5, 6 }, Case { 4, 6, 7 }, Case { 5, 5, 4 }, Case { 9, 0, 3 } })
    {
        // Only the signs of the differences count: (9, 0) is dx = +4, dy = -5, which is the same
        // heading 3 as the neighbour (6, 4).
        EXPECT_EQ (headingTowards (5, 5, c.toX, c.toY), c.heading) << c.toX << "," << c.toY;

        // The cell itself gives heading 4, and stepping that way leads to (5, 4), not back to (5,
        // 5), so the step check skips it.
        if (c.toX != 5 || c.toY != 5)
        {
            // Clamping each difference to -1..1 turns a far target into one step: (9, 0) becomes
            // (6, 4).
            juce::Point<int> step (5 + juce::jlimit (-1, 1, c.toX - 5), 5 + juce::jlimit (-1, 1, c.toY - 5));
            EXPECT_EQ (stepFrom (5, 5, c.heading), step);
        }
    }
}

// Builds levels from text rows through ScenarioTest, where each letter marks a creature that the
// creature() helper looks up.
class MonsterMovesTest : public ScenarioTest
{
protected:
    // A setup that sets only the name, so the flocking tests have several creatures sharing the
    // name "Sheep".
    static CreatureSetup sheep()
    {
        CreatureSetup setup;
        setup.name = "Sheep";
        return setup;
    }
};

TEST_F (MonsterMovesTest, AMonsterBesideTheWandererStrikesInsteadOfStepping)
{
    // clang-format off
    setLevel ({ "#####",
                "#@m.#",
                "#####" });
    // clang-format on
    auto& m = creature ('m');

    // approachPlayer returns false when the creature is already next to the wanderer, and the
    // creature keeps its cell.
    EXPECT_FALSE (approachPlayer (m, *engine));
    EXPECT_EQ (m.x, 2);

    // hunt posts the given text as the blow when the wanderer is adjacent.
    hunt (m, *engine, "The Test Monster bites!", 0);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Test Monster bites!"));
}

TEST_F (MonsterMovesTest, AMonsterApproachesAlongTheCorridor)
{
    // clang-format off
    setLevel ({ "#########",
                "#@.....m#",
                "#########" });
    // clang-format on
    auto& m = creature ('m');

    // One step along the corridor, from x = 7 to x = 6, on the same row.
    EXPECT_TRUE (approachPlayer (m, *engine));
    EXPECT_EQ (m.x, 6);
    EXPECT_EQ (m.y, 1);
}

TEST_F (MonsterMovesTest, ABoxedInMonsterStays)
{
    // clang-format off
    setLevel ({ "#######",
                "#@#ab##",
                "###cm##",
                "##d#e##",
                "#######" });
    // clang-format on
    auto& m = creature ('m');

    // Around (4, 2), every neighbour is either wall or another creature (a, b, c, e), so no wander
    // step is possible.
    wander (m, *engine);
    EXPECT_EQ (m.x, 4);
    EXPECT_EQ (m.y, 2);

    // The true result here means a move was handled, even though the creature ends on the same
    // cell.
    EXPECT_TRUE (approachPlayer (m, *engine)); // no path: it wanders, which moves nothing
    EXPECT_EQ (m.x, 4);
}

TEST_F (MonsterMovesTest, ATargetBehindALongWindingCorridorIsOutOfReach)
{
    // The way round is long enough that the shared counter passes 127 before it is found.
    // clang-format off
    setLevel ({ "#########################",
                "#@#.....................#",
                "#.#.###################.#",
                "#.#.#.................#.#",
                "#.#.#.###############.#.#",
                "#.#.#.#.............#.#.#",
                "#.#.#.#.###########.#.#.#",
                "#.#.#.#.#.........#.#.#.#",
                "#.#.#.#.#.#######.#.#.#.#",
                "#.#.#.#.#.......#.#.#.#.#",
                "#.#.#.#.#########.#.#.#.#",
                "#.#.#.#...........#.#.#.#",
                "#.#.#.#############.#.#.#",
                "#.#.#...............#.#.#",
                "#...#################..m#",
                "#########################" });
    // clang-format on
    auto& m = creature ('m');

    // Passed by reference so the test can read how far the search went.
    int counter = 0;
    // The search starts from the cell just left of the creature.
    EXPECT_FALSE (pathSearch (m.x - 1, m.y, *engine, counter));
    EXPECT_GT (counter, 127);

    GameRandom::script ({ 0 }); // the wander's pick
    EXPECT_TRUE (approachPlayer (m, *engine));
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    EXPECT_LE (std::abs (m.x - 23) + std::abs (m.y - 14), 2); // one random step, not towards the wanderer's path
}

TEST_F (MonsterMovesTest, HuntingWandersWhenTheWandererIsFarAway)
{
    // clang-format off
    setLevel ({ "############",
                "#@.........#",
                "#.........m#",
                "############" });
    // clang-format on
    auto& m = creature ('m');
    // The wanderer and the creature are placed ten columns apart on purpose.
    engine->player.x = 1;
    m.x = 10;

    // One queued draw, which the wander uses for its step.
    GameRandom::script ({ 0 });
    hunt (m, *engine, "bite", 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0); // a wander drew its step
    EXPECT_TRUE (pendingMessages().isEmpty());
}

TEST_F (MonsterMovesTest, HuntWhenHostileWaitsForABlow)
{
    // clang-format off
    setLevel ({ "####",
                "#@m#",
                "####" });
    // clang-format on
    auto& m = creature ('m');
    // huntWhenHostile keeps this flag between calls; it starts out not provoked.
    bool hostile = false;

    // Not yet provoked: no blow, even though the wanderer is adjacent.
    huntWhenHostile (m, hostile, *engine, "The Test Monster bites!", 0);
    EXPECT_TRUE (pendingMessages().isEmpty());

    // The wanderer's blow is what switches the creature to hostile, and it then strikes on the
    // same call.
    m.attackedByPlayer = true;
    huntWhenHostile (m, hostile, *engine, "The Test Monster bites!", 0);
    EXPECT_TRUE (hostile);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Test Monster bites!"));
}

TEST_F (MonsterMovesTest, FlockingHeadsForTheOthersOfItsName)
{
    // clang-format off
    setLevel ({ "###########",
                "#@........#",
                "#a.......b#",
                "#........c#",
                "###########" },
              { { 'a', sheep() }, { 'b', sheep() }, { 'c', sheep() } });
    // clang-format on
    auto& a = creature ('a');

    // a starts at (1, 2); only its x is checked, rising by one towards the other sheep in column
    // 9.
    flock (a, *engine);
    EXPECT_EQ (a.x, 2); // towards the middle of the other two, (9, 2)
}

TEST_F (MonsterMovesTest, AFlockerAloneWanders)
{
    // clang-format off
    setLevel ({ "#####",
                "#@..#",
                "#..a#",
                "#####" },
              { { 'a', sheep() } });
    // clang-format on
    auto& a = creature ('a');

    // With no other sheep on the level, flocking falls back on a wander that takes one draw.
    GameRandom::script ({ 0 });
    flock (a, *engine);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    EXPECT_EQ (a.x, 2); // the first free cell around: (2, 1)
    EXPECT_EQ (a.y, 1);
}
