/*
 * Tests how a new game is set up and level one is stocked from the item, monster and scenery
 * registries. It also covers adding creatures and floor items, and the monster pass run by
 * runMonsterTurns. In that pass each creature gains turnLength of energy and acts each time its
 * actionCost can be paid. The pass also reports and removes the dead, ends the game when the
 * wanderer dies (possibly keeping the level as a bones file) and may bring a wandering monster.
 * The engine further listens to some CounterManager counters, either to wish for a themed next
 * level or to bring a psychedelic octopus. Most tests queue draws with GameRandom::script and use
 * scriptedLeft to show exactly which draws the engine made.
 */
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"
#include "entities/items/Guns.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/NethackKinds.h"
#include "entities/monsters/SeaCreatures.h"
#include "entities/monsters/VectorKinds.h"
#include "records/UserFolder.h"
#include "support/Scenario.h"

#include <cmath>

namespace
{
// Reads a counter from the shared manager, where the engine records births, deaths and game
// starts.
int total (const juce::String& counterName) { return CounterManager::getInstance().getTotal (counterName); }

// In this map the up staircase is at column 3, row 2 and the down staircase at column 20, row 13,
// with the wanderer standing at (12, 8); the cell checks below rely on these positions.
const std::vector<std::string>& hall = hallWithStairs();

class TurnCycleTest : public ScenarioTest
{
protected:
    // Puts the creature straight into the level's list instead of using addMonster, so there is no
    // "has appeared" message and no Monster Born count. By default it stands at (1, 1) and costs 4
    // energy per action.
    TestMonster* addCreature (const juce::String& name, int health = 5, float actionCost = 4.0f, int x = 1, int y = 1)
    {
        auto* monster = new TestMonster (name, {}, health, actionCost);
        monster->x = x;
        monster->y = y;
        engine->level.monsters.add (monster);
        return monster;
    }
};
} // namespace

//==============================================================================
TEST (GameEngine, ANewGameStartsOnLevelOneAtTheUpStaircase)
{
    ScopedRegistries noKinds;
    GameEngine engine;

    EXPECT_EQ (engine.levelNumber, 1);
    EXPECT_FALSE (engine.gameOver);
    EXPECT_FALSE (engine.tutorial);
    EXPECT_EQ (engine.nextLevelType, 0);
    // A new game puts the wanderer on the first level's up staircase.
    EXPECT_EQ (engine.player.x, engine.level.map.upstairsX);
    EXPECT_EQ (engine.player.y, engine.level.map.upstairsY);

    // The memory holds nothing yet but knows where the staircases are.
    EXPECT_TRUE (std::all_of (engine.level.memory.tiles.begin(), engine.level.memory.tiles.end(),
                              [] (int32_t t) { return t == Blank; }));
    EXPECT_EQ (engine.level.memory.upstairsX, engine.level.map.upstairsX);
    EXPECT_EQ (engine.level.memory.upstairsY, engine.level.map.upstairsY);
    EXPECT_EQ (engine.level.memory.downstairsX, engine.level.map.downstairsX);
    EXPECT_EQ (engine.level.memory.downstairsY, engine.level.map.downstairsY);
    EXPECT_EQ (engine.level.memory.type, engine.level.map.type);

    EXPECT_EQ (total ("Game Start"), 1);
    // The first level does not count as a new map, but each stocked item, creature and piece of
    // scenery counts as a birth.
    EXPECT_EQ (total ("New Map"), 0);
    EXPECT_EQ (total ("Item Born"), engine.level.items.size());
    EXPECT_EQ (total ("Monster Born"), engine.level.monsters.size());
    EXPECT_EQ (total ("Scenery Born"), engine.level.scenery.size());
    EXPECT_EQ (MessageLog::getInstance().pendingCount(), 0) << "stocking a level is silent";
}

TEST (GameEngine, TheFirstLevelIsStockedFromTheRegistries)
{
    for (int seed = 1; seed <= 15; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        GameRandom::setSeed (seed);
        // Reset for each seed so the totals below count only this engine's stocking.
        CounterManager::getInstance().reset();

        // The registries start empty; the engine fills them with the game's kinds and draws from them.
        ScopedRegistries registries;
        GameEngine engine;
        auto& level = engine.level.map;

        // Three to five items, each on floor and each of a registered kind.
        EXPECT_GE (engine.level.items.size(), 3);
        EXPECT_LE (engine.level.items.size(), 5);
        EXPECT_EQ (total ("Item Born"), engine.level.items.size());

        for (auto* item : engine.level.items)
        {
            EXPECT_EQ (level.getTile (item->x, item->y), Floor);
            EXPECT_NE (createByName (getItemConstructors(), item->name), nullptr) << item->name;
        }

        // Some of the game's kinds come in groups: a leader is followed in the list by its
        // companions, of its own kind, which may stand on any floor. So every creature keeps off
        // the staircases' rows and columns unless it follows one of its own group kind, and the
        // creatures make at most six runs (a run: one creature, or a group kind's unbroken line),
        // as there are three to six leaders.
        EXPECT_GE (engine.level.monsters.size(), 3);
        EXPECT_EQ (total ("Monster Born"), engine.level.monsters.size());
        int runs = 0;

        for (int i = 0; i < engine.level.monsters.size(); ++i)
        {
            auto* monster = engine.level.monsters[i];
            auto* before = i > 0 ? engine.level.monsters[i - 1] : nullptr;
            // A creature may be a companion only when its kind comes in groups and the creature
            // before it in the list has the same name.
            auto mayBeCompanion = monster->comesInGroups && before != nullptr && before->name == monster->name;
            SCOPED_TRACE ((monster->name + " at " + juce::String (i)).toStdString());

            EXPECT_EQ (level.getTile (monster->x, monster->y), Floor);
            EXPECT_LE (monster->minimumLevel, 1);
            EXPECT_NE (createByName (getMonsterConstructors(), monster->name), nullptr);

            // Companions are exempt from the staircase rule and do not start a new run.
            if (mayBeCompanion)
                continue;

            ++runs;
            // Every other creature keeps off both staircases' rows and columns.
            EXPECT_NE (monster->x, level.upstairsX);
            EXPECT_NE (monster->x, level.downstairsX);
            EXPECT_NE (monster->y, level.upstairsY);
            EXPECT_NE (monster->y, level.downstairsY);
        }

        EXPECT_LE (runs, 6);

        // Either no scenery or one to four pieces.
        EXPECT_TRUE (engine.level.scenery.isEmpty()
                     || (engine.level.scenery.size() >= 1 && engine.level.scenery.size() <= 4));
        EXPECT_EQ (total ("Scenery Born"), engine.level.scenery.size());

        for (auto* piece : engine.level.scenery)
        {
            EXPECT_EQ (level.getTile (piece->x, piece->y), Floor);
            EXPECT_NE (createByName (getSceneryConstructors(), piece->name), nullptr) << piece->name;
        }

        EXPECT_EQ (total ("Game Start"), 1);
        // Both start at one.
        EXPECT_EQ (engine.player.turns, 1);
        EXPECT_EQ (engine.player.score, 1);
    }
}

TEST (GameEngine, ASecondEngineAddsNoKindTwice)
{
    // Both engines use the same global registries, so equal sizes after the second show that each
    // kind is added only once.
    GameEngine first;
    auto items = getItemConstructors().size();
    auto monsters = getMonsterConstructors().size();
    auto scenery = getSceneryConstructors().size();

    GameEngine second;
    EXPECT_EQ (getItemConstructors().size(), items);
    EXPECT_EQ (getMonsterConstructors().size(), monsters);
    EXPECT_EQ (getSceneryConstructors().size(), scenery);
}

//==============================================================================
TEST_F (TurnCycleTest, AddingAMonsterAnnouncesItAndCountsTheBirth)
{
    setLevel (hall);
    auto* newt = new TestMonster ("Newt");
    // addMonster sets the position, appends the creature to the list, announces the arrival and
    // counts the birth.
    engine->addMonster (newt, 7, 3);

    EXPECT_EQ (newt->x, 7);
    EXPECT_EQ (newt->y, 3);
    EXPECT_EQ (engine->level.monsters.getLast(), newt);
    EXPECT_EQ (messages(), juce::StringArray ({ "A Newt has appeared!" }));
    EXPECT_EQ (total ("Monster Born"), 1);
}

TEST_F (TurnCycleTest, AddingAFloorItemCountsTheBirthQuietly)
{
    setLevel (hall);
    auto* item = new TestItem();
    item->x = 4;
    item->y = 4;
    // Unlike addMonster, this keeps the item's own position and posts no message.
    engine->addFloorItem (item);

    EXPECT_EQ (engine->level.items.getLast(), item);
    EXPECT_EQ (item->x, 4);
    EXPECT_EQ (messages().size(), 0);
    EXPECT_EQ (total ("Item Born"), 1);
}

TEST_F (TurnCycleTest, MonsterAtGivesTheFirstInListOrderAndIsOccupiedSeesTheWandererToo)
{
    setLevel (hall);
    auto* first = addCreature ("First", 5, 4.0f, 6, 6);
    addCreature ("Second", 5, 4.0f, 6, 6);

    // Both creatures stand on (6, 6), and the earlier one in the list is returned.
    EXPECT_EQ (engine->monsterAt (6, 6), first);
    EXPECT_EQ (engine->monsterAt (6, 7), nullptr);
    EXPECT_TRUE (engine->isOccupied (6, 6));
    // The wanderer's cell counts as taken even though no creature is there.
    EXPECT_TRUE (engine->isOccupied (12, 8));
    EXPECT_FALSE (engine->isOccupied (12, 9));
}

TEST_F (TurnCycleTest, ClearingTheMemoryKeepsItsStaircases)
{
    setLevel (hall);
    // Blanks the remembered tiles but keeps the staircase positions.
    engine->clearMemoryMap();
    EXPECT_TRUE (std::all_of (engine->level.memory.tiles.begin(), engine->level.memory.tiles.end(),
                              [] (int32_t t) { return t == Blank; }));
    EXPECT_EQ (engine->level.memory.upstairsX, 3);
    EXPECT_EQ (engine->level.memory.downstairsY, 13);
}

//==============================================================================
TEST_F (TurnCycleTest, MonstersActOncePerActionCostOfTimeTheyHaveSaved)
{
    // Each pass adds turnLength to the creature's energy, and the creature then acts while its
    // energy covers actionCost, paying each time. For cost 3 and turn 4 over three passes: 4 → 1
    // (one action), then 5 → 2 (one), then 6 → 3 → 0 (two), giving four actions with nothing left.
    const struct
    {
        float actionCost, turnLength;
        int passes, actions;
        float energyLeft;
    } cases[] = {
        { 4.0f, 4.0f, 1, 1, 0.0f }, { 2.0f, 4.0f, 1, 2, 0.0f }, { 1.0f, 4.0f, 1, 4, 0.0f },
        { 3.0f, 4.0f, 1, 1, 1.0f }, { 3.0f, 4.0f, 3, 4, 0.0f }, { 8.0f, 4.0f, 1, 0, 4.0f },
        { 8.0f, 4.0f, 2, 1, 0.0f }, { 5.0f, 4.0f, 5, 4, 0.0f }, { 4.0f, 2.0f, 3, 1, 2.0f },
    };

    setLevel (hall);

    for (auto& c : cases)
    {
        // Each case makes a new creature, so its energy starts from nothing.
        engine->level.monsters.clear();
        engine->player.turnLength = c.turnLength;
        auto* monster = addCreature ("Clock", 5, c.actionCost);

        for (int i = 0; i < c.passes; ++i)
            engine->runMonsterTurns();

        EXPECT_EQ (monster->actions, c.actions)
            << "cost " << c.actionCost << ", turn " << c.turnLength << ", " << c.passes << " passes";
        EXPECT_FLOAT_EQ (monster->energy, c.energyLeft) << "cost " << c.actionCost;
    }
}

TEST_F (TurnCycleTest, ACreatureHurriedBeyondAnyNormalSpeedStillEndsItsTurn)
{
    setLevel (hall);
    engine->player.turnLength = 4.0f;

    // Halved 25 times (a whole Goo Gun), the cost no longer changes an energy of 4 when taken off.
    auto* hurried = addCreature ("Hurried", 5, std::ldexp (4.0f, -25));
    // Costs exactly one maxActionsPerPass-th of a turn of 4.
    auto* quick = addCreature ("Quick", 5, 4.0f / (float) GameEngine::maxActionsPerPass);

    engine->runMonsterTurns();
    engine->runMonsterTurns();

    // Both stop at maxActionsPerPass actions per pass. Taking the hurried creature's cost off 4
    // leaves 4 in float arithmetic, so without the cap its energy would never fall and the pass
    // would not end.
    EXPECT_EQ (hurried->actions, 2 * GameEngine::maxActionsPerPass);
    EXPECT_EQ (quick->actions, 2 * GameEngine::maxActionsPerPass);
    // quick uses up exactly the 4 it gains each pass.
    EXPECT_FLOAT_EQ (quick->energy, 0.0f);
}

TEST_F (TurnCycleTest, AWholeGooGunEmptiedIntoAVatLeavesTheGameGoingOn)
{
    // clang-format off
    setLevel ({ "#####",
                "#@..#",
                "#####" });
    // clang-format on
    engine->addMonster (new IndustrialVat(), 2, 1);
    auto* gun = carry (new GooGun());
    // The gun starts with 25 uses.
    ASSERT_EQ (gun->usesLeft, 25);
    auto& vat = *engine->level.monsters.getLast();
    auto turnsBefore = engine->player.turns;

    for (int shot = 0; shot < 25; ++shot)
        engine->zapItem (3, gun);

    // Each zap halves the vat's cost, from 4 down to 4 × 2^-25.
    EXPECT_FLOAT_EQ (vat.actionCost, std::ldexp (4.0f, -25));
    engine->restPlayer();
    EXPECT_FALSE (engine->gameOver);
    // The 25 zaps and the rest take one turn each.
    EXPECT_EQ (engine->player.turns, turnsBefore + 26);
}

TEST_F (TurnCycleTest, MonstersActInListOrder)
{
    setLevel (hall);
    addCreature ("Alpha", 5, 2.0f);
    addCreature ("Beta");
    engine->runMonsterTurns();
    // A creature takes all its actions for the pass before the next one acts; Alpha's cost of 2
    // gives it two.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "act Alpha", "act Alpha", "act Beta" }));
}

TEST_F (TurnCycleTest, DeadMonstersAreReportedAndRemovedAndTheRestStillAct)
{
    setLevel (hall);
    addCreature ("Alpha");
    addCreature ("Beta", 7)->health = 0;
    addCreature ("Gamma", 11)->health = -3;
    auto* delta = addCreature ("Delta");
    auto score = engine->player.score;

    engine->runMonsterTurns();

    // Creatures with zero or negative health are reported on their turn instead of acting.
    EXPECT_EQ (messages(), juce::StringArray ({ "The Beta was killed.", "The Gamma was killed." }));
    EXPECT_EQ (testCalls(), juce::StringArray ({ "act Alpha", "death Beta", "death Gamma", "act Delta" }));
    ASSERT_EQ (engine->level.monsters.size(), 2);
    EXPECT_EQ (engine->level.monsters[0]->name, "Alpha");
    // The dead are removed, and the survivors keep their order.
    EXPECT_EQ (engine->level.monsters[1], delta);
    EXPECT_EQ (total ("Monster Died"), 2);
    // Experience and score grow by the health each dead creature was created with, 7 and 11.
    EXPECT_EQ (engine->player.killExperience, 7 + 11);
    EXPECT_EQ (engine->player.score, score + 18);
}

TEST_F (TurnCycleTest, AMonsterKilledByAnotherInThePassIsReportedWhenItsTurnComes)
{
    setLevel (hall);
    auto* killer = addCreature ("Killer");
    auto* victim = addCreature ("Victim");
    // The victim dies during the killer's action, after the pass has begun.
    killer->onAct = [victim] (GameEngine&, TestMonster&) { victim->health = 0; };

    engine->runMonsterTurns();

    // The victim is reported and removed when its own turn comes, not at the moment it dies.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "act Killer", "death Victim" }));
    EXPECT_EQ (messages(), juce::StringArray ({ "The Victim was killed." }));
    EXPECT_EQ (engine->level.monsters.size(), 1);
}

TEST_F (TurnCycleTest, TheLastAndFirstMonstersCanDieToo)
{
    setLevel (hall);
    addCreature ("First")->health = 0;
    addCreature ("Middle");
    addCreature ("Last")->health = 0;

    engine->runMonsterTurns();
    // Only Middle acts and remains.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "death First", "act Middle", "death Last" }));
    EXPECT_EQ (engine->level.monsters.size(), 1);
}

TEST_F (TurnCycleTest, OnTheDeepestLevelNothingHappens)
{
    setLevel (hall);
    // On level 50 the pass does nothing: no actions, no removal of the dead, no game over and no
    // draws.
    engine->levelNumber = 50;
    auto* monster = addCreature ("Engine");
    addCreature ("Corpse")->health = 0;
    engine->player.health = 0;
    GameRandom::script ({ 0.99, 0.99 });

    engine->runMonsterTurns();

    EXPECT_EQ (monster->actions, 0);
    EXPECT_EQ (engine->level.monsters.size(), 2);
    EXPECT_FALSE (engine->gameOver);
    // Both queued draws are still there.
    EXPECT_EQ (GameRandom::scriptedLeft(), 2);
    EXPECT_EQ (messages().size(), 0);
}

TEST_F (TurnCycleTest, TheWanderersDeathEndsTheGameAndABonesDrawAboveOneHalfKeepsTheLevel)
{
    registries.item<TestItem>();
    setLevel (hall);
    carry (new TestItem());
    carry (new TestItem());
    engine->player.health = 0;

    // 0.6 is the bones draw and is above one half; the 0.99 after it is never drawn.
    GameRandom::script ({ 0.6, 0.99 });
    engine->runMonsterTurns();

    EXPECT_TRUE (engine->gameOver);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "no wandering monster is tried after a death";
    // The wanderer's things go onto the floor of the death cell, (12, 8).
    EXPECT_TRUE (engine->player.inventory.isEmpty());
    ASSERT_EQ (engine->level.items.size(), 2);

    for (auto* item : engine->level.items)
    {
        EXPECT_EQ (item->x, 12);
        EXPECT_EQ (item->y, 8);
    }

    // The kept level is saved as a bones file for level 1, not as an ordinary level file.
    auto bones = getUserFolder().getChildFile ("lev1.bon");
    ASSERT_TRUE (bones.existsAsFile());
    EXPECT_FALSE (getUserFolder().getChildFile ("lev1.lev").exists());

    // The level is kept unexplored, with the wanderer's things on the death cell.
    Level stored;
    // Reads the bones level back.
    LevelStore().loadLevel (1, stored);
    auto& memory = stored.memory;
    auto& level = stored.map;
    auto& items = stored.items;

    EXPECT_TRUE (std::all_of (memory.tiles.begin(), memory.tiles.end(), [] (int32_t t) { return t == Blank; }));
    EXPECT_EQ (memory.upstairsX, 3);
    EXPECT_EQ (memory.downstairsX, 20);
    // The stored map matches the level's, while its memory is blanked but keeps the staircases.
    EXPECT_EQ (drawMap (level), drawMap (engine->level.map));
    ASSERT_EQ (items.size(), 2);
    EXPECT_EQ (items[0]->x, 12);
    EXPECT_EQ (items[0]->y, 8);
}

TEST_F (TurnCycleTest, ABonesDrawOfOneHalfOrLessKeepsNothing)
{
    // A draw of exactly 0.5 keeps nothing, so the test is strictly above one half.
    for (auto draw : { 0.5, 0.0, 0.25 })
    {
        setLevel (hall);
        // Each run starts from a living game with a single item carried.
        engine->gameOver = false;
        engine->player.inventory.clear();
        carry (new TestItem());
        engine->player.health = -2;

        GameRandom::script ({ draw });
        engine->runMonsterTurns();

        EXPECT_TRUE (engine->gameOver);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
        EXPECT_FALSE (getUserFolder().getChildFile ("lev1.bon").exists()) << "draw " << draw;
        // Without bones, the item stays in the inventory and nothing is dropped.
        EXPECT_EQ (engine->player.inventory.size(), 1);
        EXPECT_TRUE (engine->level.items.isEmpty());
    }
}

TEST_F (TurnCycleTest, ABlowThatKillsTheWandererEndsTheGameInTheSamePass)
{
    // clang-format off
    setLevel ({ "#####",
                "#@o.#",
                "#####" });
    // clang-format on
    creature ('o').strikeDamage = 4;
    engine->player.health = 2;

    // The blow uses the scripted 3 and takes the health from 2 to -1; 0.4 is then the bones draw,
    // at most one half, so no bones file is made.
    GameRandom::script ({ 3, 0.4 });
    engine->runMonsterTurns();

    EXPECT_EQ (engine->player.health, -1);
    EXPECT_TRUE (engine->gameOver);
    // The game ends within the same pass, with every queued draw used.
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    EXPECT_FALSE (getUserFolder().getChildFile ("lev1.bon").exists());
}

//==============================================================================
// Wandering monsters.

namespace
{
// Fixture with only the Wanderer kind registered, standing on the hall.
class WanderingTest : public TurnCycleTest
{
protected:
    void SetUp() override
    {
        TurnCycleTest::SetUp();
        registries.monster<standIn::Wanderer>();
        setLevel (hall);
    }

    /** Draws for one spawn: the 2 % chance, then the registry's pick of its only kind. */
    static void scriptSpawn() { GameRandom::script ({ 0.99, 0, 0.5 }); }

    // Adds plain creatures until the level holds count of them.
    void fillWithMonsters (int count)
    {
        while (engine->level.monsters.size() < count)
            addCreature ("Crowd");
    }
};
} // namespace

TEST_F (WanderingTest, ArrivesQuietlyOnAnAllowedCell)
{
    scriptSpawn();
    GameRandom::script ({ 6, 2 }); // (7, 3)
    engine->runMonsterTurns();

    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Wandering Test Monster");
    EXPECT_EQ (engine->level.monsters[0]->x, 7);
    EXPECT_EQ (engine->level.monsters[0]->y, 3);
    EXPECT_EQ (total ("Monster Born"), 1);
    EXPECT_EQ (messages().size(), 0);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (WanderingTest, NeverLandsOnAStaircaseRowOrColumnOrNearTheWanderer)
{
    // Each rejected cell breaks one rule; (7, 3) keeps them all.
    scriptSpawn();
    // After the spawn draws, each cell takes two draws, each one less than the coordinate, and the
    // first cell that keeps every rule is taken.
    GameRandom::script ({
        // clang-format off
        4, 13,  // (5, 14): wall
        2, 13,  // (3, 14): the up staircase's column
        21, 1,  // (22, 2): the up staircase's row
        19, 4,  // (20, 5): the down staircase's column
        21, 12, // (22, 13): the down staircase's row
        9, 13,  // (10, 14): inside the wanderer's columns 8 to 16
        21, 5,  // (22, 6): inside the wanderer's rows 4 to 12
        7, 13,  // (8, 14): on the edge of the columns
        21, 3,  // (22, 4): on the edge of the rows
        6, 2,   // (7, 3)
    });
    // clang-format on
    engine->runMonsterTurns();

    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->x, 7);
    EXPECT_EQ (engine->level.monsters[0]->y, 3);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (WanderingTest, TheKeptDistanceIsTheSightRadiusButAtMostFour)
{
    const struct
    {
        // The kept distance d is the smaller of sight and 4. A cell is refused when its column is
        // within d of the wanderer's column 12, or its row within d of row 8, edges included.
        int sight;
        std::pair<int, int> rejected, accepted;
    } cases[] = {
        { 4, { 9, 3 }, { 7, 3 } },   // columns 8 to 16 are too close
        { 2, { 10, 14 }, { 9, 3 } }, // columns 10 to 14 and rows 6 to 10
        { 24, { 9, 3 }, { 7, 3 } },  // far sight keeps the distance at 4
        { 0, { 12, 3 }, { 13, 4 } }, // only the wanderer's own column and row
    };

    for (auto& c : cases)
    {
        engine->level.monsters.clear();
        engine->player.sightRadius = c.sight;
        scriptSpawn();
        // Coordinates are queued one less than the cell's.
        GameRandom::script ({ (double) c.rejected.first - 1, (double) c.rejected.second - 1,
                              (double) c.accepted.first - 1, (double) c.accepted.second - 1 });
        engine->runMonsterTurns();

        ASSERT_EQ (engine->level.monsters.size(), 1) << "sight " << c.sight;
        EXPECT_EQ (engine->level.monsters[0]->x, c.accepted.first) << "sight " << c.sight;
        EXPECT_EQ (engine->level.monsters[0]->y, c.accepted.second) << "sight " << c.sight;
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    }
}

// The chance succeeds only for a draw strictly above 0.98.
TEST_F (WanderingTest, ComesOnlyWhenTheDrawIsAbove98Hundredths)
{
    // The draws sit just either side of 0.98 (which a float cannot hold exactly).
    for (auto draw : { 0.0, 0.5, 0.9799999 })
    {
        GameRandom::script ({ draw, 0, 0.5, 6, 2 });
        engine->runMonsterTurns();
        EXPECT_TRUE (engine->level.monsters.isEmpty()) << draw;
        EXPECT_EQ (GameRandom::scriptedLeft(), 4) << "nothing is drawn after a failed chance";
        // Drops the four unused draws before the next case.
        GameRandom::clearScript();
    }

    // Just above 0.98 a monster comes, and every queued draw is used.
    GameRandom::script ({ 0.9800001, 0, 0.5, 6, 2 });
    engine->runMonsterTurns();
    EXPECT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (WanderingTest, NoneComesToAFullLevelTheVaultOrTheTutorial)
{
    const struct
    {
        const char* what;
        int monsters, level;
        bool tutorial;
    } cases[] = {
        { "20 monsters", 20, 1, false },
        { "25 monsters", 25, 1, false },
        { "level 49", 0, 49, false },
        { "tutorial", 0, 1, true },
    };

    for (auto& c : cases)
    {
        engine->level.monsters.clear();
        fillWithMonsters (c.monsters);
        engine->levelNumber = c.level;
        engine->tutorial = c.tutorial;

        scriptSpawn();
        GameRandom::script ({ 6, 2 });
        engine->runMonsterTurns();

        // With 20 or more creatures, on level 49 or in the tutorial, the pass skips wandering
        // monsters before drawing anything.
        EXPECT_EQ (engine->level.monsters.size(), c.monsters) << c.what;
        EXPECT_EQ (GameRandom::scriptedLeft(), 5) << c.what << ": not even the chance is drawn";
        GameRandom::clearScript();
    }
}

TEST_F (WanderingTest, NineteenMonstersStillLeaveRoomForOneMore)
{
    fillWithMonsters (19);
    scriptSpawn();
    GameRandom::script ({ 6, 2 });
    engine->runMonsterTurns();
    // The limit is 20, so with 19 creatures a twentieth still comes.
    EXPECT_EQ (engine->level.monsters.size(), 20);
    EXPECT_EQ (engine->level.monsters.getLast()->name, "Wandering Test Monster");
}

TEST_F (WanderingTest, IndustrialLevelsDrawTheChanceButGetNobody)
{
    engine->level.map.setType (Industrial);
    scriptSpawn();
    GameRandom::script ({ 6, 2 });
    engine->runMonsterTurns();
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    // Only the chance is drawn; the pick and the cell stay queued.
    EXPECT_EQ (GameRandom::scriptedLeft(), 4);
}

TEST_F (WanderingTest, CastlesSearchACellButGetNobody)
{
    engine->level.map.setType (Castle);
    // After the chance, (3, 14) is refused as the up staircase's column and (7, 3) is taken; 0.5
    // stays unused because no kind is picked.
    GameRandom::script ({ 0.99, 2, 13, 6, 2, 0.5 });
    engine->runMonsterTurns();
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    EXPECT_EQ (total ("Monster Born"), 0);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "the cell search ran to its first allowed cell";
}

TEST_F (WanderingTest, ThemedLevelsSendTheirOwnKinds)
{
    // The engine makes these kinds itself: the stand-ins of the same names are never asked for.
    registries.allStandIns();

    const struct
    {
        LevelType type;
        int k;
        const char* name;
        bool (*isKind) (const Monster*);
        bool drawsHostility; // the kind's own construction draws whether it is hostile
    } cases[] = {
        { Vector, 0, "Vector Buzz", isA<VectorBuzz>, true },
        { Vector, 1, "Vector Buzz", isA<VectorBuzz>, true },
        { Vector, 2, "Vector Boom", isA<VectorBoom>, false },
        { Nethack, 0, "Lichen", isA<NethackLichen>, true },
        { Nethack, 1, "Lichen", isA<NethackLichen>, true },
        { Nethack, 2, "Newt", isA<NethackNewt>, false },
        { Nethack, 3, "Floating Eye", isA<NethackFloatingEye>, true },
    };

    for (auto& c : cases)
    {
        engine->level.monsters.clear();
        engine->level.map.setType (c.type);
        // After the chance, the draw k picks among the level type's own kinds. On Vector levels 0
        // and 1 give Vector Buzz and 2 gives Vector Boom. On Nethack levels 0 and 1 give Lichen, 2
        // gives Newt and 3 gives Floating Eye.
        GameRandom::script ({ 0.99, (double) c.k });

        // Kinds that draw their hostility take one more draw before the cell.
        if (c.drawsHostility)
            GameRandom::script ({ 0.5 });

        GameRandom::script ({ 6, 2 });
        engine->runMonsterTurns();

        ASSERT_EQ (engine->level.monsters.size(), 1) << c.name;
        EXPECT_EQ (engine->level.monsters[0]->name, c.name);
        EXPECT_TRUE (c.isKind (engine->level.monsters[0])) << c.name;
        EXPECT_EQ (engine->level.monsters[0]->x, 7);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0) << c.name;
    }
}

TEST_F (WanderingTest, OrdinaryLevelsHonourTheKindsMinimumLevel)
{
    getMonsterConstructors() = MonsterRegistry();
    registries.monster<standIn::DeepDweller>().monster<standIn::Wanderer>();

    // The deep kind is picked first but refused on level 1; the second pick is taken.
    GameRandom::script ({ 0.99, 0, 0.5, 1, 0.5, 6, 2 });
    engine->runMonsterTurns();
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Wandering Test Monster");
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    engine->level.monsters.clear();
    engine->levelNumber = 5;
    // On level 5 the deep kind's first pick is accepted.
    GameRandom::script ({ 0.99, 0, 0.5, 6, 2 });
    engine->runMonsterTurns();
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Deep Test Monster");
}

TEST_F (WanderingTest, NoKindsMeansNoMonster)
{
    // Empties the monster registry.
    getMonsterConstructors() = MonsterRegistry();
    GameRandom::script ({ 0.99 });
    engine->runMonsterTurns();
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    // The chance is drawn, but with no kinds nobody is born.
    EXPECT_EQ (total ("Monster Born"), 0);
}

//==============================================================================
// Counters the engine listens to.

namespace
{
class CounterWishTest : public TurnCycleTest
{
protected:
    void SetUp() override
    {
        TurnCycleTest::SetUp();
        setLevel (hall);
    }

    // Adds to a counter in the shared manager, which tells the engine when one of its periods is
    // reached.
    static void count (const juce::String& name, int amount = 1) { CounterManager::getInstance().add (name, amount); }
};
} // namespace

TEST_F (CounterWishTest, EveryPeriodOfAListenedCounterMayWishForAThemedLevel)
{
    const struct
    {
        const char* counter;
        int period;
        double draw;
        // At each multiple of the period the engine draws once. A draw of 1 wishes for the
        // counter's level type, and a draw of 0 leaves nextLevelType at 0.
        int wish;
    } cases[] = {
        // clang-format off
        { "Examine", 2, 1, Vector },      { "Examine", 2, 0, 0 },       { "Broke Weapon", 2, 1, Castle },
        { "Broke Weapon", 2, 0, 0 },      { "Picked Up", 30, 1, Industrial }, { "Picked Up", 30, 0, 0 },
    };
    // clang-format on

    for (auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.counter) + " drawing " + juce::String (c.draw));
        engine->nextLevelType = 0;
        auto before = total (c.counter);
        // Cases on the same counter follow each other, so each starts on the multiple the one
        // before reached.
        ASSERT_EQ (before % c.period, 0);

        GameRandom::script ({ c.draw });

        // period - 1 additions stop one short of the next multiple.
        for (int i = 1; i < c.period; ++i)
            count (c.counter);

        EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "no draw before the period is reached";
        EXPECT_EQ (engine->nextLevelType, 0);

        // This addition reaches the multiple, and the single queued draw is used.
        count (c.counter);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
        EXPECT_EQ (engine->nextLevelType, c.wish);
    }
}

TEST_F (CounterWishTest, EscapingTheWebEighteenTimesAlwaysWishesForNethack)
{
    // The queued 0 would refuse a drawn wish, yet the eighteenth escape still wishes for Nethack
    // without drawing.
    GameRandom::script ({ 0 });

    for (int i = 1; i < 18; ++i)
        count ("Escaped the web");

    EXPECT_EQ (engine->nextLevelType, 0);
    count ("Escaped the web");
    EXPECT_EQ (engine->nextLevelType, Nethack);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "no draw for this wish";
}

TEST_F (CounterWishTest, ALaterWishReplacesAnEarlierOne)
{
    GameRandom::script ({ 1 });
    count ("Examine", 2);
    // Examine's draw of 1 wishes for Vector.
    EXPECT_EQ (engine->nextLevelType, Vector);

    for (int i = 0; i < 18; ++i)
        count ("Escaped the web");

    // Eighteen escapes replace that wish with Nethack.
    EXPECT_EQ (engine->nextLevelType, Nethack);
}

TEST_F (CounterWishTest, OtherCountersAreNotListenedTo)
{
    GameRandom::script ({ 1 });

    for (auto* name : { "Walked", "Killed Newt", "Examined", "examine" })
    {
        count (name);
        count (name);
        // Calling counterReached directly with a name the engine does not listen to is ignored as
        // well, without a draw.
        engine->counterReached (name, 1);
    }

    EXPECT_EQ (engine->nextLevelType, 0);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST_F (CounterWishTest, KillingTwoOctopusesMayBringAPsychedelicOne)
{
    // The engine makes the octopus itself: the stand-in of the same name is never asked for.
    registries.allStandIns();

    // The lucky draw; the octopus's gender (a draw above 0.5 makes it female); then the cells:
    // (3, 14) is on the staircase's column, (7, 2) on its row.
    GameRandom::script ({ 1, 0.75, 2, 13, 6, 1, 6, 2 });
    count ("Killed Octopus");
    // One kill is not a multiple of 2, so nothing is drawn.
    EXPECT_EQ (GameRandom::scriptedLeft(), 8);
    count ("Killed Octopus");

    // The arrival is counted under this name as well as under Monster Born.
    EXPECT_EQ (total ("Dreamt of colours and swirls"), 1);
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Psychedelic Octopus");
    EXPECT_TRUE (isA<PsychedelicOctopus> (engine->level.monsters[0]));
    // The 0.75 gender draw gives gender 0.
    EXPECT_EQ (engine->level.monsters[0]->gender, 0);
    EXPECT_EQ (engine->level.monsters[0]->x, 7);
    EXPECT_EQ (engine->level.monsters[0]->y, 3);
    // Unlike a wandering monster, the octopus is announced.
    EXPECT_EQ (messages(), juce::StringArray ({ "A Psychedelic Octopus has appeared!" }));
    EXPECT_EQ (total ("Monster Born"), 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (CounterWishTest, TheOctopusMayAlsoArriveNextToTheWanderer)
{
    registries.allStandIns();
    GameRandom::script ({ 1, 0.75, 12, 8 }); // the gender; (13, 9): the wanderer stands at (12, 8)
    count ("Killed Octopus", 2);
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->x, 13);
    // The octopus's cell only has to avoid the staircases' rows and columns, so (13, 9) is taken
    // even though it is next to the wanderer.
    EXPECT_EQ (engine->level.monsters[0]->y, 9);
}

TEST_F (CounterWishTest, AnUnluckyOctopusDrawBringsNothing)
{
    registries.allStandIns();
    GameRandom::script ({ 0, 6, 2 });
    count ("Killed Octopus", 2);
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    EXPECT_EQ (total ("Dreamt of colours and swirls"), 0);
    // Only the luck draw is used; the cell draws stay queued.
    EXPECT_EQ (GameRandom::scriptedLeft(), 2);
}

TEST_F (CounterWishTest, AGoneEngineIsNoLongerTold)
{
    // Destroying the engine stops its notifications, so neither counter's draw is taken.
    engine.reset();
    GameRandom::script ({ 1 });
    count ("Examine", 2);
    count ("Killed Octopus", 2);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}
