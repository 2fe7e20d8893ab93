/*
 * Checks how the engine moves the player between levels and what it builds or reloads on arrival.
 * Leaving a level stores it in the user folder as "lev<N>.lev", and coming back to that number
 * loads it. A level number with no file becomes an empty level, unless a "lev<N>.bon" bones file
 * is found. Levels 49 and 50, themed levels and the tutorial rooms are built by their own rules.
 * Most tests queue exact draws with GameRandom::script: the values are used in the order queued,
 * and scriptedLeft shows how many went unused. The ScenarioTest counters ("New Map", "Old Map",
 * "Monster Born", …) show which path ran.
 */
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"
#include "engine/MapMaker.h"
#include "entities/monsters/Elementals.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/NethackKinds.h"
#include "entities/monsters/Slimy.h"
#include "entities/monsters/VectorKinds.h"
#include "entities/scenery/Bush.h"
#include "records/UserFolder.h"
#include "support/Scenario.h"

#include <set>

namespace
{
// Every LevelTest starts from this hall. The later tests show its up staircase at (3, 2) and its
// down staircase at (20, 13).
const std::vector<std::string>& hall = hallWithStairs();

/** The names of the files in the game's folder, sorted. */
juce::StringArray storedFiles()
{
    // Collects the names of the files and folders directly in the user folder. The search is not
    // recursive.
    juce::StringArray names;

    for (auto& file : getUserFolder().findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        names.add (file.getFileName());

    // The names are sorted, case-sensitively, so that the comparison with the expected arrays does
    // not depend on the order the file system lists them in.
    names.sort (false);
    return names;
}

bool isBlank (const LevelMap& map)
{
    // A map counts as blank only if every one of its cells is Blank. Memories of newly made levels
    // and levels that were never stored are both expected to look like this.
    return std::all_of (map.tiles.begin(), map.tiles.end(), [] (int32_t t) { return t == Blank; });
}

class LevelTest : public ScenarioTest
{
protected:
    // The base SetUp has to run first, because it provides the engine that setLevel fills.
    void SetUp() override
    {
        ScenarioTest::SetUp();
        setLevel (hall);
    }

    // The memory map must carry the same staircases and type as the real map, or the player's
    // remembered view would show staircases in other places.
    void expectMemoryFollowsTheLevel()
    {
        EXPECT_EQ (engine->level.memory.upstairsX, engine->level.map.upstairsX);
        EXPECT_EQ (engine->level.memory.upstairsY, engine->level.map.upstairsY);
        EXPECT_EQ (engine->level.memory.downstairsX, engine->level.map.downstairsX);
        EXPECT_EQ (engine->level.memory.downstairsY, engine->level.map.downstairsY);
        EXPECT_EQ (engine->level.memory.type, engine->level.map.type);
    }

    // Moves the player directly, without spending a turn. The tests use it to stand on a staircase
    // before calling goDownstairs or goUpstairs.
    void standOn (int x, int y)
    {
        engine->player.x = x;
        engine->player.y = y;
    }

    Player& player() { return engine->player; }
};
} // namespace

//==============================================================================
TEST_F (LevelTest, GoingDownKeepsTheLevelAndMakesANewOne)
{
    // (20, 13) is the hall's down staircase.
    standOn (20, 13);
    auto turns = player().turns;
    auto score = player().score;

    // A later test shows that 0.7 is below the bones threshold and 0.71 above it, so 0.1 always
    // leads to a newly made level.
    GameRandom::script ({ 0.1 }); // no bones for level 2
    engine->goDownstairs();

    EXPECT_EQ (engine->levelNumber, 2);
    // Only the level that was left, level 1, is stored. Level 2 is written only when it is left in
    // turn.
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev1.lev" }));
    EXPECT_EQ (player().x, engine->level.map.upstairsX);
    EXPECT_EQ (player().y, engine->level.map.upstairsY);
    // A new level always puts the player on its up staircase, and that cell is Floor.
    EXPECT_EQ (engine->level.map.getTile (player().x, player().y), Floor);
    EXPECT_TRUE (isBlank (engine->level.memory));
    expectMemoryFollowsTheLevel();
    EXPECT_EQ (engine->level.map.type, Normal);
    EXPECT_EQ (player().turns, turns + 1);
    // Score rises by the new level number plus one for the turn: 2 + 1 = 3.
    EXPECT_EQ (player().score, score + 2 + 1) << "the level number, and one for the turn";
    EXPECT_EQ (total ("New Map"), 1);
    EXPECT_EQ (total ("Old Map"), 0);
    EXPECT_EQ (messages().size(), 0);
}

TEST_F (LevelTest, GoingUpComesBackToTheLevelAsItWasLeft)
{
    registries.item<standIn::Trinket>().monster<standIn::Wanderer>().scenery<standIn::Statue>();
    putOnFloor (new standIn::Trinket(), 4, 4);
    auto* guard = new standIn::Wanderer();
    guard->x = 6;
    guard->y = 7;
    guard->health = 2;
    guard->attackedByPlayer = true;
    engine->level.monsters.add (guard);
    putScenery (new standIn::Statue(), 9, 9)->extraText = "Ozymandias";
    // The memory is given its own contents, differing from the map, so that restoring the memory
    // is checked separately from restoring the map.
    engine->level.memory.fill (Blank);
    engine->level.memory.setTile (12, 8, Floor);
    auto levelPicture = drawMap (engine->level.map);
    auto memoryPicture = drawMap (engine->level.memory);

    standOn (20, 13);
    engine->goDownstairs();
    ASSERT_EQ (engine->levelNumber, 2);
    auto secondLevel = drawMap (engine->level.map);

    // Going up stores level 2 as lev2.lev and reloads lev1.lev, which restores the items,
    // monsters, scenery and memory that were saved with it.
    engine->goUpstairs();

    EXPECT_EQ (engine->levelNumber, 1);
    EXPECT_EQ (drawMap (engine->level.map), levelPicture);
    EXPECT_EQ (drawMap (engine->level.memory), memoryPicture);
    EXPECT_EQ (engine->level.map.upstairsX, 3);
    EXPECT_EQ (engine->level.map.upstairsY, 2);
    EXPECT_EQ (engine->level.map.downstairsX, 20);
    EXPECT_EQ (engine->level.map.downstairsY, 13);
    expectMemoryFollowsTheLevel();
    // Arriving from below puts the player on the down staircase of the reloaded level, not on its
    // up staircase.
    EXPECT_EQ (player().x, 20) << "back on the down staircase";
    EXPECT_EQ (player().y, 13);
    EXPECT_EQ (total ("Old Map"), 1);
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev1.lev", "lev2.lev" }));

    ASSERT_EQ (engine->level.items.size(), 1);
    EXPECT_EQ (engine->level.items[0]->name, "Common Test Item");
    EXPECT_EQ (engine->level.items[0]->x, 4);
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->x, 6);
    EXPECT_EQ (engine->level.monsters[0]->y, 7);
    EXPECT_EQ (engine->level.monsters[0]->health, 2);
    EXPECT_TRUE (engine->level.monsters[0]->attackedByPlayer);
    ASSERT_EQ (engine->level.scenery.size(), 1);
    EXPECT_EQ (engine->level.scenery[0]->extraText, "Ozymandias");

    // And down again: the second level is the one left before.
    auto oldMaps = total ("Old Map");
    engine->goDownstairs();
    EXPECT_EQ (engine->levelNumber, 2);
    EXPECT_EQ (drawMap (engine->level.map), secondLevel);
    EXPECT_EQ (total ("Old Map"), oldMaps + 1);
    EXPECT_EQ (total ("New Map"), 1);
    EXPECT_EQ (player().x, engine->level.map.upstairsX);
    EXPECT_EQ (player().y, engine->level.map.upstairsY);
}

TEST_F (LevelTest, LeavingLevelOneUpwardsTooEarlyCostsATurn)
{
    setLevel (hall, {});
    auto* rat = new TestMonster ("Rat");
    engine->level.monsters.add (rat);
    standOn (3, 2);
    auto turns = player().turns;
    // This draw is still unused at the end, which shows that the refused climb itself draws
    // nothing.
    GameRandom::script ({ 0.99 });

    // The wanderer stands on level 1's up staircase before the engine has been restarted, so the
    // climb is refused with a message. It still costs a turn, yet the rat is never given an
    // action.
    engine->goUpstairs();

    EXPECT_EQ (messages(), juce::StringArray ({ "Not until you've got the Earth spinning again, Sunshine..." }));
    EXPECT_EQ (player().turns, turns + 1);
    EXPECT_EQ (engine->levelNumber, 1);
    EXPECT_FALSE (engine->gameOver);
    EXPECT_EQ (player().x, 3);
    EXPECT_EQ (rat->actions, 0) << "only the wanderer's turn passes";
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
    // Nothing is stored, because the level is never left.
    EXPECT_TRUE (storedFiles().isEmpty());
    EXPECT_EQ (total ("Old Map"), 0);
}

TEST_F (LevelTest, LeavingLevelOneAfterRestartingTheEngineWinsTheGame)
{
    // Once the engine has been restarted, leaving level 1 upward ends the game. It takes no turn,
    // shows no message and writes no file.
    player().markEngineRestarted();
    auto turns = player().turns;
    engine->goUpstairs();
    EXPECT_TRUE (engine->gameOver);
    EXPECT_EQ (player().turns, turns);
    EXPECT_EQ (messages().size(), 0);
    EXPECT_TRUE (storedFiles().isEmpty());
}

TEST_F (LevelTest, JumpingDownKeepsTheFirstLevelUnderTheNumberAbove)
{
    auto picture = drawMap (engine->level.map);
    auto score = player().score;

    // A jump stores the current level under the number just above the target, 12 - 1 = 11, so that
    // going up from 12 comes back to it. Score rises by 12 plus 1 for the turn.
    engine->jumpDown (12);

    EXPECT_EQ (engine->levelNumber, 12);
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev11.lev" }));
    EXPECT_EQ (player().score, score + 12 + 1);
    EXPECT_EQ (total ("New Map"), 1);

    Level stored;
    // Reading the file back with LevelStore shows that the hall was stored under 11.
    LevelStore().loadLevel (11, stored);
    EXPECT_EQ (drawMap (stored.map), picture);
}

TEST_F (LevelTest, JumpingToLevelZeroNeverTouchesTheFolderAsAFile)
{
    // Jumping to 0 would store the first level as -1. That number is never stored, so no file is
    // written, yet the folder itself remains.
    engine->jumpDown (0);

    EXPECT_EQ (engine->levelNumber, 0);
    EXPECT_TRUE (storedFiles().isEmpty());
    EXPECT_TRUE (getUserFolder().isDirectory());
    EXPECT_EQ (total ("New Map"), 1);

    // Up from level 0 is level -1, which is never stored: an empty level, the wanderer at (1, 1).
    engine->goUpstairs();

    EXPECT_EQ (engine->levelNumber, -1);
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev0.lev" }));
    EXPECT_TRUE (getUserFolder().isDirectory());
    EXPECT_TRUE (isBlank (engine->level.map));
    EXPECT_EQ (player().x, 1);
    EXPECT_EQ (player().y, 1);
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    EXPECT_EQ (total ("Old Map"), 1);
}

TEST_F (LevelTest, GoingUpToALevelNeverStoredGivesAnEmptyLevel)
{
    // The jump keeps the first level as level 4; nothing was ever kept as level 3.
    engine->jumpDown (5);
    engine->goUpstairs();
    ASSERT_EQ (engine->levelNumber, 4);
    EXPECT_FALSE (isBlank (engine->level.map));
    engine->goUpstairs();

    EXPECT_EQ (engine->levelNumber, 3);
    EXPECT_TRUE (isBlank (engine->level.map));
    EXPECT_TRUE (isBlank (engine->level.memory));
    // The staircases of a never-stored level keep the LevelMap defaults of (1, 1), which is also
    // where the player is placed.
    EXPECT_EQ (engine->level.map.upstairsX, 1);
    EXPECT_EQ (engine->level.map.downstairsY, 1);
    EXPECT_EQ (player().x, 1);
    EXPECT_EQ (player().y, 1);
    EXPECT_TRUE (engine->level.items.isEmpty() && engine->level.monsters.isEmpty() && engine->level.scenery.isEmpty());
    EXPECT_EQ (storedFiles(), juce::StringArray ({ "lev4.lev", "lev5.lev" }));
}

//==============================================================================
TEST_F (LevelTest, TheVaultFillsItsFourRoomsWithTreasureInTurn)
{
    registries.allStandIns();

    // The treasure kinds are taken in the rotating order Gold, Silver, Diamond, Coal, starting
    // from the kind the draw picks. The cases fit a choice among the first three kinds only:
    // 0.9999 still starts at Diamond, never at Coal.
    const struct
    {
        double draw;
        std::vector<const char*> kinds;
    } cases[] = {
        { 0.0, { "Gold", "Silver", "Diamond", "Coal" } },
        { 0.34, { "Silver", "Diamond", "Coal", "Gold" } },
        { 0.67, { "Diamond", "Coal", "Gold", "Silver" } },
        { 0.9999, { "Diamond", "Coal", "Gold", "Silver" } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE ("draw " + std::to_string (c.draw));
        // Each case starts again from level 1 with fresh counters, because the previous jump
        // changed the level, the items and the totals.
        setLevel (hall);
        engine->levelNumber = 1;
        engine->level.items.clear();
        CounterManager::getInstance().reset();
        auto turns = player().turns;
        auto score = player().score;

        // The first draw goes to the bones check and the second picks the first treasure. The
        // scriptedLeft check below shows that the vault uses no further draws.
        GameRandom::script ({ 0.1, c.draw }); // no bones; the first treasure
        engine->jumpDown (49);

        ASSERT_EQ (engine->levelNumber, 49);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
        EXPECT_EQ (drawMap (engine->level.map), drawMap (*MapMaker().makeVaultMap()));
        EXPECT_TRUE (isBlank (engine->level.memory));
        expectMemoryFollowsTheLevel();
        EXPECT_EQ (player().x, 12);
        EXPECT_EQ (player().y, 7);
        EXPECT_EQ (player().turns, turns + 1);
        // Unlike a normal new level, arriving at 49 adds no level score, only the one point for
        // the turn.
        EXPECT_EQ (player().score, score + 1) << "no score for arriving";

        // The 96 items are 4 rooms of 24, each a block 6 wide and 4 deep. Item i of a room is at
        // (left + i % 6, top + i / 6). For example, room 2, item 13 is at (18 + 1, 1 + 2) = (19,
        // 3).
        ASSERT_EQ (engine->level.items.size(), 96);
        const int lefts[] = { 1, 1, 18, 18 }, tops[] = { 1, 11, 1, 11 };

        for (int room = 0; room < 4; ++room)
        {
            for (int i = 0; i < 24; ++i)
            {
                auto* item = engine->level.items[room * 24 + i];
                EXPECT_EQ (item->name, c.kinds[(size_t) room]);
                EXPECT_EQ (item->x, lefts[room] + i % 6);
                EXPECT_EQ (item->y, tops[room] + i / 6);
            }
        }

        ASSERT_EQ (engine->level.monsters.size(), 4);
        // There is one Rock Monster guard per room, in the same room order as the treasure.
        const int guardX[] = { 8, 8, 16, 16 }, guardY[] = { 4, 11, 4, 11 };

        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ (engine->level.monsters[i]->name, "Rock Monster");
            EXPECT_EQ (engine->level.monsters[i]->x, guardX[i]);
            EXPECT_EQ (engine->level.monsters[i]->y, guardY[i]);
        }

        // The vault is built without any "Item Born", "Monster Born" or "New Map" count, so its
        // contents come from a separate path from normal spawning.
        EXPECT_EQ (total ("Item Born") + total ("Monster Born") + total ("New Map"), 0);
        EXPECT_EQ (messages().size(), 0);
    }
}

TEST_F (LevelTest, TheEngineRoomHoldsOnlyThePlanetaryEngine)
{
    // The engine is made as itself, never asked of the registry, so its stand-in stays unused.
    registries.allStandIns().item<standIn::Trinket>().monster<standIn::Wanderer>();
    auto firstLevel = drawMap (engine->level.map);
    auto score = player().score;

    GameRandom::script ({ 0.1 });
    // The first level is stored as lev49, the number just above 50.
    engine->jumpDown (50);

    ASSERT_EQ (engine->levelNumber, 50);
    EXPECT_EQ (drawMap (engine->level.map), drawMap (*MapMaker().makeEngineRoom()));
    EXPECT_EQ (engine->level.map.upstairsX, 13);
    EXPECT_EQ (engine->level.map.upstairsY, 8);
    // The engine room has no down staircase (-1, -1), so no level lies below it.
    EXPECT_EQ (engine->level.map.downstairsX, -1);
    EXPECT_EQ (engine->level.map.downstairsY, -1);
    expectMemoryFollowsTheLevel();
    EXPECT_TRUE (isBlank (engine->level.memory));
    EXPECT_EQ (player().x, 13);
    EXPECT_EQ (player().y, 8);
    EXPECT_EQ (player().score, score + 1);
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Planetary Engine");
    EXPECT_TRUE (isA<PlanetaryEngine> (engine->level.monsters[0]));
    EXPECT_EQ (engine->level.monsters[0]->x, 12);
    EXPECT_EQ (engine->level.monsters[0]->y, 8);
    EXPECT_TRUE (engine->level.items.isEmpty());
    EXPECT_TRUE (engine->level.scenery.isEmpty());
    EXPECT_EQ (total ("New Map") + total ("Monster Born"), 0);

    // Nothing happens down here, however long the wanderer waits. The engine does nothing when it
    // acts, so that it is never given time to act shows in its saved time: any turn would add
    // to it.
    auto* planetaryEngine = engine->level.monsters[0];
    // Energy is sampled after every rest. A single turn given to the engine would leave a nonzero
    // value, so the flag stays false only if it never gets one.
    auto everGivenTime = false;

    for (int i = 0; i < 200; ++i)
    {
        engine->restPlayer();
        everGivenTime = everGivenTime || planetaryEngine->energy != 0.0f;
    }

    EXPECT_EQ (engine->level.monsters.size(), 1);
    EXPECT_FALSE (everGivenTime);

    // The first level was kept as level 49 and comes back from there.
    engine->goUpstairs();
    EXPECT_EQ (engine->levelNumber, 49);
    EXPECT_EQ (drawMap (engine->level.map), firstLevel);
    // Coming back up puts the player on the hall's down staircase at (20, 13).
    EXPECT_EQ (player().x, 20);
    EXPECT_EQ (player().y, 13);
}

//==============================================================================
TEST_F (LevelTest, ThemedLevelsAnnounceThemselvesAndHoldOnlyTheirOwnCreatures)
{
    // Items and scenery kinds are registered here, yet themed levels must still hold neither.
    registries.allStandIns().item<standIn::Trinket>().scenery<standIn::Statue>();

    const struct
    {
        int type;
        const char* message;
        const char* counter;
        std::set<juce::String> kinds;
    } cases[] = {
        { Vector,
          "You gain some insight into the nature of reality...",
          "Vectorised",
          { "Vector Buzz", "Vector Boom" } },
        { Nethack,
          "You enter what seems to be an older, more primitive world...",
          "Nethacked",
          { "Lichen", "Newt", "Floating Eye" } },
        { Castle, "You enter a spooky, haunted castle...", "Castled", { "Ghost" } },
        { Industrial,
          "You stumble across what looks like an old factory...",
          "Harkwell'd",
          { "Tank of some kind", "Pipes", "Vat" } },
    };

    for (auto& c : cases)
    {
        // Four seeds per theme vary the monster count and kinds, so the bounds and kind sets are
        // checked across several draws.
        for (int seed = 1; seed <= 4; ++seed)
        {
            SCOPED_TRACE (juce::String (c.counter) + " seed " + juce::String (seed));
            GameRandom::setSeed (seed);
            setLevel (hall);
            engine->levelNumber = 1;
            CounterManager::getInstance().reset();
            MessageLog::getInstance().clear();
            // The theme wish is used by the next newly built level and then reset to 0.
            engine->nextLevelType = c.type;

            engine->goDownstairs();

            EXPECT_EQ (engine->level.map.type, c.type);
            EXPECT_EQ (engine->level.memory.type, c.type);
            EXPECT_EQ (engine->nextLevelType, 0);
            EXPECT_EQ (messages(), juce::StringArray ({ c.message }));
            EXPECT_EQ (total (c.counter), 1);
            EXPECT_EQ (total ("New Map"), 1);
            EXPECT_TRUE (engine->level.items.isEmpty());
            EXPECT_TRUE (engine->level.scenery.isEmpty());
            // The count is 3 plus a draw of nextInt(8), so it ranges from 3 (draw 0) to 10 (draw
            // 7).
            EXPECT_GE (engine->level.monsters.size(), 3);
            EXPECT_LE (engine->level.monsters.size(), 10);
            // Every themed monster is counted as born, one for one.
            EXPECT_EQ (total ("Monster Born"), engine->level.monsters.size());

            for (auto* monster : engine->level.monsters)
                EXPECT_EQ (c.kinds.count (monster->name), 1u) << monster->name;
        }
    }
}

TEST_F (LevelTest, AnUnknownThemeIsIgnored)
{
    // 9 is none of the four themes. The level stays Normal with no announcement, but the wish is
    // still used up.
    engine->nextLevelType = 9;
    engine->goDownstairs();
    EXPECT_EQ (engine->level.map.type, Normal);
    EXPECT_EQ (engine->level.memory.type, Normal);
    EXPECT_EQ (messages().size(), 0);
    EXPECT_EQ (engine->nextLevelType, 0);
}

TEST_F (LevelTest, AThemeWishWaitsForTheNextNewLevel)
{
    engine->goDownstairs();
    engine->goUpstairs();
    ASSERT_EQ (engine->levelNumber, 1);

    engine->nextLevelType = Nethack;
    // A stored level comes back unchanged and leaves the wish waiting.
    engine->goDownstairs(); // level 2 is stored: it comes back as it was
    EXPECT_EQ (engine->level.map.type, Normal);
    EXPECT_EQ (engine->nextLevelType, Nethack);
    EXPECT_EQ (messages().size(), 0);

    engine->goDownstairs(); // level 3 is new
    EXPECT_EQ (engine->level.map.type, Nethack);
    EXPECT_EQ (engine->nextLevelType, 0);

    // The type is kept with the level.
    engine->goUpstairs();
    engine->goDownstairs();
    EXPECT_EQ (engine->levelNumber, 3);
    EXPECT_EQ (engine->level.map.type, Nethack);
    EXPECT_EQ (engine->level.memory.type, Nethack);
}

TEST_F (LevelTest, ThemedCreaturesFollowTheDraws)
{
    // The engine makes the themed kinds itself: the stand-ins of the same names are never asked for.
    registries.allStandIns();

    struct Draw
    {
        // The kind draw queued for one creature, or -1 when no draw is queued, as for the single
        // Castle kind.
        int k;
        const char* name;
        bool (*isKind) (const Monster*);
        bool drawsHostility; // the kind's own construction draws whether it is hostile
    };

    const struct
    {
        int type;
        std::vector<Draw> draws;
    } cases[] = {
        { Vector,
          { { 0, "Vector Buzz", isA<VectorBuzz>, true },
            { 1, "Vector Buzz", isA<VectorBuzz>, true },
            { 2, "Vector Boom", isA<VectorBoom>, false } } },
        { Nethack,
          { { 0, "Lichen", isA<NethackLichen>, true },
            { 1, "Lichen", isA<NethackLichen>, true },
            { 2, "Newt", isA<NethackNewt>, false },
            { 3, "Floating Eye", isA<NethackFloatingEye>, true } } },
        { Castle, { { -1, "Ghost", isA<CastleGhost>, false } } },
        { Industrial,
          { { 0, "Tank of some kind", isA<IndustrialTank>, false },
            { 1, "Pipes", isA<IndustrialPipes>, false },
            { 2, "Vat", isA<IndustrialVat>, false } } },
    };

    for (auto& c : cases)
    {
        // Each expected draw gets its own spawn of three creatures, so each kind is checked
        // separately.
        for (auto& [k, name, isKind, drawsHostility] : c.draws)
        {
            engine->level.monsters.clear();
            engine->nextLevelType = c.type;

            // Three creatures (the count draw 0 of nextInt(8)), each on (7, 3).
            GameRandom::script ({ 0 });

            for (int i = 0; i < 3; ++i)
            {
                // A cell draw of (6, 2) places the creature at (7, 3): each coordinate is the draw
                // plus one.
                GameRandom::script ({ 6, 2 });

                if (k >= 0)
                    GameRandom::script ({ (double) k });

                if (drawsHostility)
                    GameRandom::script ({ 0.5 });
            }

            engine->spawnMonsters();

            ASSERT_EQ (engine->level.monsters.size(), 3) << name;
            EXPECT_EQ (engine->level.monsters[0]->name, name);
            EXPECT_EQ (engine->level.monsters[2]->name, name);
            EXPECT_TRUE (isKind (engine->level.monsters[0])) << name;
            EXPECT_TRUE (isKind (engine->level.monsters[2])) << name;
            EXPECT_EQ (engine->level.monsters[0]->x, 7);
            EXPECT_EQ (engine->level.monsters[0]->y, 3);
            // Using up every queued draw, no more and no fewer, shows that each kind makes exactly
            // the draws listed.
            EXPECT_EQ (GameRandom::scriptedLeft(), 0) << name;
        }
    }
}

TEST_F (LevelTest, SpawnedCreaturesKeepOffTheStaircaseRowsAndColumnsButTheirCompanionsNeedNot)
{
    registries.monster<standIn::Pack>();

    // A count draw of 0 gives three leaders, as in the themed case above.
    GameRandom::script ({ 0 });                              // three leaders
    // Cells are the draws plus one. (3, 6) shares column 3 with the up staircase at (3, 2), (9, 2)
    // shares its row, (20, 6) shares column 20 with the down staircase at (20, 13), and (9, 13)
    // shares its row. So all four are redrawn, and the leader lands on (7, 3).
    GameRandom::script ({ 2, 5, 8, 1, 19, 5, 8, 12, 6, 2 }); // (3, 6) (9, 2) (20, 6) (9, 13): stairs' lines; (7, 3)
    // clang-format off
    GameRandom::script ({ 0, 0.5, 0, 2, 13 });               // a pack, 1 companion at (3, 14)
    GameRandom::script ({ 6, 2, 0, 0.5, 5 });                // again, 6 companions
    // clang-format on
    GameRandom::script ({ 2, 13, 2, 13, 2, 13, 2, 13, 4, 13, 2, 13, 2, 13 }); // (5, 14) is wall
    // The third leader's single companion lands on (20, 13), which is the down staircase itself.
    GameRandom::script ({ 6, 2, 0, 0.5, 0, 19, 12 }); // again, 1 companion on the down staircase

    engine->spawnMonsters();

    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    ASSERT_EQ (engine->level.monsters.size(), 3 + 1 + 6 + 1);
    EXPECT_EQ (total ("Monster Born"), 11);

    for (auto* monster : engine->level.monsters)
        EXPECT_EQ (monster->name, "Pack Test Monster");

    // Each leader is followed in the list by its own companions: leader, 1; leader, 6; leader, 1.
    const int expectedCells[][2] = { { 7, 3 },  { 3, 14 }, { 7, 3 },  { 3, 14 }, { 3, 14 }, { 3, 14 },
                                     { 3, 14 }, { 3, 14 }, { 3, 14 }, { 7, 3 },  { 20, 13 } };

    for (int i = 0; i < engine->level.monsters.size(); ++i)
    {
        EXPECT_EQ (engine->level.monsters[i]->x, expectedCells[i][0]) << "monster " << i;
        EXPECT_EQ (engine->level.monsters[i]->y, expectedCells[i][1]) << "monster " << i;
    }

    EXPECT_EQ (messages().size(), 0);
}

TEST_F (LevelTest, ItemsAreSpawnedOnFloorFromTheRegistry)
{
    registries.item<standIn::Trinket>();
    // clang-format off
    GameRandom::script ({ 1 });                       // four items
    // (5, 14) is a wall, so the cell is drawn again.
    GameRandom::script ({ 4, 13, 0, 0, 0, 0.5 });     // (5, 14) is wall; (1, 1)
    GameRandom::script ({ 22, 13, 0, 0.5 });          // (23, 14)
    // Items, unlike leaders, may lie on a staircase.
    GameRandom::script ({ 2, 1, 0, 0.5 });            // (3, 2): the up staircase is allowed
    GameRandom::script ({ 11, 7, 0, 0.5 });           // (12, 8): the wanderer's cell is allowed
    // clang-format on

    engine->spawnItems();

    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    ASSERT_EQ (engine->level.items.size(), 4);
    const int cells[][2] = { { 1, 1 }, { 23, 14 }, { 3, 2 }, { 12, 8 } };

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (engine->level.items[i]->name, "Common Test Item");
        EXPECT_EQ (engine->level.items[i]->x, cells[i][0]);
        EXPECT_EQ (engine->level.items[i]->y, cells[i][1]);
    }

    EXPECT_EQ (total ("Item Born"), 4);
}

TEST_F (LevelTest, SceneryComesOnlyOnceInThreeTimes)
{
    registries.scenery<standIn::Statue>();

    for (auto draw : { 0, 1 })
    {
        // A first draw of 0 or 1 gives no scenery. The second queued draw stays unused, which
        // shows that nothing else was drawn.
        GameRandom::script ({ (double) draw, 0 });
        engine->spawnScenery();
        EXPECT_TRUE (engine->level.scenery.isEmpty());
        EXPECT_EQ (GameRandom::scriptedLeft(), 1);
        // Drops the unused draw so that the next case starts from an empty queue.
        GameRandom::clearScript();
    }

    // The draw of 2 passes the one-in-three check, and a count draw of 3 gives four pieces, one
    // more than the draw.
    GameRandom::script ({ 2, 3 }); // yes; four pieces
    // Each piece takes a cell pair and then two more draws. The fourth piece first draws (5, 14),
    // a wall, then draws (3, 0) and lands on (4, 1).
    GameRandom::script ({ 0, 0, 0, 0.5, 1, 0, 0, 0.5, 2, 0, 0, 0.5, 4, 13, 3, 0, 0, 0.5 });
    engine->spawnScenery();

    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    ASSERT_EQ (engine->level.scenery.size(), 4);
    EXPECT_EQ (engine->level.scenery[3]->x, 4);
    EXPECT_EQ (engine->level.scenery[3]->y, 1);
    EXPECT_EQ (total ("Scenery Born"), 4);
}

TEST_F (LevelTest, NoKindsMeansNoStock)
{
    engine->spawnItems();
    engine->spawnMonsters();
    engine->spawnScenery();
    EXPECT_TRUE (engine->level.items.isEmpty() && engine->level.monsters.isEmpty() && engine->level.scenery.isEmpty());
    EXPECT_EQ (total ("Item Born") + total ("Monster Born") + total ("Scenery Born"), 0);
}

TEST_F (LevelTest, ALevelWithoutRoomGetsNothingAndTheSearchesGiveUp)
{
    registries.item<standIn::Trinket>().monster<standIn::Wanderer>().scenery<standIn::Statue>();
    // A single wall cell leaves no floor at all, so every cell search must give up rather than
    // loop forever.
    setLevel ({ "#" });

    engine->spawnItems();
    engine->spawnMonsters();
    // Scenery is allowed by this draw, so any empty result comes from its cell search giving up.
    GameRandom::script ({ 2 });
    engine->spawnScenery();

    EXPECT_TRUE (engine->level.items.isEmpty() && engine->level.monsters.isEmpty() && engine->level.scenery.isEmpty());
    EXPECT_EQ (total ("Item Born") + total ("Monster Born") + total ("Scenery Born"), 0);
}

TEST_F (LevelTest, KindsThatAreNeverDrawnGiveNothingAndTheDrawsGiveUp)
{
    // TestItem and TestScenery are never drawn, and the deep monster kind first appears at level
    // 5, so every kind lookup on level 1 fails.
    registries.item<TestItem>().monster<standIn::DeepDweller>().scenery<TestScenery>();

    engine->spawnItems();
    engine->spawnMonsters(); // level 1 is above the deep kind's minimum level
    GameRandom::script ({ 2 });
    engine->spawnScenery();

    EXPECT_TRUE (engine->level.items.isEmpty() && engine->level.monsters.isEmpty() && engine->level.scenery.isEmpty());
    // No monster kind is available at level 4, and one is at level 5, which places the deep kind's
    // minimum at level 5.
    EXPECT_EQ (randomMonsterFor (4), nullptr);
    EXPECT_NE (randomMonsterFor (5), nullptr);
}

TEST_F (LevelTest, TheArrivalCellBecomesTheUpStaircaseEvenOnTheDownStaircase)
{
    // The next level's map is the one drawn in the map maker's first known-draws test; its down
    // staircase is (20, 13), and the wanderer arrives there.
    GameRandom::script ({
        0.1, 0, 5, 1, 0, 0, 0, 5, 1, 0, 0, 0, 5, 1, 0, 0, 0, 5, 1, 0, 0,  0,  5, 1, 0,  0,  0,
        5,   1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1, 5, 1, 0, 0, 19, 12, 0, 0, 19, 12, // arrival: (1, 1) is wall;
                                                                                            // (20, 13)
    });

    engine->goDownstairs();

    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    EXPECT_EQ (player().x, 20);
    EXPECT_EQ (player().y, 13);
    // The arrival cell is made the up staircase even when it is the down staircase, so both
    // staircases end up on (20, 13).
    EXPECT_EQ (engine->level.map.upstairsX, 20);
    EXPECT_EQ (engine->level.map.upstairsY, 13);
    EXPECT_EQ (engine->level.map.downstairsX, 20);
    EXPECT_EQ (engine->level.map.downstairsY, 13);
    expectMemoryFollowsTheLevel();
}

//==============================================================================
TEST_F (LevelTest, BonesReplaceANewLevelWhenTheDrawIsAboveSevenTenths)
{
    registries.item<standIn::Trinket>();
    Level bones;
    auto& level = bones.map;
    level.fill (Floor);
    level.setUpstairs (5, 6);
    level.setDownstairs (7, 8);
    bones.items.add (new standIn::Trinket());
    // Bones::yes writes lev2.bon instead of a level file of the game.
    LevelStore().saveLevel (bones, 2, Bones::yes);

    GameRandom::script ({ 0.7 });
    engine->goDownstairs();
    // A draw of exactly 0.7 does not load the bones; the draw must be above it.
    EXPECT_EQ (total ("New Map"), 1) << "a draw of 0.7 is not enough";
    EXPECT_TRUE (getUserFolder().getChildFile ("lev2.bon").existsAsFile());

    // Back up and down again: level 2 is now a level file of this game.
    engine->goUpstairs();
    // Deleting the stored level 2 makes the next descent treat 2 as unvisited, so the bones check
    // runs again.
    getUserFolder().getChildFile ("lev2.lev").deleteFile();
    GameRandom::script ({ 0.71 });
    engine->goDownstairs();

    EXPECT_EQ (engine->levelNumber, 2);
    // Two old maps were loaded: level 1 on the way up and the bones on the way down.
    EXPECT_EQ (total ("Old Map"), 2);
    EXPECT_EQ (drawMap (engine->level.map), drawMap (level));
    EXPECT_EQ (player().x, 5);
    EXPECT_EQ (player().y, 6);
    ASSERT_EQ (engine->level.items.size(), 1);
    // Loading the bones deletes lev2.bon, so they cannot be met again.
    EXPECT_FALSE (getUserFolder().getChildFile ("lev2.bon").exists()) << "bones are met once";
}

TEST_F (LevelTest, BonesAreAlsoFoundOnTheWayUp)
{
    Level bones;
    auto& level = bones.map;
    level.fill (Wall);
    level.setTile (2, 2, Floor);
    level.setDownstairs (2, 2);
    LevelStore().saveLevel (bones, 6, Bones::yes);

    // Level 8 is reached by a jump, level 7 is the first level kept under that number, and above
    // it only the bones are stored.
    engine->jumpDown (8);
    engine->goUpstairs();
    ASSERT_EQ (engine->levelNumber, 7);
    engine->goUpstairs();

    EXPECT_EQ (engine->levelNumber, 6);
    EXPECT_EQ (drawMap (engine->level.map), drawMap (level));
    EXPECT_EQ (player().x, 2);
    EXPECT_EQ (player().y, 2);
    EXPECT_FALSE (getUserFolder().getChildFile ("lev6.bon").exists());
}

//==============================================================================
namespace
{
struct SignAt
{
    // The sign's cell.
    int x, y;
    const char* text;
};

// The signs in the order they are expected among room one's scenery, once the bush is left out.
const SignAt roomOneSigns[] = {
    { 10, 8, "That's right! To read signs, press ';' while standing on them." },
    { 10, 4, "You can pick up the Irn Bru to the right of this sign by pressing ','" },
    { 12, 2, "You can inspect the contents of your inventory by pressing 'i'" },
    { 16, 2, "To use the Irn Bru, press 'a' to apply, then 'f' to select it, then '.' to apply it to yourself." },
    { 20, 2, "Irn Bru is a very special drink; it will increase your max HP by 2..." },
    { 22, 4, "If you want to drop an item, press 'd', then select the item from your inventory." },
    { 22, 7, "You will frequently find items which are unidentified..." },
    { 22, 11, "You can use a magnifying glass to identify mysterious objects.  There are other ways too..." },
    { 22, 14, "To use a magnifying glass, press 'a', select it, then press 'i' and select the item to identify." },
    { 18, 14, "Dancing can have beneficial effects.  Press '<shift> d' to dance." },
    { 14, 14, "You will occasionally come across berry bushes.  Press ',' while standing on one to pick a berry." },
    { 10, 14, "To go downstairs, press '<shift> .' (i.e. '>')." },
};

const SignAt roomTwoSigns[] = {
    { 10, 8, "There's a Snail on this level..." },
    { 10, 4, "To kill it, you'll want a weapon.  Press 'w', and select your Spade." },
    { 12, 1, "To attack a monster, just walk into it." },
    { 2, 2, "To quit, go up the stairs by pressing '<shift> ,' (i.e. '<')." },
};

class TutorialTest : public LevelTest
{
protected:
    // Both tutorial rooms use the open room map, with the player at (12, 8). The rooms differ only
    // in their staircases, which are passed in as the four arguments.
    void expectOpenRoom (int upX, int upY, int downX, int downY)
    {
        EXPECT_EQ (drawMap (engine->level.map), drawMap (*MapMaker().makeOpenRoom()));
        EXPECT_EQ (engine->level.map.upstairsX, upX);
        EXPECT_EQ (engine->level.map.upstairsY, upY);
        EXPECT_EQ (engine->level.map.downstairsX, downX);
        EXPECT_EQ (engine->level.map.downstairsY, downY);
        expectMemoryFollowsTheLevel();
        EXPECT_TRUE (isBlank (engine->level.memory));
        EXPECT_EQ (player().x, 12);
        EXPECT_EQ (player().y, 8);
    }

    // The size n is taken from the array, and the scenery list may be any container with size()
    // and int indexing.
    template <size_t n, class Pieces>
    void expectSigns (const SignAt (&signs)[n], const Pieces& pieces)
    {
        ASSERT_EQ ((size_t) pieces.size(), n);

        for (size_t i = 0; i < n; ++i)
        {
            EXPECT_EQ (pieces[(int) i]->name, "Sign");
            EXPECT_EQ (pieces[(int) i]->extraText, signs[i].text);
            EXPECT_EQ (pieces[(int) i]->x, signs[i].x) << signs[i].text;
            EXPECT_EQ (pieces[(int) i]->y, signs[i].y) << signs[i].text;
        }
    }

    /** The signs among the level's scenery, in their order. */
    static juce::Array<Scenery*> signsAmong (const juce::OwnedArray<Scenery>& pieces)
    {
        juce::Array<Scenery*> signs;

        for (auto* piece : pieces)
            if (isA<Sign> (piece))
                signs.add (piece);

        return signs;
    }
};
} // namespace

TEST_F (TutorialTest, RoomOneTeachesWithSigns)
{
    // This item is gone after the tutorial starts, which shows that the tutorial builds its room
    // from nothing.
    putOnFloor (new TestItem(), 3, 3);
    auto turns = player().turns;

    engine->startTutorial();

    EXPECT_TRUE (engine->tutorial);
    EXPECT_EQ (engine->levelNumber, 1);
    // Room one has no up staircase, and its down staircase is at (9, 14).
    expectOpenRoom (-1, -1, 9, 14);
    EXPECT_EQ (player().turns, turns + 1);
    expectSigns (roomOneSigns, signsAmong (engine->level.scenery));

    // The bush is made as itself, so it stands among the signs even when no kinds exist.
    ASSERT_EQ (engine->level.scenery.size(), 13);
    // The bush is piece 10, placed between the dancing sign and the berry sign.
    EXPECT_TRUE (isA<Bush> (engine->level.scenery[10]));
    EXPECT_TRUE (engine->level.items.isEmpty()) << "no item kinds exist to lay out";
    EXPECT_TRUE (engine->level.monsters.isEmpty());
    EXPECT_TRUE (storedFiles().isEmpty());
    EXPECT_EQ (total ("New Map") + total ("Item Born") + total ("Scenery Born"), 0);
}

TEST_F (TutorialTest, RoomOneLaysOutItsItemsAndBushWhenTheKindsExist)
{
    registries.allStandIns();
    // Only calls made while the tutorial starts are recorded.
    testCalls().clear();

    engine->startTutorial();

    ASSERT_EQ (engine->level.items.size(), 3);
    const struct
    {
        const char* name;
        int x, y;
    } items[] = { { "Irn Bru", 11, 4 }, { "Lemonade", 23, 7 }, { "Magnifying Glass", 23, 11 } };

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (engine->level.items[i]->name, items[i].name);
        EXPECT_EQ (engine->level.items[i]->x, items[i].x);
        EXPECT_EQ (engine->level.items[i]->y, items[i].y);
    }

    EXPECT_EQ (testCalls(), juce::StringArray ({ "identify Irn Bru 1" })) << "only the Irn Bru is made known";

    // The bush stands between the dancing sign and the berry sign.
    ASSERT_EQ (engine->level.scenery.size(), 13);
    EXPECT_EQ (engine->level.scenery[10]->name, "Bush");
    EXPECT_TRUE (isA<Bush> (engine->level.scenery[10])) << "the game's bush, not the registry's stand-in";
    EXPECT_EQ (engine->level.scenery[10]->x, 13);
    EXPECT_EQ (engine->level.scenery[10]->y, 14);
    EXPECT_EQ (engine->level.scenery[9]->extraText, roomOneSigns[9].text);
    EXPECT_EQ (engine->level.scenery[11]->extraText, roomOneSigns[10].text);
    EXPECT_EQ (total ("Item Born") + total ("Scenery Born"), 0);
}

TEST_F (TutorialTest, GoingDownLeadsToRoomTwoWithoutStoringAnything)
{
    registries.allStandIns();
    engine->startTutorial();
    auto turns = player().turns;

    engine->goDownstairs();

    EXPECT_EQ (engine->levelNumber, 1);
    // Room two's up staircase is where the player stands, and it has no down staircase.
    expectOpenRoom (12, 8, -1, -1);
    expectSigns (roomTwoSigns, engine->level.scenery);
    EXPECT_TRUE (engine->level.items.isEmpty());
    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Snail");
    EXPECT_TRUE (isA<Snail> (engine->level.monsters[0])) << "the game's snail, not the registry's stand-in";
    EXPECT_EQ (engine->level.monsters[0]->x, 23);
    EXPECT_EQ (engine->level.monsters[0]->y, 8);
    EXPECT_EQ (player().turns, turns + 1);
    EXPECT_TRUE (storedFiles().isEmpty());
    EXPECT_EQ (total ("New Map") + total ("Old Map") + total ("Monster Born"), 0);

    // Going down again builds room two afresh; going up ends the tutorial.
    engine->goDownstairs();
    EXPECT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.scenery.size(), 4);

    // Going up from room two ends the game without storing anything.
    engine->goUpstairs();
    EXPECT_TRUE (engine->gameOver);
    EXPECT_TRUE (storedFiles().isEmpty());
}

TEST_F (TutorialTest, GoingUpInRoomOneEndsTheTutorial)
{
    engine->startTutorial();
    engine->goUpstairs();
    EXPECT_TRUE (engine->gameOver);
    EXPECT_EQ (messages().size(), 0);
}

TEST_F (TutorialTest, NoWanderingMonstersComeInTheTutorial)
{
    registries.monster<standIn::Wanderer>();
    engine->startTutorial();

    // 300 rests give wandering monsters many chances, yet none appear while the tutorial runs.
    for (int i = 0; i < 300; ++i)
        engine->restPlayer();

    EXPECT_TRUE (engine->level.monsters.isEmpty());
}
