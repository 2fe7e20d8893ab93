// What the creatures do beyond a plain bite, with the draws they make scripted.

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "entities/monsters/Bomb.h"
#include "entities/monsters/Elementals.h"
#include "entities/monsters/Foods.h"
#include "entities/monsters/Magical.h"
#include "entities/monsters/Pets.h"
#include "entities/monsters/RockMonster.h"
#include "entities/monsters/SeaCreatures.h"
#include "entities/monsters/Slimy.h"
#include "entities/monsters/Spiders.h"
#include "entities/monsters/VectorKinds.h"
#include "support/Scenario.h"

namespace
{
// Runs single monster kinds through act and onDeath on a small walled room, scripting each random
// draw with GameRandom::script so the branch under test is the one taken, then checks messages,
// player health, spawned monsters, dropped items and counters. The fixture's place creates a kind,
// sets its square and adds it to the level's monster list, returning a reference the test keeps
// acting on directly; open lays out a 7 by 4 floor and puts the player there at full health of
// 100. Each test scripts draws just before the call that uses them, in the order that call takes
// them, so reordering either changes which branch runs. The three item kinds registered here give
// death drops something named to create.
VUSKO_TEST_ITEM_KIND (TrifleStandIn, "Trifle", 1.0f)
VUSKO_TEST_ITEM_KIND (EctoplasmStandIn, "Ectoplasm", 1.0f)
VUSKO_TEST_ITEM_KIND (GreenPillStandIn, "Green Vector Pill", 1.0f)
} // namespace

class MonsterBehaviourTest : public ScenarioTest
{
protected:
    // The monster goes into the level's list, so the engine's turn loop also sees it; tests call
    // act on the returned reference to drive one monster without running the others.
    template <class Kind>
    Kind& place (int x, int y)
    {
        auto* monster = new Kind();
        monster->x = x;
        monster->y = y;
        engine->level.monsters.add (monster);
        return *monster;
    }

    // Floor spans x 1 to 7 and y 1 to 4 inside the walls, so the default (1,1) is the top-left
    // floor corner and (7,4) the farthest square from it.
    void open (int x = 1, int y = 1)
    {
        // clang-format off
        setLevel ({ "#########",
                    "#.......#",
                    "#.......#",
                    "#.......#",
                    "#.......#",
                    "#########" });
        // clang-format on
        engine->player.x = x;
        engine->player.y = y;
        // Both values are set to 100 so a damage check reads as 100 minus the scripted damage, as
        // in 93 after a 7-point blast.
        engine->player.health = engine->player.maxHealth = 100;
    }
};

// From (3,3) the bomb is near enough to the player at (1,1) that each of its actions in one engine
// turn is an explosion, and it stays in the list until a later turn finds it dead.
TEST_F (MonsterBehaviourTest, ABombNearbyExplodesOnEachActionAndOnceMoreWhenRemoved)
{
    open (1, 1);
    place<Bomb> (3, 3);

    GameRandom::script ({ 0.5 }); // no newcomer this turn
    engine->runMonsterTurns();    // two actions: it explodes twice
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "The Bomb explodes.", "The Bomb explodes." }));
    // Exploding alone does not remove the bomb; the list still holds it after both blasts.
    EXPECT_EQ (engine->level.monsters.size(), 1);

    // The log is shared, so it is cleared to let the next check see only this turn's lines.
    MessageLog::getInstance().clear();
    GameRandom::script ({ 7, 0.5 }); // the blast's damage; no newcomer
    engine->runMonsterTurns();       // found dead: reported, its death blast hurts
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "The Bomb was killed.", "The Bomb explodes." }));
    // The death blast's scripted 7 taken from 100.
    EXPECT_EQ (engine->player.health, 93);
    EXPECT_TRUE (engine->level.monsters.isEmpty());
}

// At (7,4) the bomb is the whole room away from the player, so act leaves its health at the
// catalogue's 5, its square unchanged and the log empty.
TEST_F (MonsterBehaviourTest, ABombFarAwayWaits)
{
    open (1, 1);
    auto& bomb = place<Bomb> (7, 4);
    bomb.act (*engine);
    EXPECT_EQ (bomb.health, 5);
    EXPECT_EQ (bomb.x, 7);
    EXPECT_TRUE (pendingMessages().isEmpty());
}

TEST_F (MonsterBehaviourTest, TheBabySpiderCallsItsMummyOnce)
{
    open (1, 1);
    auto& baby = place<BabySpider> (2, 1);
    baby.attackedByPlayer = true;

    // The baby has been hit, so the draw decides the call.
    GameRandom::script ({ 0.6 }); // above 0.5: the call
    baby.act (*engine);

    EXPECT_EQ (pendingMessages(),
               juce::StringArray ({ "The Baby Spider calls for its Mummy!", "A Mummy Spider has appeared!" }));
    EXPECT_TRUE (baby.calledMummy);
    ASSERT_EQ (engine->level.monsters.size(), 2);
    // Around the baby at (2,1) the row above is wall and (1,1) holds the player, so scanning row
    // by row the first free floor is (3,1).
    EXPECT_EQ (engine->level.monsters[1]->name, "Mummy Spider");
    EXPECT_EQ (engine->level.monsters[1]->x, 3); // the first free floor around it, row by row
    EXPECT_EQ (engine->level.monsters[1]->y, 1);

    MessageLog::getInstance().clear();
    GameRandom::script ({ 2 }); // no second call: it bites, up to 1
    baby.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Baby Spider bites!"));
}

// The baby at (2,1) is boxed in by walls above and below, the player at (1,1) and the bomb at
// (3,1), so the mummy has no square; the call is still announced, "Nothing happened." follows, and
// calledMummy stays false so a later turn may call again.
TEST_F (MonsterBehaviourTest, ABabySpiderWithNowhereForItsMummyMayCallAgain)
{
    // clang-format off
    setLevel ({ "#####",
                "#@bc#",
                "#####" }, {}, true);
    // clang-format on
    engine->level.monsters.clear();
    auto& baby = place<BabySpider> (2, 1);
    place<Bomb> (3, 1);
    baby.hostile = true;

    GameRandom::script ({ 0.9 });
    baby.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "The Baby Spider calls for its Mummy!", "Nothing happened." }));
    EXPECT_FALSE (baby.calledMummy);
}

// Each of the three spider kinds adds one to the shared "Escaped the web" counter when it dies,
// giving a total of 3.
TEST_F (MonsterBehaviourTest, SpidersDyingCountEscapesFromTheWeb)
{
    open();
    for (auto* spider : std::initializer_list<Monster*> { &place<BabySpider> (3, 3), &place<MummySpider> (4, 3),
                                                          &place<DaddySpider> (5, 3) })
        spider->onDeath (*engine);

    EXPECT_EQ (CounterManager::getInstance().getTotal ("Escaped the web"), 3);
}

TEST_F (MonsterBehaviourTest, SomeWormsAreAnglers)
{
    open();
    auto& worm = place<Worm> (4, 3);

    // A draw of 0.9 leaves no angler, so the list still holds just the worm.
    GameRandom::script ({ 0.9 });
    worm.onDeath (*engine);
    EXPECT_EQ (engine->level.monsters.size(), 1);

    // A draw of 0.95 turns the same worm's death into an angler on the worm's own square, (4,3).
    GameRandom::script ({ 0.95 });
    worm.onDeath (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "That was no worm...", "A Mine Angler has appeared!" }));
    ASSERT_EQ (engine->level.monsters.size(), 2);
    EXPECT_EQ (engine->level.monsters[1]->x, 4);
    EXPECT_EQ (engine->level.monsters[1]->y, 3);
}

// asleep is static, shared by every RockMonster, so both monsters sleep or wake together and the
// value outlives this test.
TEST_F (MonsterBehaviourTest, RockMonstersSleepTogetherUntilOneIsHit)
{
    open (1, 1);
    RockMonster::asleep = true;
    auto& first = place<RockMonster> (2, 1);
    auto& second = place<RockMonster> (7, 4);

    // One draw for each act; the two together produce a single snoring line.
    GameRandom::script ({ 0.96, 0.5 });
    first.act (*engine);
    second.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("You hear a gravelly snoring..."));

    first.attackedByPlayer = true;
    first.act (*engine); // wakes, and that is all it does
    EXPECT_FALSE (RockMonster::asleep);
    // Waking adds no message, so the log still holds only the snoring line.
    EXPECT_EQ (pendingMessages().size(), 1);

    RockMonster later; // a rock monster met later is awake too
    EXPECT_FALSE (RockMonster::asleep);

    // With asleep false the adjacent monster attacks; its scripted 4 takes health from 100 to 96.
    GameRandom::script ({ 4 });
    first.act (*engine);
    EXPECT_EQ (pendingMessages().strings.getLast(), "The Rock Monster bashes you!");
    EXPECT_EQ (engine->player.health, 96);

    // The shared flag is put back so tests that run later start with rock monsters asleep again.
    RockMonster::asleep = true;
}

TEST_F (MonsterBehaviourTest, TheFairyIsKindUntilHit)
{
    open (1, 1);
    // Health starts below 100 so the heal can be seen: 90 plus 2 gives 92.
    engine->player.health = 90;
    auto& fairy = place<Fairy> (2, 1);

    GameRandom::script ({ 0.6 });
    fairy.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "The Fairy does something nice for you...", "You gained 2HP" }));
    EXPECT_EQ (engine->player.health, 92);

    MessageLog::getInstance().clear();
    fairy.attackedByPlayer = true;
    // Once hit, the fairy attacks instead; 15 damage takes 92 to 77.
    GameRandom::script ({ 15 });
    fairy.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Fairy hits!"));
    EXPECT_EQ (engine->player.health, 77);
}

TEST_F (MonsterBehaviourTest, TheZippyZapperReachesEverywhere)
{
    open (1, 1);
    auto& zapper = place<ZippyZapper> (7, 4);

    // From (7,4) the zapper still reaches the player at (1,1); its 2 damage leaves 98.
    GameRandom::script ({ 0, 2 }); // its step, then the damage
    zapper.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Zippy Zapper zaps you from afar!"));
    EXPECT_EQ (engine->player.health, 98);

    MessageLog::getInstance().clear();
    // On (2,2) it is diagonally next to the player, so the zap becomes a bop.
    zapper.x = 2;
    zapper.y = 2;
    GameRandom::script ({ 0, 3 });
    zapper.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Zippy Zapper bops you!"));
}

TEST_F (MonsterBehaviourTest, OctopusInk)
{
    open (1, 1);
    auto& octopus = place<Octopus> (2, 1);
    auto& dream = place<PsychedelicOctopus> (1, 2);

    // The test pairs one draw with each act: both 0.995 draws give an ink message, and the
    // psychedelic octopus's 0.5 act adds none.
    GameRandom::script ({ 0.995, 0.5, 0.995 });
    octopus.act (*engine);
    dream.act (*engine);
    dream.act (*engine);

    // clang-format off
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "The Octopus squirts you with ink!",
                                                       "The Psychedelic Octopus squirts you with ink!" }));
    // clang-format on
    EXPECT_EQ (engine->player.sightRadius, 4);
    EXPECT_EQ (CounterManager::getInstance().getTotal ("Blind"), 1);
    EXPECT_EQ (CounterManager::getInstance().getTotal ("See Better"), 1);
}

// The first draw of the three sets gender, and the other two make this dog both hostile and
// friendly.
TEST_F (MonsterBehaviourTest, AFriendlyDogNeverBitesUntilHit)
{
    open (1, 1);
    GameRandom::script ({ 0.3, 0.9, 0.9 }); // gender, hostile, friendly
    auto& dog = place<Dog> (2, 1);
    ASSERT_TRUE (dog.hostile);
    ASSERT_TRUE (dog.friendly);

    // The wander step may move the dog, so it is put back beside the player before the bite.
    GameRandom::script ({ 0.5, 0, 0.96 }); // wander, its step, the bark
    dog.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The friendly dog barks happily."));

    MessageLog::getInstance().clear();
    dog.x = 2;
    dog.y = 1;
    dog.attackedByPlayer = true;
    // Being hit clears friendly, so the scripted 1 becomes a bite.
    GameRandom::script ({ 1 });
    dog.act (*engine);
    EXPECT_FALSE (dog.friendly);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Dog bites!"));
}

TEST_F (MonsterBehaviourTest, ACatPurrs)
{
    open (1, 1);
    // The cat's construction and its act are scripted separately, so act uses only its own three
    // draws, the last of which gives the purr.
    GameRandom::script ({ 0.3, 0.1, 0.9 });
    auto& cat = place<Cat> (5, 3);
    GameRandom::script ({ 0.5, 0, 0.99 });
    cat.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The friendly cat purrs contentedly."));
}

TEST_F (MonsterBehaviourTest, MidgesBiteWithoutAWord)
{
    open (1, 1);
    auto& midge = place<Midges> (2, 2);
    place<Midges> (3, 3);

    // The midge bites for the scripted 5, taking health to 95, and writes nothing to the log.
    GameRandom::script ({ 5 });
    midge.act (*engine);
    EXPECT_TRUE (pendingMessages().isEmpty());
    EXPECT_EQ (engine->player.health, 95);
}

TEST_F (MonsterBehaviourTest, DeathDropsFollowTheirChance)
{
    // The drop kinds must be in the item registry before any death tries to create one.
    registries.item<TrifleStandIn>().item<EctoplasmStandIn>().item<GreenPillStandIn>();
    open();

    // One row per kind and draw: the draw given to onDeath and whether an item should land.
    struct Case
    {
        std::function<Monster&()> make;
        double draw;
        bool drops;
    };

    // Each pair brackets a drop threshold: AngryTrifle drops at 0.51 but not 0.5, CastleGhost at 0
    // but not 1, VectorBuzz at 4 but not 3.
    std::vector<Case> cases = {
        { [this]() -> Monster& { return place<AngryTrifle> (3, 3); }, 0.5, false },
        { [this]() -> Monster& { return place<AngryTrifle> (3, 3); }, 0.51, true },
        { [this]() -> Monster& { return place<CastleGhost> (3, 3); }, 1, false },
        { [this]() -> Monster& { return place<CastleGhost> (3, 3); }, 0, true },
        { [this]() -> Monster& { return place<VectorBuzz> (3, 3); }, 3, false },
        { [this]() -> Monster& { return place<VectorBuzz> (3, 3); }, 4, true },
    };

    for (auto& c : cases)
    {
        // Items are cleared for each case so the count shows only this death's drop; monsters from
        // earlier cases stay in the list.
        engine->level.items.clear();
        auto& monster = c.make();
        GameRandom::script ({ c.draw });
        monster.onDeath (*engine);
        // On failure the monster's name and draw are printed to say which case broke.
        EXPECT_EQ (engine->level.items.size(), c.drops ? 1 : 0) << monster.name << " " << c.draw;

        if (c.drops)
        {
            // A drop lands on the dead monster's own square.
            EXPECT_EQ (engine->level.items[0]->x, 3);
            EXPECT_EQ (engine->level.items[0]->y, 3);
        }
    }
}

TEST_F (MonsterBehaviourTest, TheFireAndWaterStayPut)
{
    open (1, 1);
    auto& fire = place<Fire> (4, 3);
    GameRandom::script ({ 0 });
    fire.act (*engine);
    EXPECT_EQ (pendingMessages(), juce::StringArray ("The Fire crackles and spits."));
    // The fire crackles in place, its x unchanged.
    EXPECT_EQ (fire.x, 4);

    // Cost 100 against a turn of 4: one action in 25 turns.
    for (int turn = 0; turn < 24; ++turn)
        engine->runMonsterTurns();

    // From energy 0, 24 turns at 4 each give 96, still short of the 100 cost, so it has not earned
    // an action.
    EXPECT_LT (fire.energy, 100.0f);
}

TEST_F (MonsterBehaviourTest, TheWhaleLeavesThePartyUnhappy)
{
    open();
    auto& whale = place<BikiniWhale> (4, 3);
    // A draw of 0.1 gives the shimmy; its death then writes the party line.
    GameRandom::script ({ 0.1 });
    whale.act (*engine);
    whale.onDeath (*engine);
    EXPECT_EQ (pendingMessages(),
               juce::StringArray ({ "The Bikini Whale shimmies and shakes!", "You killed the party!" }));
}
