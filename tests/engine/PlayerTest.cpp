/*
 * Exercises the wanderer's rules: starting values, what ending a turn does to turns, score, levels
 * and sobriety, drunken staggering, damage and healing, name-driven modes, score limits, the
 * rucksack and wielded weapon, and the dances. GameRandom::script queues the values later draws
 * return, in order, and scriptedLeft() shows how many went unused, so each test pins down exactly
 * how many draws a call makes. Effects are read back through the global counter totals and the
 * message log's pending lines. The fixture clears the log and the rucksack before each test so
 * that only the test's own effects are seen.
 */
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Player.h"
#include "entities/monsters/SeaCreatures.h"
#include "support/Scenario.h"

#include <climits>
#include <set>

namespace
{
// Reads the singleton's running total for a counter; tests compare it against the number of times
// an action should have fired.
int total (const juce::String& counterName) { return CounterManager::getInstance().getTotal (counterName); }

/** A small walled room of floor. */
std::unique_ptr<LevelMap> openFloor()
{
    // clang-format off
    return mapFromPicture ({ "#########",
                             "#.......#",
                             "#.......#",
                             "#.......#",
                             "#.......#",
                             "#########" });
    // clang-format on
}

// Each test gets a freshly built wanderer whose rucksack starts empty, so sizes and indices
// counted in a test are its own.
class PlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rucksack of these tests is filled by hand: the packed one is emptied.
        player = std::make_unique<Player>();
        // The pickup tests fill the rucksack to exactly its limit of 12 with pebbles, which only
        // works from an empty start.
        player->inventory.clear();
        // With items unidentified, messages show the second name given to TestItem, e.g. "Mystery
        // Liquid" instead of "Potion".
        TestItem::identified = false;
        // Without this, lines logged while building the player would show up in the
        // pendingMessages comparisons.
        MessageLog::getInstance().clear();
    }

    // Declared before player, so it is destroyed after the player.
    ScopedRegistries registries;
    std::unique_ptr<Player> player;
};
} // namespace

// Covers every starting field in one place, so any change to a default shows up here first.
TEST_F (PlayerTest, StartsWithTheWanderersValues)
{
    EXPECT_EQ (player->x, 1);
    EXPECT_EQ (player->y, 1);
    EXPECT_EQ (player->health, 4);
    EXPECT_EQ (player->maxHealth, 4);
    EXPECT_EQ (player->name, "Bob");
    EXPECT_EQ (player->title, "the wanderer");
    EXPECT_EQ (player->sightRadius, 4);
    EXPECT_EQ (player->turns, 0);
    EXPECT_EQ (player->strength, 12);
    EXPECT_EQ (player->score, 0);
    EXPECT_EQ (player->drunkenness, 0);
    EXPECT_EQ (player->alcoholTolerance, 12);
    EXPECT_EQ (player->soberingDelay, 0);
    EXPECT_FLOAT_EQ (player->turnLength, 4.0f);
    EXPECT_EQ (player->wieldedIndex, -1);
    EXPECT_EQ (player->nextLevelAt, 100);
    EXPECT_EQ (player->killExperience, 0);
    EXPECT_FALSE (player->amazing);
    EXPECT_FALSE (player->engineRestarted);
}

// The scripted draws are consumed as gender first and magic drink second. (gender + 2) % 3 gives
// drinks 2, 0, 1, 2, so every drink is drawn at least once.
TEST (Player, DrawsItsGenderAndThenTheMagicDrinkEvenWhenNoKindExists)
{
    // No kind exists when each wanderer is made; packing registers the game's kinds first, so the
    // rucksack is full and the magic drink is the one drawn after the gender.
    const char* const magicDrinks[] = { "Brain Juice", "Irn Bru", "Magicberry" };

    for (int gender = 0; gender < 4; ++gender)
    {
        // Built inside the loop so that every wanderer is made with no kinds registered.
        ScopedRegistries noKinds;
        auto drink = (gender + 2) % 3;
        GameRandom::script ({ (double) gender, (double) drink });
        Player player;
        EXPECT_EQ (player.gender, gender);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0) << "the gender and the magic drink are drawn once each";
        // The magic drink is the fifth packed item, index 4, so at least five items must have been
        // packed.
        ASSERT_GE (player.inventory.size(), 5) << "the kinds are registered before the rucksack is packed";
        EXPECT_EQ (player.inventory[4]->name, magicDrinks[drink]);
        EXPECT_TRUE (player.inventory[4]->isIdentified()) << "the magic drink is known from the start";
    }
}

// Building an engine already completes one turn, which is worth one point, and puts the wanderer
// on the up staircase.
TEST (Player, AFreshGameHasHadOneTurnAndOnePoint)
{
    GameEngine engine;
    EXPECT_EQ (engine.player.turns, 1);
    EXPECT_EQ (engine.player.score, 1);
    EXPECT_EQ (engine.player.x, engine.level.map.upstairsX);
    EXPECT_EQ (engine.player.y, engine.level.map.upstairsY);
}

//==============================================================================
TEST_F (PlayerTest, EndingATurnCountsItAndScoresAPoint)
{
    // Each endTurn adds one turn and one point and logs nothing when no level is reached.
    player->endTurn();
    player->endTurn();
    EXPECT_EQ (player->turns, 2);
    EXPECT_EQ (player->score, 2);
    EXPECT_EQ (MessageLog::getInstance().pendingCount(), 0);
}

// A level comes when the turn count reaches nextLevelAt: 98 to 99 is short, and 99 to 100 meets
// 100. The score gets the turn's point plus the new strength: 51 + 1 + 13.
TEST_F (PlayerTest, FirstLevelUpComesAtOneHundredTurns)
{
    player->turns = 98;
    player->score = 50;

    player->endTurn();
    EXPECT_EQ (player->strength, 12) << "99 turns are not enough";
    EXPECT_EQ (player->score, 51);

    player->endTurn();
    EXPECT_EQ (player->turns, 100);
    EXPECT_EQ (player->strength, 13);
    // The four-health wanderer still gains 1 maximum health and 1 health.
    EXPECT_EQ (player->maxHealth, 5) << "4 / 8 rounds to 0, so the gain is 1";
    EXPECT_EQ (player->health, 5);
    EXPECT_EQ (player->score, 51 + 1 + 13);
    EXPECT_EQ (player->nextLevelAt, 200);
    // Each level multiplies turnLength by 0.999, so turns get slightly shorter.
    EXPECT_FLOAT_EQ (player->turnLength, 4.0f * 0.999f);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You look good.  Have you been working out?" }));
    EXPECT_EQ (total ("Level Up"), 1);
}

// turns plus killExperience is what is checked: 10 + 89 = 99, and the endTurn that brings turns to
// 11 makes it 100.
TEST_F (PlayerTest, KillExperienceCountsTowardsTheNextLevel)
{
    player->turns = 10;
    // gainExperience adds the same amount to both killExperience and score.
    player->gainExperience (89);
    EXPECT_EQ (player->killExperience, 89);
    EXPECT_EQ (player->score, 89);
    EXPECT_EQ (player->strength, 12) << "gaining experience alone does not level up";

    player->endTurn();
    EXPECT_EQ (player->strength, 13);
    EXPECT_EQ (player->nextLevelAt, 200);
}

// Each new threshold is the old one plus the old one times 1.001, with the fraction dropped. For
// example, 1600 + 1601.6 = 3201.6, which is stored as 3201.
TEST_F (PlayerTest, LevelThresholdsGrowByTheirOwnSizeTimesOnePointZeroZeroOne)
{
    const int expected[] = { 200, 400, 800, 1600, 3201, 6405, 12816 };

    for (auto next : expected)
    {
        // The -1 leaves room for the turn endTurn adds, so turns + 1 + killExperience lands
        // exactly on nextLevelAt.
        player->killExperience = player->nextLevelAt - player->turns - 1;
        player->endTurn();
        EXPECT_EQ (player->nextLevelAt, next);
    }

    EXPECT_EQ (player->strength, 12 + 7);
    EXPECT_EQ (total ("Level Up"), 7);
}

// 100000 experience clears many thresholds at once, yet each endTurn raises strength and moves
// nextLevelAt by only one step: 100 to 200, then to 400.
TEST_F (PlayerTest, AtMostOneLevelIsGainedPerTurn)
{
    player->killExperience = 100000;
    player->endTurn();
    EXPECT_EQ (player->strength, 13);
    player->endTurn();
    EXPECT_EQ (player->strength, 14);
    EXPECT_EQ (player->nextLevelAt, 400);
}

// The expected gains are 1 for 4, 7 and 8, 2 for 16 and 3 for 25, so the gain is an eighth with at
// least 1 given. Current health rises by the same amount, e.g. 10 to 12.
TEST_F (PlayerTest, HealthGainedAtALevelIsAnEighthOfTheMaximum)
{
    const struct
    {
        int maxHealth, health, expectedMax, expectedHealth;
    } cases[] = { { 4, 4, 5, 5 }, { 7, 2, 8, 3 }, { 8, 8, 9, 9 }, { 16, 10, 18, 12 }, { 25, 1, 28, 4 } };

    for (auto& c : cases)
    {
        // A new Player per case restarts nextLevelAt at 100, so turns = 99 makes the single
        // endTurn a level-up.
        Player p;
        p.maxHealth = c.maxHealth;
        p.health = c.health;
        p.turns = 99;
        p.endTurn();
        EXPECT_EQ (p.maxHealth, c.expectedMax) << "from " << c.maxHealth;
        EXPECT_EQ (p.health, c.expectedHealth) << "from " << c.maxHealth;
    }
}

//==============================================================================
TEST_F (PlayerTest, ASoberWandererStepsWhereItIsToldWithoutADraw)
{
    auto map = openFloor();
    // The unused 0.0 proves a sober move makes no draw at all.
    GameRandom::script ({ 0.0 });
    // moveTo ends the turn itself, which is why turns becomes 1.
    player->moveTo (3, 2, map.get());
    EXPECT_EQ (player->x, 3);
    EXPECT_EQ (player->y, 2);
    EXPECT_EQ (player->turns, 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

// Even at drunkenness 11, a null map skips the stagger check, and the scripted draw is left
// unused.
TEST_F (PlayerTest, ADrunkWandererPlacedWithoutAMapNeverStaggers)
{
    player->drunkenness = 11;
    GameRandom::script ({ 0.0 });
    player->moveTo (3, 2, nullptr);
    EXPECT_EQ (player->x, 3);
    EXPECT_EQ (player->y, 2);
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

// Two draws are made: the first is compared with drunkenness / alcoholTolerance (6 / 12 = 0.5),
// and the second picks among the floor neighbours of the starting cell. On this open floor all
// eight neighbours are floor, so the index maps straight onto the listed order.
TEST_F (PlayerTest, DrunkStaggeringPicksAFloorNeighbourOfTheOldCell)
{
    // Neighbours of (4, 2) in order: (3,1) (4,1) (5,1) (3,2) (5,2) (3,3) (4,3) (5,3).
    const struct
    {
        int index, x, y;
    } cases[] = { { 0, 3, 1 }, { 2, 5, 1 }, { 3, 3, 2 }, { 4, 5, 2 }, { 7, 5, 3 } };

    auto map = openFloor();

    for (auto& c : cases)
    {
        // Cleared per case so that each case's single stagger line is the only one pending.
        MessageLog::getInstance().clear();
        player->x = 4;
        player->y = 2;
        player->drunkenness = 6; // half of the tolerance: a draw below 0.5 staggers
        // The target (4, 3) is ignored whenever the wanderer staggers. Index 7, for example, lands
        // on (5, 3), not the target.
        GameRandom::script ({ 0.49, (double) c.index });
        player->moveTo (4, 3, map.get());
        EXPECT_EQ (player->x, c.x) << "neighbour " << c.index;
        EXPECT_EQ (player->y, c.y) << "neighbour " << c.index;
        EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You stagger forward..." }));
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    }
}

// A draw of exactly 0.5 is not below the 0.5 share, so the move goes straight and the neighbour
// draw is never made.
TEST_F (PlayerTest, ADrawAtOrAboveTheDrunkenShareStepsStraight)
{
    auto map = openFloor();
    player->x = 4;
    player->y = 2;
    player->drunkenness = 6;
    GameRandom::script ({ 0.5 });
    player->moveTo (4, 3, map.get());
    EXPECT_EQ (player->x, 4);
    EXPECT_EQ (player->y, 3);
    EXPECT_EQ (pendingMessages().size(), 0);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (PlayerTest, StaggeringOnlyConsidersFloorInTheGivenMap)
{
    // clang-format off
    auto map = mapFromPicture ({ "#####",
                                 "# ###",
                                 "##..#",
                                 "#.###" });
    // clang-format on
    player->x = 2;
    player->y = 2;
    // 11 / 12 of the draws stagger here, so 0.0 staggers. The second draw, 1, then picks the
    // second floor neighbour in reading order, which is (1, 3).
    player->drunkenness = 11;

    // Floor neighbours of (2, 2): (3, 2) and (1, 3); the blank (1, 1) does not count.
    GameRandom::script ({ 0.0, 1 });
    player->moveTo (3, 2, map.get());
    EXPECT_EQ (player->x, 1);
    EXPECT_EQ (player->y, 3);
}

// Every neighbour of (1, 1) is wall. The stagger leaves the wanderer in place instead of reaching
// (1, 2), and the turn is still counted.
TEST_F (PlayerTest, StaggeringWithNowhereToGoStaysPutAndStillEndsTheTurn)
{
    // clang-format off
    auto map = mapFromPicture ({ "###",
                                 "#.#",
                                 "###" });
    // clang-format on
    player->x = 1;
    player->y = 1;
    player->drunkenness = 11;
    GameRandom::script ({ 0.0 });
    player->moveTo (1, 2, map.get());
    EXPECT_EQ (player->x, 1);
    EXPECT_EQ (player->y, 1);
    EXPECT_EQ (player->turns, 1);
}

// Drinking sets a 12-turn delay. Each endTurn counts the delay down first, and only once it is at
// 0 does drunkenness fall by 1 per turn, stopping at 0.
TEST_F (PlayerTest, AfterADrinkDrunkennessWaitsTwelveTurnsThenFallsByOne)
{
    player->drinkAlcohol (3);
    EXPECT_EQ (player->drunkenness, 3);
    EXPECT_EQ (player->soberingDelay, 12);
    // The Alcoholic counter grows by the amount drunk, not by the number of drinks.
    EXPECT_EQ (total ("Alcoholic"), 3);

    for (int i = 0; i < 12; ++i)
        player->endTurn();

    EXPECT_EQ (player->drunkenness, 3);
    EXPECT_EQ (player->soberingDelay, 0);

    player->endTurn();
    EXPECT_EQ (player->drunkenness, 2);
    player->endTurn();
    player->endTurn();
    player->endTurn();
    EXPECT_EQ (player->drunkenness, 0);
    player->endTurn();
    EXPECT_EQ (player->drunkenness, 0);
}

// A drink reaching the tolerance of 12 sets health to 0 and leaves no sobering delay. The amazing
// mode that "Zed" turns on does not prevent it.
TEST_F (PlayerTest, DrinkingTwelveAtOnceKillsEvenAnAmazingWanderer)
{
    player->setName ("Zed");
    player->drinkAlcohol (12);
    EXPECT_EQ (player->health, 0);
    EXPECT_EQ (player->soberingDelay, 0);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You drank yourself to death..." }));
    EXPECT_EQ (total ("Alcoholic"), 12);
}

// Drinks accumulate: 6 + 5 = 11 is survived, and the next 1 reaches 12 and kills.
TEST_F (PlayerTest, DrinksAddUpToTheTolerance)
{
    player->drinkAlcohol (6);
    EXPECT_EQ (player->health, 4);
    player->drinkAlcohol (5);
    EXPECT_EQ (player->health, 4);
    player->drinkAlcohol (1);
    EXPECT_EQ (player->health, 0);
    EXPECT_EQ (total ("Alcoholic"), 12);
}

//==============================================================================
TEST_F (PlayerTest, HurtTakesTheDrawnDamageAndCountsItAsOuch)
{
    // hurt draws the damage, here 3 out of a possible 8, so 4 becomes 1. Both the Ouch counter and
    // the log's lost health add up across calls: 3, then 3 + 5 = 8.
    GameRandom::script ({ 3 });
    player->hurt (8);
    EXPECT_EQ (player->health, 1);
    EXPECT_EQ (total ("Ouch"), 3);
    EXPECT_EQ (MessageLog::getInstance().getLostHealth(), 3);

    GameRandom::script ({ 5 });
    player->hurt (8);
    EXPECT_EQ (player->health, -4) << "an ordinary wanderer can fall below 0";
    EXPECT_EQ (total ("Ouch"), 8);
    EXPECT_EQ (MessageLog::getInstance().getLostHealth(), 8);
    EXPECT_EQ (total ("Amazingness"), 0);
}

// Unscripted, 300 tries with n = 2 must produce every damage from 0 to 2 inclusive and nothing
// else.
TEST_F (PlayerTest, HurtDoesZeroToNDamage)
{
    std::set<int> seen;

    for (int i = 0; i < 300; ++i)
    {
        player->health = 100;
        player->hurt (2);
        seen.insert (100 - player->health);
    }

    EXPECT_EQ (seen, (std::set<int> { 0, 1, 2 }));
}

// For an amazing wanderer, damage that would take health to 0 or below leaves it at 1 and adds one
// to Amazingness. For example, 3 - 3 is held at 1, while 3 - 2 = 1 needs no help. Ouch still
// counts the full drawn damage.
TEST_F (PlayerTest, AnAmazingWandererNeverDropsBelowOneHealth)
{
    const struct
    {
        int health, damage, expectedHealth, amazingness;
    } cases[] = { { 3, 8, 1, 1 }, { 3, 3, 1, 1 }, { 3, 2, 1, 0 }, { 3, 0, 3, 0 }, { 1, 1, 1, 1 } };

    player->setName ("Zed");

    for (auto& c : cases)
    {
        // Reset per case so that each Amazingness and Ouch total covers that one hurt only.
        CounterManager::getInstance().reset();
        player->health = c.health;
        GameRandom::script ({ (double) c.damage });
        player->hurt (8);
        EXPECT_EQ (player->health, c.expectedHealth) << c.health << " - " << c.damage;
        EXPECT_EQ (total ("Amazingness"), c.amazingness) << c.health << " - " << c.damage;
        EXPECT_EQ (total ("Ouch"), c.damage);
    }
}

// heal adds up to the maximum and reports the amount actually gained, so 2 + 5 reports 2HP. At the
// maximum it says "Nothing happens." and counts Maxed Out instead of Get Healthy.
TEST_F (PlayerTest, HealingStopsAtTheMaximum)
{
    player->health = 1;
    player->heal (3);
    EXPECT_EQ (player->health, 4);
    EXPECT_EQ (total ("Get Healthy"), 1);

    player->health = 2;
    player->heal (5);
    EXPECT_EQ (player->health, 4);

    player->heal (5);
    EXPECT_EQ (player->health, 4);
    EXPECT_EQ (total ("Maxed Out"), 1);
    EXPECT_EQ (total ("Get Healthy"), 2);

    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You gained 3HP", "You gained 2HP", "Nothing happens." }));
}

// getExtraHealthy(2) raises maximum health, health, strength and score by 2 each, and scales
// turnLength by 1 - 0.001 × 2. It also counts Get Healthy along the way.
TEST_F (PlayerTest, GettingExtraHealthyRaisesMaximumStrengthScoreAndSpeed)
{
    player->getExtraHealthy (2);
    EXPECT_EQ (player->maxHealth, 6);
    EXPECT_EQ (player->health, 6);
    EXPECT_EQ (player->strength, 14);
    EXPECT_EQ (player->score, 2);
    EXPECT_FLOAT_EQ (player->turnLength, 4.0f * (1.0f - 0.002f));
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You gained 2HP" }));
    EXPECT_EQ (total ("Get Extra Healthy"), 1);
    EXPECT_EQ (total ("Get Healthy"), 1);
}

// seeBetter adds to both sight and score. goBlind subtracts but stops at 0, e.g. 4 - 10 becomes 0,
// and every call counts Blind.
TEST_F (PlayerTest, SightGrowsAndShrinksButNeverBelowZero)
{
    player->seeBetter (2);
    EXPECT_EQ (player->sightRadius, 6);
    EXPECT_EQ (player->score, 2);
    EXPECT_EQ (total ("See Better"), 1);

    const struct
    {
        int from, by, expected;
    } cases[] = { { 4, 10, 0 }, { 4, 3, 1 }, { 4, 4, 0 }, { 24, 1, 23 } };

    for (auto& c : cases)
    {
        player->sightRadius = c.from;
        player->goBlind (c.by);
        EXPECT_EQ (player->sightRadius, c.expected) << c.from << " - " << c.by;
    }

    EXPECT_EQ (total ("Blind"), 4);
}

// The fragments are case-sensitive and may appear anywhere in the name. "Zed" switches on amazing
// with the title " the amazing", leading space included, and "Moth-wing" sets sight 24. Both can
// apply together.
TEST_F (PlayerTest, NameFragmentsSwitchOnHiddenModes)
{
    const struct
    {
        const char* name;
        bool amazing;
        const char* title;
        int sight;
    } cases[] = {
        { "Zed", true, " the amazing", 4 },        { "Mr Zedd", true, " the amazing", 4 },
        { "zed", false, "the wanderer", 4 },       { "Moth-wing", false, "the wanderer", 24 },
        { "moth-wing", false, "the wanderer", 4 }, { "Zed Moth-wing", true, " the amazing", 24 },
        { "Bob", false, "the wanderer", 4 },
    };

    for (auto& c : cases)
    {
        // A new Player per case, so one case's name modes cannot carry into the next.
        Player p;
        p.setName (c.name);
        EXPECT_EQ (p.name, c.name);
        EXPECT_EQ (p.amazing, c.amazing) << c.name;
        EXPECT_EQ (p.title, c.title) << c.name;
        EXPECT_EQ (p.sightRadius, c.sight) << c.name;
    }
}

// addScore keeps the old score and counts MAXINT whenever the result would not be positive.
// INT_MAX - 1 + 1 is accepted, one more is refused, and endTurn's point goes the same way.
TEST_F (PlayerTest, AScoreThatWouldNotStayPositiveIsLeftAndCountsMaxint)
{
    player->score = INT_MAX - 1;
    player->addScore (1);
    EXPECT_EQ (player->score, INT_MAX);
    EXPECT_EQ (total ("MAXINT"), 0);

    player->addScore (1);
    EXPECT_EQ (player->score, INT_MAX);
    EXPECT_EQ (total ("MAXINT"), 1);

    player->endTurn();
    EXPECT_EQ (player->score, INT_MAX);
    EXPECT_EQ (total ("MAXINT"), 2);

    player->score = 0;
    // 0 + 0 is refused too, because the result must be above 0, not merely at or above it.
    player->addScore (0);
    EXPECT_EQ (player->score, 0);
    EXPECT_EQ (total ("MAXINT"), 3) << "0 is not positive";

    player->score = 3;
    // 3 - 5 would be negative and is refused, while 3 - 2 = 1 is accepted.
    player->addScore (-5);
    EXPECT_EQ (player->score, 3);
    EXPECT_EQ (total ("MAXINT"), 4);

    player->addScore (-2);
    EXPECT_EQ (player->score, 1);
}

// markEngineRestarted sets the flag and counts Yatta! once.
TEST_F (PlayerTest, RestartingTheEngineIsRemembered)
{
    player->markEngineRestarted();
    EXPECT_TRUE (player->engineRestarted);
    EXPECT_EQ (total ("Yatta!"), 1);
}

//==============================================================================
TEST_F (PlayerTest, PickingUpWithOneFreePlaceTakesOnlyTheFirstItem)
{
    // Eleven pebbles leave exactly one free place of the twelve.
    for (int i = 0; i < 11; ++i)
        player->inventory.add (new TestItem ("Pebble"));

    auto* first = new TestItem ("Potion", "Mystery Liquid");
    auto* second = new TestItem ("Rope");
    auto* third = new TestItem ("Lamp");
    juce::Array<Item*> items { first, second, third };

    // pickUpItems moves items in list order until the rucksack is full and removes the taken ones
    // from the caller's list. Whatever stays in the list remains the caller's to delete.
    player->pickUpItems (items);

    EXPECT_EQ (player->inventory.size(), 12);
    EXPECT_EQ (player->inventory.getLast(), first);
    EXPECT_EQ (items, (juce::Array<Item*> { second, third }));
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "Picked up; Mystery Liquid" }));
    EXPECT_EQ (player->turns, 1);
    // A successful pickup ends the turn, and gives one extra point besides the turn's.
    EXPECT_EQ (player->score, 2) << "one for picking up, one for the turn";

    for (auto* left : items)
        delete left;
}

// Identified, the real names are shown, joined with ", " after "Picked up; ".
TEST_F (PlayerTest, PickedUpNamesAreJoinedWithCommas)
{
    TestItem::identified = true;
    juce::Array<Item*> items { new TestItem ("Potion"), new TestItem ("Rope"), new TestItem ("Lamp") };
    player->pickUpItems (items);
    EXPECT_TRUE (items.isEmpty());
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "Picked up; Potion, Rope, Lamp" }));
}

// Ten pebbles leave room for two items. The message names only the items taken, and the lamp stays
// in the list.
TEST_F (PlayerTest, ThePickedUpListEndsWithTheItemThatFillsTheRucksack)
{
    for (int i = 0; i < 10; ++i)
        player->inventory.add (new TestItem ("Pebble"));

    TestItem::identified = true;
    auto* lamp = new TestItem ("Lamp");
    juce::Array<Item*> items { new TestItem ("Potion"), new TestItem ("Rope"), lamp };
    player->pickUpItems (items);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "Picked up; Potion, Rope" }));
    EXPECT_EQ (items, (juce::Array<Item*> { lamp }));
    delete lamp;
}

// When nothing fits, nothing moves, a refusal line is logged and no turn passes, so turns and
// score stay 0.
TEST_F (PlayerTest, AFullRucksackTakesNothingAndTheTurnGoesOn)
{
    for (int i = 0; i < 12; ++i)
        player->inventory.add (new TestItem ("Pebble"));

    auto* potion = new TestItem ("Potion");
    juce::Array<Item*> items { potion };
    player->pickUpItems (items);

    EXPECT_EQ (player->inventory.size(), 12);
    EXPECT_EQ (items, (juce::Array<Item*> { potion }));
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You're not strong enough to carry any more stuff." }));
    EXPECT_EQ (player->turns, 0);
    EXPECT_EQ (player->score, 0);
    delete potion;
}

// wieldedIndex is an index into the rucksack. Removing an item before the weapon moves it down (2
// to 1). Removing the weapon itself sets it to -1. Removing an item that is not carried changes
// nothing.
TEST_F (PlayerTest, RemovingAnItemKeepsTheSameWeaponWielded)
{
    auto* first = player->inventory.add (new TestItem ("First"));
    auto* second = player->inventory.add (new TestItem ("Second"));
    auto* third = player->inventory.add (new TestItem ("Third"));

    player->wield (third);
    EXPECT_EQ (player->wieldedIndex, 2);

    player->removeItem (first);
    EXPECT_EQ (player->wieldedIndex, 1);
    EXPECT_EQ (player->getWielded(), third);
    EXPECT_FALSE (player->carries (first));
    // removeItem only takes the item out; the caller deletes it afterwards.
    EXPECT_EQ (first->name, "First") << "taken out, not deleted";
    delete first;

    player->removeItem (third);
    EXPECT_EQ (player->wieldedIndex, -1) << "the weapon itself is gone";
    EXPECT_EQ (player->getWielded(), nullptr);
    delete third;

    player->wield (second);
    TestItem stranger;
    player->removeItem (&stranger);
    EXPECT_EQ (player->inventory.size(), 1);
    EXPECT_EQ (player->getWielded(), second);
}

// Items after the weapon do not shift its index, so 0 stays 0.
TEST_F (PlayerTest, RemovingAnItemAfterTheWeaponLeavesTheIndexAlone)
{
    auto* first = player->inventory.add (new TestItem ("First"));
    auto* second = player->inventory.add (new TestItem ("Second"));
    player->wield (first);
    player->removeItem (second);
    EXPECT_EQ (player->wieldedIndex, 0);
    delete second;
}

// Wielding takes no turn, counts Wield and names the weapon by its shown name, here the
// unidentified one.
TEST_F (PlayerTest, WieldingAnnouncesTheWeaponAndTakesNoTurn)
{
    auto* spade = player->inventory.add (new TestItem ("Spade", "Mystery Tool"));
    player->wield (spade);
    EXPECT_EQ (player->wieldedIndex, 0);
    EXPECT_EQ (player->turns, 0);
    EXPECT_EQ (total ("Wield"), 1);
    EXPECT_EQ (pendingMessages(), juce::StringArray ({ "You are now wielding the Mystery Tool as a weapon." }));
}

//==============================================================================
namespace
{
// k is the scripted draw that picks the dance. The messages follow the opening "You do a little
// dance...", and the counters list each expected total; any counter not listed must stay at 0.
struct DanceCase
{
    int k;
    std::vector<const char*> messages;
    std::vector<std::pair<const char*, int>> counters;
};

// One case for each dance, k = 0 to 7.
const DanceCase danceCases[] = {
    { 0, { "Doot-doo do..." }, {} },
    { 1, { "You put you're left leg in..." }, { { "Hokey Cokey", 1 } } },
    { 2, { "Stop!", "Hammer time!" }, { { "Tarrow", 1 } } },
    { 3, { "Tap, spin, jump!  Wiggle docey-doe..." }, {} },
    { 4,
      { "Take your partner by the hand...", "Oh.  You don't have a partner.  You made yourself sad..." },
      { { "Melancholia", 1 } } },
    { 5, { "I've had... the time of my...", "No.  Stop that right now." }, {} },
    { 6, { "Hippy hippy forward hippy hippy hippy hippy hippy shake!" }, { { "B-52s", 1 } } },
    // The dancer remembers its own floor, so the whale arrives.
    { 7,
      { "HERE COMES A BIKINI WHALE!!!", "A Bikini Whale has appeared!" },
      { { "B-52s", 1 }, { "Bikini Whale", 1 } } },
};

// Lets googletest name a failing case as "dance k" instead of dumping the struct.
void PrintTo (const DanceCase& dance, std::ostream* out) { *out << "dance " << dance.k; }

// Every case checks all of these counters, so a dance that fires another dance's counter fails.
const char* const danceCounters[] = { "Hokey Cokey", "Tarrow", "Melancholia", "B-52s", "Bikini Whale" };

class DanceTest : public ScenarioTest, public testing::WithParamInterface<DanceCase>
{
};
} // namespace

// A dance makes exactly one draw for the dance itself, logs the opening line followed by the
// dance's lines, and takes one turn.
TEST_P (DanceTest, EveryDanceHasItsOwnWordsAndCounters)
{
    auto& dance = GetParam();
    // clang-format off
    setLevel ({ "#####",
                "#.@.#",
                "#####" });
    // clang-format on

    auto turns = engine->player.turns;
    GameRandom::script ({ (double) dance.k });
    engine->player.dance (*engine);

    juce::StringArray expected { "You do a little dance..." };

    for (auto* text : dance.messages)
        expected.add (text);

    EXPECT_EQ (messages(), expected);
    EXPECT_EQ (engine->player.turns, turns + 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    // Cases that list no amount for this counter expect 0.
    for (auto* name : danceCounters)
    {
        int expectedTotal = 0;

        for (auto& [counter, amount] : dance.counters)
            if (juce::String (counter) == name)
                expectedTotal = amount;

        EXPECT_EQ (total (name), expectedTotal) << name;
    }
}

// Names the instances k0 to k7 after the draw.
INSTANTIATE_TEST_SUITE_P (Player, DanceTest, testing::ValuesIn (danceCases),
                          [] (const testing::TestParamInfo<DanceCase>& param)
                          { return "k" + std::to_string (param.param.k); });

namespace
{
class BikiniWhaleTest : public ScenarioTest
{
};
} // namespace

// The search covers the 7 × 7 square centred on the dancer, in reading order. The memory decides
// what counts as floor; the map does not.
TEST_F (BikiniWhaleTest, ArrivesOnTheFirstRememberedFloorAroundTheDancer)
{
    // The whale is made as itself: the stand-in of the same name is never asked for.
    registries.monster<standIn::BikiniWhale>();

    // The dancer at (5, 5); the 7 x 7 square runs from (2, 2) to (8, 8). The first remembered
    // floor reading row by row is (6, 3): the level's floor at (3, 2) is not in the memory.
    // clang-format off
    setLevel ({ "##########",
                "#........#",
                "#........#",
                "#........#",
                "#........#",
                "#....@...#",
                "#........#",
                "#........#",
                "#........#",
                "##########" },
              {}, false);
    // clang-format on
    engine->level.memory.setTile (6, 3, Floor);
    engine->level.memory.setTile (2, 4, Floor);
    engine->level.memory.setTile (1, 1, Floor); // outside the square

    // Both draws are used: one picks the dance and one picks the gender.
    GameRandom::script ({ 7, 0.75 }); // the whale's dance; a high draw makes the whale male
    engine->player.dance (*engine);

    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->name, "Bikini Whale");
    // The arrival must be a real BikiniWhale object whose gender is 1 because of the 0.75 draw. It
    // counts as a Monster Born.
    EXPECT_TRUE (isA<BikiniWhale> (engine->level.monsters[0]));
    EXPECT_EQ (engine->level.monsters[0]->gender, 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    EXPECT_EQ (engine->level.monsters[0]->x, 6);
    EXPECT_EQ (engine->level.monsters[0]->y, 3);
    EXPECT_EQ (messages(), juce::StringArray ({ "You do a little dance...", "HERE COMES A BIKINI WHALE!!!",
                                                "A Bikini Whale has appeared!" }));
    EXPECT_EQ (total ("Monster Born"), 1);
}

// The dancer's own cell is inside the square, so when it is the only remembered floor, the whale
// is placed there.
TEST_F (BikiniWhaleTest, MayArriveOnTheDancersOwnCell)
{
    registries.monster<standIn::BikiniWhale>();
    // clang-format off
    setLevel ({ "#####",
                "#.@.#",
                "#####" },
              {}, false);
    // clang-format on
    engine->level.memory.setTile (2, 1, Floor);

    GameRandom::script ({ 7 });
    engine->player.dance (*engine);

    ASSERT_EQ (engine->level.monsters.size(), 1);
    EXPECT_EQ (engine->level.monsters[0]->x, 2);
    EXPECT_EQ (engine->level.monsters[0]->y, 1);
}

// With nothing remembered no whale arrives, yet the Bikini Whale counter still counts the dance.
TEST_F (BikiniWhaleTest, StaysAwayWhenNoFloorIsRemembered)
{
    registries.monster<standIn::BikiniWhale>();
    // clang-format off
    setLevel ({ "#####",
                "#.@.#",
                "#####" },
              {}, false);
    // clang-format on

    GameRandom::script ({ 7 });
    engine->player.dance (*engine);
    EXPECT_EQ (engine->level.monsters.size(), 0);
    EXPECT_EQ (total ("Bikini Whale"), 1);
}
