// ToolZapping: the Raygun's ray through walls and creatures, the shots of the Water Pistol and the
// Goo Gun, the whackers, and a gun's last charge.

#include "ToolTestKit.h"

#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"

using namespace toolTests;

namespace
{
// Each creature gets 100 health, more than any shot here can take, plus any traits given.
CreatureSetup sturdy (const char* name, const char* traits = "") { return { name, traits, 100 }; }

class ToolZapping : public ToolTest
{
protected:
    // Clears the log and calls the item's zap directly, so messages() holds only what this zap
    // logs; the last tests go through engine->zapItem instead, where creatures' turns and a spent
    // gun's removal follow.
    void zapWith (Item& gun, int direction)
    {
        MessageLog::getInstance().clear();
        gun.zap (direction, *engine);
    }
};
} // namespace

TEST_F (ToolZapping, TheRayHitsEveryCreatureInItsLineThroughWallsToTheEdgeOfTheMap)
{
    // clang-format off
    setLevel ({ "#########################",
                "#b@.a#..c####...........d",
                "#....e..................#",
                "#########################" },
              { { 'a', sturdy ("Orc") }, { 'b', sturdy ("Bat") }, { 'c', sturdy ("Goblin") }, { 'd', sturdy ("Troll") },
                { 'e', sturdy ("Elf") } });
    // clang-format on
    auto* gun = carryNew<Raygun> (true);
    // The wanderer is at column 2 and zaps east (3): the Orc is at 4, the Goblin at 8 past a wall,
    // and the Troll at 24, on the last column past more wall. Each creature takes one draw in
    // turn.
    scriptThen ({ 3, 15, 16 });

    zapWith (*gun, 3);

    // The Troll's draw of 16 deals 0, so the ray's damage is a draw in [0, 16) with no strength
    // bonus added: the Orc loses exactly 3.
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Orc.", "You hit the Goblin.", "You hit the Troll." }));
    EXPECT_TRUE (tookExactlyTheScript());
    EXPECT_EQ (creature ('a').health, 97);
    EXPECT_EQ (creature ('c').health, 85);
    EXPECT_EQ (creature ('d').health, 100);
    EXPECT_EQ (creature ('b').health, 100);
    // The Bat behind the wanderer and the Elf on the row below are off the ray's line.
    EXPECT_EQ (creature ('e').health, 100);

    for (auto letter : { 'a', 'c', 'd' })
        EXPECT_TRUE (creature (letter).attackedByPlayer) << letter;

    EXPECT_FALSE (creature ('b').attackedByPlayer);
    EXPECT_FALSE (creature ('e').attackedByPlayer);
    // One charge spent, as in the directionless zap below.
    EXPECT_EQ (gun->usesLeft, 3);
}

TEST_F (ToolZapping, TheRayRunsDiagonallyIntoSolidRockAndStopsAtTheBottomEdge)
{
    // clang-format off
    setLevel ({ "#####",
                "#@..#",
                "#....",
                "#####" });
    // clang-format on
    auto addAt = [this] (const char* name, int x, int y)
    {
        auto* monster = new TestMonster (name, {}, 100);
        monster->x = x;
        monster->y = y;
        engine->level.monsters.add (monster);
        return monster;
    };

    // Direction 5 runs diagonally from (1, 1): (2, 2), (9, 9) and (15, 15) lie on that line, and
    // (10, 9) is one cell beside it.
    auto* near = addAt ("Newt", 2, 2);
    auto* buried = addAt ("Worm", 9, 9);
    auto* last = addAt ("Mole", 15, 15);
    auto* beside = addAt ("Snail", 10, 9);
    auto* gun = carryNew<Raygun> (false);
    scriptThen ({ 1, 2, 3 });

    zapWith (*gun, 5);

    // Hits come nearest first and take the draws 1, 2 and 3 in that order.
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Newt.", "You hit the Worm.", "You hit the Mole." }));
    EXPECT_TRUE (tookExactlyTheScript());
    EXPECT_EQ (near->health, 99);
    EXPECT_EQ (buried->health, 98);
    EXPECT_EQ (last->health, 97);
    EXPECT_EQ (beside->health, 100);
}

TEST_F (ToolZapping, ARayWithoutADirectionHitsNothingButSpendsACharge)
{
    auto* gun = carryNew<Raygun> (true);
    scriptThen ({});

    // Here 8 gives no line: nothing is hit and no draw is taken, yet usesLeft still drops to 3.
    zapWith (*gun, 8);

    EXPECT_TRUE (messages().isEmpty());
    EXPECT_TRUE (tookExactlyTheScript());
    EXPECT_EQ (gun->usesLeft, 3);
}

namespace
{
// One shot's set-up: the level's rows, the aimed direction, and whether the Orc 'a' should be hit.
struct ShotCase
{
    const char* label;
    std::vector<std::string> level;
    int direction;
    const char* target; // the creature hit, or nullptr for none
};

// The cases cover what stops a shot: the nearer of two creatures in line, a wall, a blank cell,
// the map's edge, and a creature that lies behind the wanderer rather than in the path.
const std::vector<ShotCase>& shotCases()
{
    static const std::vector<ShotCase> cases {
        // clang-format off
        { "the first creature in line", { "##########", "#@..a..b.#", "##########" }, 3, "a" },
        { "a creature right beside",    { "##########", "#@a...b..#", "##########" }, 3, "a" },
        { "downwards",                  { "####", "#@.#", "#..#", "#..#", "#a.#", "####" }, 0, "a" },
        { "diagonally",                 { "#####", "#@..#", "#...#", "#..a#", "#####" }, 5, "a" },
        { "a wall in between",          { "##########", "#@..#.a..#", "##########" }, 3, nullptr },
        { "a blank cell in between",    { "##########", "#@.. .a..#", "##########" }, 3, nullptr },
        { "a wall right beside",        { "##########", "#@....a..#", "##########" }, 2, nullptr },
        { "off the edge of the map",    { "#########################", "#@.......................", "#a#######################" }, 3, nullptr },
        { "a creature behind",          { "##########", "#a@......#", "##########" }, 3, nullptr },
    };
    // clang-format on

    return cases;
}
} // namespace

TEST_F (ToolZapping, AShotFliesOverFloorAndStopsAtTheFirstCreatureWallOrEdge)
{
    for (auto& c : shotCases())
    {
        SCOPED_TRACE (c.label);
        setLevel (c.level, { { 'a', sturdy ("Orc") }, { 'b', sturdy ("Goblin") } });
        // A fresh level and fresh guns for each row; the inventory is cleared at the end so
        // carried guns don't pile up.
        auto* pistol = carryNew<WaterPistol> (true);
        auto* goo = carryNew<GooGun> (false);
        // Empty: neither shot takes a draw.
        scriptThen ({});

        zapWith (*pistol, c.direction);
        auto pistolMessages = messages();
        zapWith (*goo, c.direction);

        // Each gun's hit logs its own 'You hit the Orc.'; the log is kept after the pistol shot
        // because zapWith clears it before the goo shot.
        auto heard = c.target == nullptr ? juce::StringArray() : juce::StringArray ({ "You hit the Orc." });
        EXPECT_EQ (pistolMessages, heard);
        EXPECT_EQ (messages(), heard);
        EXPECT_TRUE (tookExactlyTheScript());
        // Each gun spends one charge whether or not anything was hit.
        EXPECT_EQ (pistol->usesLeft, 19);
        EXPECT_EQ (goo->usesLeft, 24);

        auto& orc = creature ('a');
        EXPECT_EQ (orc.health, c.target != nullptr ? 99 : 100);
        // Between them, the two hits take 1 health and leave actionCost at 2 rather than the
        // untouched 4.
        EXPECT_EQ (orc.actionCost, c.target != nullptr ? 2.0f : 4.0f);
        EXPECT_EQ (orc.attackedByPlayer, c.target != nullptr);

        // Only the first two rows place a Goblin, always on row 1 behind the Orc; it must stay
        // whole because a shot stops at the first creature.
        if (c.level[1].find ('b') != std::string::npos)
        {
            EXPECT_EQ (creature ('b').health, 100);
        }

        player().inventory.clear();
    }
}

TEST_F (ToolZapping, WaterHurtsAFieryCreatureMostOfAll)
{
    // clang-format off
    setLevel ({ "#######",
                "#@.a..#",
                "#######" }, { { 'a', sturdy ("Fire", "Fire Incorporeal") } });
    // clang-format on
    auto* pistol = carryNew<WaterPistol>();

    // Draw 20 takes 20 from a Fire creature and draw 21 then takes nothing, so water's damage to
    // it is a draw in [0, 21).
    scriptThen ({ 20 });
    zapWith (*pistol, 3);
    EXPECT_EQ (creature ('a').health, 80);
    EXPECT_TRUE (tookExactlyTheScript());

    scriptThen ({ 21 });
    zapWith (*pistol, 3);
    EXPECT_EQ (creature ('a').health, 80);
    EXPECT_TRUE (tookExactlyTheScript());

    // Only the second zap's message is left, because zapWith clears the log; it reports a hit even
    // though the hit did 0 damage.
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Fire." }));
}

namespace
{
struct WhackCase
{
    const char* label;
    MakeItem make;
    std::vector<double> draws;
    int orcLoses, goblinLoses, wandererLoses;
    bool creaturesHit;
};

// Traced: the Omniwhacker's draws 4 and 5 cost the Orc 4 and the Goblin 0, so its damage is in [0,
// 5); the Super Omniwhacker's is in [0, 13). The Broken Omniwhacker first draws a fraction. At
// 0.81 it works as a whacker with damage in [0, 11). At 0.8 or below it hits only the wanderer: 10
// costs 10 and 11 costs nothing.
const std::vector<WhackCase>& whackCases()
{
    static const std::vector<WhackCase> cases {
        // clang-format off
        { "Omniwhacker",                make<Omniwhacker>(),       { 4, 5 },        4, 0, 0, true },
        { "Super Omniwhacker",          make<SuperOmniwhacker>(),  { 12, 13 },      12, 0, 0, true },
        { "Broken Omniwhacker, works",  make<BrokenOmniwhacker>(), { 0.81, 10, 11 }, 10, 0, 0, true },
        { "Broken Omniwhacker, backfires at 0.8", make<BrokenOmniwhacker>(), { 0.8, 10 }, 0, 0, 10, false },
        { "Broken Omniwhacker, backfires, top", make<BrokenOmniwhacker>(), { 0.1, 11 }, 0, 0, 0, false },
    };
    // clang-format on

    return cases;
}
} // namespace

TEST_F (ToolZapping, AWhackerHitsEveryCreatureOnTheLevelInTurnWhereverItIsAimed)
{
    for (auto& c : whackCases())
    {
        SCOPED_TRACE (c.label);
        // clang-format off
        setLevel ({ "##########",
                    "#@..#..a.#",
                    "#b.......#",
                    "##########" }, { { 'a', sturdy ("Orc") }, { 'b', sturdy ("Goblin") } });
        // clang-format on
        player().health = 1000;
        // The level and the wanderer's health are reset for each row, so every row's losses count
        // from 100 and 1000.
        auto* whacker = carryNew (c.make, true);
        scriptThen (c.draws);

        // Direction 1 doesn't matter: the Goblin is below the wanderer and the Orc is past a wall,
        // yet both are hit in the working rows.
        zapWith (*whacker, 1);

        auto heard =
            c.creaturesHit ? juce::StringArray ({ "You hit the Orc.", "You hit the Goblin." }) : juce::StringArray();
        EXPECT_EQ (messages(), heard);
        EXPECT_TRUE (tookExactlyTheScript());
        EXPECT_EQ (100 - creature ('a').health, c.orcLoses);
        EXPECT_EQ (100 - creature ('b').health, c.goblinLoses);
        // On a backfire, no creature is marked as attacked.
        EXPECT_EQ (creature ('a').attackedByPlayer, c.creaturesHit);
        EXPECT_EQ (creature ('b').attackedByPlayer, c.creaturesHit);
        EXPECT_EQ (1000 - player().health, c.wandererLoses);
        // One charge spent in every row, backfire or not.
        EXPECT_EQ (whacker->usesLeft, 3);
    }
}

TEST_F (ToolZapping, SomethingThatIsNoGunCannotBeZappedAndKeepsItsUses)
{
    auto* hammer = carryNew<Hammer> (true);
    creature ('a').announceActs = true;

    // Through the engine, a refused zap still takes a turn: creature 'a' acts afterwards and
    // 'Zapped Monster' counts it, while the hammer keeps its 200 uses.
    engine->zapItem (3, hammer);

    EXPECT_EQ (messages(), juce::StringArray ({ "You can't zap that.", "The Test Monster acts." }));
    EXPECT_EQ (hammer->usesLeft, 200);
    EXPECT_EQ (total ("Zapped Monster"), 1);
    EXPECT_EQ (total ("Broke Gun"), 0);
}

TEST_F (ToolZapping, AGunsLastChargeIsReportedAfterTheCreaturesHaveActed)
{
    // clang-format off
    setLevel ({ "########",
                "#.@a.b.#",
                "########" }, { { 'a', { "Orc", {}, 1 } }, { 'b', sturdy ("Goblin") } });
    // clang-format on
    player().health = 1000;
    creature ('b').announceActs = true;
    auto* gun = carryNew<Raygun> (false);
    gun->usesLeft = 1;
    // Draw 5 kills the Orc with its 1 health; draw 0 leaves the Goblin whole.
    scriptThen ({ 5, 0 });

    engine->zapItem (3, gun);

    // A gun's last charge is reported after the monsters' turns, whereas in the strike tests a
    // weapon's breakage comes before the kill.
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Orc.", "You hit the Goblin.", "The Orc was killed.",
                                                "The Goblin acts.", "The Mystery Gun broke." }));
    EXPECT_TRUE (tookExactlyTheScript());
    EXPECT_FALSE (player().carries (gun));
    EXPECT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (total ("Zapped Monster"), 1);
    EXPECT_EQ (total ("Broke Gun"), 1);
}

TEST_F (ToolZapping, AGooGunShotAtTheWallBesideTheWandererStillSpendsACharge)
{
    // clang-format off
    setLevel ({ "#####",
                "#@a.#",
                "#####" });
    // clang-format on
    auto* goo = carryNew<GooGun> (true);
    // With one charge left, this shot empties the gun.
    goo->usesLeft = 1;

    // Direction 2 aims at the wall beside the wanderer, away from the Orc on its right.
    engine->zapItem (2, goo);

    EXPECT_EQ (messages(), juce::StringArray ({ "The Goo Gun ran out of goo." }));
    // actionCost stays at 4: the goo reached no creature.
    EXPECT_EQ (creature ('a').actionCost, 4.0f);
    EXPECT_FALSE (player().carries (goo));
}
