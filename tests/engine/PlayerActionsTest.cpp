/*
 * Drives the engine's player actions on a small fixed room and checks what each one leaves behind:
 * positions, health, inventory, turn count, posted messages, named counters and the calls recorded
 * by the test monsters, items and scenery. Random draws are queued with GameRandom::script and
 * used in order, so each test knows which value feeds which decision, and scriptedLeft shows
 * whether every queued value was used. The rat announces each of its actions, which shows where
 * the monsters' turn falls among the messages and, through monstersActed, whether that turn
 * happened at all.
 */
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "entities/monsters/SeaCreatures.h"
#include "support/Scenario.h"

#include <set>

namespace
{
// The wanderer in the middle of a small room; 'o' an orc to its right, 'r' a rat in a corner
// that only shows when the monsters have had their turn.
const std::vector<std::string> room = {
    // clang-format off
    "#######",
    "#r....#",
    "#..@o.#",
    "#.....#",
    "#######",
};
// clang-format on

class ActionTest : public ScenarioTest
{
protected:
    // The base setup has to run first, because setLevel builds on the scenario it prepares.
    void SetUp() override
    {
        ScenarioTest::SetUp();
        // The orc is given 5 health, which its tests count down from.
        setLevel (room, { { 'o', { "Orc", "", 5 } }, { 'r', { "Rat" } } });
        // Only the rat posts "The Rat acts.", which is how the tests see the monsters' turn among
        // the messages.
        creature ('r').announceActs = true;
    }

    Player& player() { return engine->player; }
    TestMonster& orc() { return creature ('o'); }
    TestMonster& rat() { return creature ('r'); }

    /** Whether the monsters had their turn since the last check. */
    bool monstersActed()
    {
        // Compares against the count seen last time and then stores the new one, so each call
        // reports only what happened since the previous call.
        auto acted = rat().actions > ratActionsSeen;
        ratActionsSeen = rat().actions;
        return acted;
    }

    int ratActionsSeen = 0;
};
} // namespace

//==============================================================================
// Walking.

TEST_F (ActionTest, WalkingEveryDirectionMovesOneStep)
{
    // Direction number and the cell it should lead to from (3, 2); directions 8 and -1 both leave
    // the wanderer where it is.
    const struct
    {
        int direction, x, y;
    } cases[] = {
        { 0, 3, 3 }, { 1, 3, 1 }, { 2, 2, 2 }, { 3, 4, 2 }, { 4, 2, 3 },
        { 5, 4, 3 }, { 6, 2, 1 }, { 7, 4, 1 }, { 8, 3, 2 }, { -1, 3, 2 },
    };

    // Without the orc, direction 3 walks into (4, 2) instead of attacking.
    engine->level.monsters.removeObject (&orc());

    for (auto& c : cases)
    {
        // Each case starts from the middle of the room again.
        player().x = 3;
        player().y = 2;
        auto turns = player().turns;
        engine->movePlayer (c.direction);
        EXPECT_EQ (player().x, c.x) << "direction " << c.direction;
        EXPECT_EQ (player().y, c.y) << "direction " << c.direction;
        EXPECT_EQ (player().turns, turns + 1);
        EXPECT_TRUE (monstersActed());
    }

    // All ten cases count as walked, including 8 and -1, which did not move.
    EXPECT_EQ (total ("Walked"), 10);
}

TEST_F (ActionTest, WalkingCountsATurnAndLetsTheMonstersAct)
{
    // The turn count starts at 1, so one step brings it to 2.
    engine->movePlayer (1);
    EXPECT_EQ (player().x, 3);
    EXPECT_EQ (player().y, 1);
    EXPECT_EQ (player().turns, 2);
    EXPECT_EQ (total ("Walked"), 1);
    EXPECT_EQ (messages(), juce::StringArray ({ "The Rat acts." }));
    // The orc also acts in the monsters' turn, but only its action count shows it.
    EXPECT_EQ (orc().actions, 1);
}

TEST_F (ActionTest, WalkingIntoRockOrTheVoidTakesNoTurnButTheMonstersAct)
{
    // Makes the cell below the wanderer's start a blank one.
    engine->level.map.setTile (3, 3, Blank);
    player().y = 1;

    // From row 1, directions 1, 6 and 7 all lead into the top wall.
    for (auto direction : { 1, 6, 7 }) // the wall above
    {
        engine->movePlayer (direction);
        EXPECT_EQ (player().x, 3);
        EXPECT_EQ (player().y, 1);
        EXPECT_TRUE (monstersActed());
    }

    player().y = 2;
    engine->movePlayer (0); // the blank cell below

    EXPECT_EQ (player().y, 2);
    // The three bumps into wall and the one into the blank each gave the monsters a turn, which is
    // four rat messages, but none of them counted as a turn or a walk.
    EXPECT_EQ (player().turns, 1);
    EXPECT_EQ (player().score, 1);
    EXPECT_EQ (total ("Walked"), 0);
    EXPECT_TRUE (monstersActed());
    EXPECT_EQ (messages(), juce::StringArray ({ "The Rat acts.", "The Rat acts.", "The Rat acts.", "The Rat acts." }));
}

TEST_F (ActionTest, ArrivingTellsWhatLiesThereItemsFirst)
{
    TestItem::identified = false;
    putScenery (new Sign ("Keep off the grass."), 3, 1);
    // The rope goes on (2, 1), which the wanderer does not reach, so it is never mentioned.
    putOnFloor (new TestItem ("Potion", "Mystery Liquid"), 3, 1);
    putOnFloor (new TestItem ("Rope", "Rope"), 2, 1);
    putOnFloor (new TestItem ("Lamp", "Old Lamp"), 3, 1);
    putScenery (new TestScenery ("Bush"), 3, 1);

    engine->movePlayer (1);

    // Items come first in the order they were placed, then scenery in its order. An item not yet
    // identified is named by its second name.
    EXPECT_EQ (messages(),
               juce::StringArray ({ "You see here a Mystery Liquid", "You see here a Old Lamp",
                                    "You're standing on a Sign", "You're standing on a Bush", "The Rat acts." }));
}

TEST_F (ActionTest, ArrivalNotesUseTheTrueNameOnceTheKindIsKnown)
{
    TestItem::identified = true;
    putOnFloor (new TestItem ("Potion", "Mystery Liquid"), 3, 1);
    engine->movePlayer (1);
    // Once identified, an item is named by its first name.
    EXPECT_EQ (messages()[0], "You see here a Potion");
}

TEST_F (ActionTest, ADrunkWandererStaggersOverTheRememberedFloor)
{
    // The memory knows only two floor cells around the wanderer: (2, 1) and (4, 3).
    engine->level.memory.fill (Blank);
    engine->level.memory.setTile (2, 1, Floor);
    engine->level.memory.setTile (4, 3, Floor);
    // A drunkenness high enough that moving draws for a stagger.
    player().drunkenness = 11;

    GameRandom::script ({ 0.2, 1, 0.0 }); // stagger, to the second cell; then no newcomer
    // West would be (2, 2); the stagger instead picks among the remembered floor cells, and the
    // draw 1 chooses the second one, (4, 3).
    engine->movePlayer (2);

    EXPECT_EQ (player().x, 4);
    EXPECT_EQ (player().y, 3);
    EXPECT_EQ (messages(), juce::StringArray ({ "You stagger forward...", "The Rat acts." }));
    // A stagger still counts as a walk.
    EXPECT_EQ (total ("Walked"), 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

//==============================================================================
// Fighting.

TEST_F (ActionTest, BareHandsWithStrengthTwelveDoOneDamage)
{
    // The orc stands east of the wanderer, so this move is a blow, not a step.
    engine->movePlayer (3);

    EXPECT_EQ (orc().health, 4);
    EXPECT_TRUE (orc().attackedByPlayer);
    EXPECT_EQ (player().x, 3) << "attacking is not walking";
    // The blow costs the usual single turn.
    EXPECT_EQ (player().turns, 2);
    EXPECT_EQ (total ("Slapped Monster"), 1);
    EXPECT_EQ (total ("Walked"), 0);
    EXPECT_EQ (messages(), juce::StringArray ({ "You bash the Orc with your fists...", "The Rat acts." }));
    // The orc survives at 4 health and still takes part in the monsters' turn.
    EXPECT_EQ (orc().actions, 1) << "a living target still gets its turn";
}

TEST_F (ActionTest, BareHandDamageGrowsWithEveryTwelveStrength)
{
    const struct
    {
        int strength;
        std::vector<double> draws;
        int damage;
    } cases[] = {
        { 11, {}, 0 },    { 12, {}, 1 },    { 23, {}, 1 },    { 24, { 2 }, 2 }, { 30, { 0 }, 0 },
        { 30, { 1 }, 1 }, { 30, { 2 }, 2 }, { 36, { 3 }, 3 }, { 47, { 0 }, 0 },
    };

    for (auto& c : cases)
    {
        orc().health = 10;
        player().strength = c.strength;

        // The damage draws are queued before the monsters' draw, because values are used in the
        // order they were queued.
        for (auto draw : c.draws)
            GameRandom::script ({ draw });

        GameRandom::script ({ 0.0 }); // the monsters' turn: no newcomer
        engine->movePlayer (3);

        EXPECT_EQ (orc().health, 10 - c.damage) << "strength " << c.strength;
        // No draw left over shows that the weaker cases drew nothing at all.
        EXPECT_EQ (GameRandom::scriptedLeft(), 0) << "strength " << c.strength;
    }
}

TEST_F (ActionTest, StrengthThirtyPunchesForZeroToTwo)
{
    player().strength = 30;
    std::set<int> seen;

    // Draws are not scripted here, so 200 blows sample the real spread.
    for (int i = 0; i < 200; ++i)
    {
        orc().health = 100;
        engine->movePlayer (3);
        seen.insert (100 - orc().health);
    }

    // At strength 30 the damage takes every value from 0 to 2.
    EXPECT_EQ (seen, (std::set<int> { 0, 1, 2 }));
}

TEST_F (ActionTest, AKillIsReportedAtOnceAndTheOthersActAfterIt)
{
    orc().health = 1;
    auto* orcPointer = &orc();
    // Records the score before the kill.
    auto score = player().score;

    engine->movePlayer (3);

    EXPECT_FALSE (engine->level.monsters.contains (orcPointer));
    EXPECT_EQ (messages(),
               juce::StringArray ({ "You bash the Orc with your fists...", "The Orc was killed.", "The Rat acts." }));
    // The dead orc's death call comes before the rat acts, and the orc gets no action of its own.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "death Orc", "act Rat" }));
    EXPECT_EQ (total ("Total Monsters killed"), 1);
    EXPECT_EQ (total ("Killed Orc"), 1);
    EXPECT_EQ (total ("Monster Died"), 0) << "the wanderer's kills are not deaths of the monster pass";
    EXPECT_EQ (player().killExperience, 5);
    // The score rises by 1 and then by the orc's 5 kill experience.
    EXPECT_EQ (player().score, score + 1 + 5);
}

TEST_F (ActionTest, AWieldedWeaponDoesTheHitting)
{
    auto* club = carry (new TestItem ("Club", "Heavy Stick"));
    club->damage = 3;
    // Clears the log after wielding, so only the blow's messages are checked.
    player().wield (club);
    MessageLog::getInstance().clear();

    engine->movePlayer (3);

    EXPECT_EQ (orc().health, 2);
    EXPECT_TRUE (orc().attackedByPlayer);
    // The weapon blow goes through the club's apply-to-monster call, and the orc survives with 5 -
    // 3 = 2 health, so it acts after the rat.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "monster Club to Orc", "act Rat", "act Orc" }));
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Orc with the Heavy Stick.", "The Rat acts." }));
    EXPECT_EQ (player().turns, 1 + 2 + 1) << "a weapon blow costs two extra turns";
    EXPECT_EQ (total ("Hit Monster"), 1);
    EXPECT_EQ (total ("Slapped Monster"), 0);
    EXPECT_TRUE (player().carries (club)) << "a weapon without a use count never wears out";
}

TEST_F (ActionTest, AWeaponWornOutByTheKillingBlowIsReportedBeforeTheKill)
{
    // The third argument is the number of uses and the fourth the ending of the breakage message,
    // which follows "The Sword".
    auto* sword = carry (new TestItem ("Sword", "Sword", 1, " snapped."));
    // A second item shows that only the broken sword leaves the inventory.
    carry (new TestItem ("Spare"));
    player().wield (sword);
    MessageLog::getInstance().clear();
    sword->damage = 5;

    engine->movePlayer (3);

    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Orc with the Sword.", "The Sword snapped.",
                                                "The Orc was killed.", "The Rat acts." }));
    EXPECT_EQ (player().inventory.size(), 1);
    // Losing the wielded weapon leaves nothing wielded.
    EXPECT_EQ (player().wieldedIndex, -1);
    EXPECT_EQ (total ("Broke Weapon"), 1);
    EXPECT_EQ (total ("Killed Orc"), 1);
}

TEST_F (ActionTest, IncorporealCreaturesCannotBeHit)
{
    // Runs both ways: with the club wielded, and bare-handed.
    for (bool armed : { true, false })
    {
        SCOPED_TRACE (armed ? "armed" : "bare-handed");
        setLevel (room, { { 'o', { "Ghost", "Incorporeal", 5 } }, { 'r', { "Rat" } } });
        // Empties the hands and the pack so each pass starts the same, with only this pass's club
        // carried.
        player().inventory.clear();
        player().wieldedIndex = -1;
        auto* club = carry (new TestItem ("Club", "Club", 3));
        club->damage = 3;

        if (armed)
            player().wield (club);

        // Clears the log, counters and recorded calls from the previous pass.
        MessageLog::getInstance().clear();
        CounterManager::getInstance().reset();
        testCalls().clear();
        auto turns = player().turns;

        engine->movePlayer (3);

        EXPECT_EQ (creature ('o').health, 5);
        // A blow that passes through uses up nothing.
        EXPECT_EQ (club->usesLeft, 3);
        // The same line is posted even without a weapon.
        EXPECT_EQ (messages(), juce::StringArray ({ "Your weapon passes right through..." }));
        EXPECT_EQ (testCalls(), juce::StringArray ({ "act Rat", "act Ghost" }));
        EXPECT_EQ (total ("Flailed Uselessly"), 1);
        EXPECT_EQ (total ("Hit Monster") + total ("Slapped Monster"), 0);
        // A blow that misses still costs one turn.
        EXPECT_EQ (player().turns, turns + 1);
    }
}

TEST_F (ActionTest, TouchingFireBurnsAndWaterWets)
{
    const struct
    {
        const char* traits;
        std::vector<double> damage;
        std::vector<const char*> messages;
        int health, burnt, wet;
    } cases[] = {
        { "Fire", { 3 }, { "Ouch!  You got burnt." }, 1, 1, 0 },
        { "Water", { 1 }, { "You get wet." }, 3, 0, 1 },
        { "Water Fire", { 2, 0 }, { "Ouch!  You got burnt.", "You get wet." }, 2, 1, 1 },
        { "fire water", {}, {}, 4, 0, 0 },
        { "Bonfire", {}, {}, 4, 0, 0 }, // keywords are case-sensitive
        { "HellFire", { 0 }, { "Ouch!  You got burnt." }, 4, 1, 0 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.traits);
        // No rat in these levels, so no "The Rat acts." line follows.
        setLevel (room, { { 'o', { "Imp", c.traits, 5 } } });
        // Sets the upper limit as well, so the starting health is a full 4.
        player().health = 4;
        player().maxHealth = 4;
        MessageLog::getInstance().clear();
        CounterManager::getInstance().reset();

        for (auto d : c.damage)
            GameRandom::script ({ d });

        // The monsters' draw, queued after the damage draws.
        GameRandom::script ({ 0.0 });
        engine->movePlayer (3);

        juce::StringArray expected { "You bash the Imp with your fists..." };

        for (auto* text : c.messages)
            expected.add (text);

        EXPECT_EQ (messages(), expected);
        EXPECT_EQ (player().health, c.health);
        EXPECT_EQ (total ("Got Burnt"), c.burnt);
        EXPECT_EQ (total ("Got Wet"), c.wet);
        // The bare-handed blow at the default strength still takes 1 from the imp's 5.
        EXPECT_EQ (creature ('o').health, 4) << "the blow lands as well";
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    }
}

TEST_F (ActionTest, AnIncorporealFlameBurnsAndLeavesTheWeaponWhole)
{
    setLevel (room, { { 'o', { "Will-o-wisp", "Fire Incorporeal", 5 } } });
    auto* club = carry (new TestItem ("Club", "Club", 1));
    player().wield (club);
    player().health = 9;
    player().maxHealth = 9;
    MessageLog::getInstance().clear();

    // 8 is the burn damage, leaving 9 - 8 = 1; 0.0 is the monsters' draw.
    GameRandom::script ({ 8, 0.0 });
    engine->movePlayer (3);

    EXPECT_EQ (messages(), juce::StringArray ({ "Your weapon passes right through...", "Ouch!  You got burnt." }));
    EXPECT_EQ (player().health, 1);
    // The club's single use is untouched, so the club stays carried.
    EXPECT_EQ (club->usesLeft, 1);
    EXPECT_TRUE (player().carries (club));
}

TEST_F (ActionTest, BurningToDeathEndsTheGame)
{
    setLevel (room, { { 'o', { "Imp", "Fire", 5 } } });
    player().health = 2;
    GameRandom::script ({ 5, 0.0 }); // 5 damage; no bones
    engine->movePlayer (3);
    // Health may go below zero: 2 - 5 = -3.
    EXPECT_EQ (player().health, -3);
    EXPECT_TRUE (engine->gameOver);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST_F (ActionTest, KillingTwoOctopusesMayBringAPsychedelicOne)
{
    // The engine makes the octopus itself: the stand-in of the same name is never asked for.
    registries.allStandIns();

    setLevel (room, { { 'o', { "Octopus", "", 1 } } });
    // First octopus: only the monsters' draw is queued.
    GameRandom::script ({ 0.0 }); // no newcomer
    engine->movePlayer (3);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    // The second kill reaches the listener's period: a lucky draw, the octopus's gender, the
    // cell (2, 1), no newcomer.
    setLevel (room, { { 'o', { "Octopus", "", 1 } } });
    GameRandom::script ({ 1, 0.75, 1, 0, 0.0 });
    engine->movePlayer (3);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    EXPECT_EQ (total ("Killed Octopus"), 2);
    EXPECT_EQ (total ("Dreamt of colours and swirls"), 1);
    // The newcomer is added at the end of the monster list.
    EXPECT_EQ (engine->level.monsters.getLast()->name, "Psychedelic Octopus");
    EXPECT_TRUE (isA<PsychedelicOctopus> (engine->level.monsters.getLast()));
    EXPECT_EQ (engine->level.monsters.getLast()->x, 2);
    EXPECT_EQ (engine->level.monsters.getLast()->y, 1);
    EXPECT_TRUE (messages().contains ("A Psychedelic Octopus has appeared!"));
}

//==============================================================================
// Resting, picking up, dropping, looking, dancing.

TEST_F (ActionTest, RestingPassesATurnWithoutStaggering)
{
    player().drunkenness = 11;
    GameRandom::script ({ 0.0, 0.5 }); // would stagger if resting drew anything

    // Resting takes a turn but makes no stagger draw.
    engine->restPlayer();

    EXPECT_EQ (player().x, 3);
    EXPECT_EQ (player().y, 2);
    EXPECT_EQ (player().turns, 2);
    EXPECT_EQ (total ("Rested"), 1);
    EXPECT_TRUE (monstersActed());
    EXPECT_EQ (GameRandom::scriptedLeft(), 1) << "only the monsters' turn drew";
}

TEST_F (ActionTest, PickingUpFromAnEmptyCellTakesNoTurn)
{
    // The item lies on (4, 3), not under the wanderer at (3, 2).
    putOnFloor (new TestItem(), 4, 3);
    engine->pickUpHere();
    EXPECT_EQ (messages(), juce::StringArray ({ "Nothing to pick up." }));
    EXPECT_EQ (player().turns, 1);
    EXPECT_FALSE (monstersActed());
    EXPECT_EQ (total ("Picked Up"), 0);
}

TEST_F (ActionTest, PickingUpTakesEverythingOnTheCellInOrder)
{
    TestItem::identified = true;
    // The stone is on another cell and must stay where it is.
    auto* elsewhere = putOnFloor (new TestItem ("Stone"), 4, 3);
    auto* rope = putOnFloor (new TestItem ("Rope"), 3, 2);
    auto* lamp = putOnFloor (new TestItem ("Lamp"), 3, 2);

    engine->pickUpHere();

    EXPECT_EQ (player().inventory.size(), 2);
    EXPECT_EQ (player().inventory[0], rope);
    EXPECT_EQ (player().inventory[1], lamp);
    EXPECT_EQ (engine->level.items.size(), 1);
    EXPECT_EQ (engine->level.items[0], elsewhere);
    // Names are listed in the order the items were put down, joined by commas.
    EXPECT_EQ (messages(), juce::StringArray ({ "Picked up; Rope, Lamp", "The Rat acts." }));
    EXPECT_EQ (player().turns, 2);
    EXPECT_EQ (total ("Picked Up"), 1);
}

TEST_F (ActionTest, AFullRucksackLeavesTheItemsOnTheFloorButTheMonstersStillAct)
{
    // Fills the pack to 12 items, which is full.
    carryUntil (12);
    auto* rope = putOnFloor (new TestItem ("Rope"), 3, 2);

    engine->pickUpHere();

    EXPECT_EQ (player().inventory.size(), 12);
    EXPECT_TRUE (engine->level.items.contains (rope));
    EXPECT_EQ (rope->x, 3);
    EXPECT_EQ (messages(),
               juce::StringArray ({ "You're not strong enough to carry any more stuff.", "The Rat acts." }));
    // The attempt is counted, and the monsters act, even though nothing was taken and no turn
    // passed.
    EXPECT_EQ (total ("Picked Up"), 1);
    EXPECT_EQ (player().turns, 1);
}

TEST_F (ActionTest, WhatDoesNotFitStaysOnTheFloor)
{
    // One slot left: the rope, put down first, takes it.
    carryUntil (11);
    auto* rope = putOnFloor (new TestItem ("Rope", "Rope"), 3, 2);
    auto* lamp = putOnFloor (new TestItem ("Lamp", "Lamp"), 3, 2);

    engine->pickUpHere();

    EXPECT_TRUE (player().carries (rope));
    EXPECT_FALSE (player().carries (lamp));
    ASSERT_EQ (engine->level.items.size(), 1);
    EXPECT_EQ (engine->level.items[0], lamp);
    EXPECT_EQ (messages()[0], "Picked up; Rope");
}

TEST_F (ActionTest, PickingAtSceneryAloneIsQuietAndTakesNoTurn)
{
    // The stump lies on another cell, so only the bush is asked.
    putScenery (new TestScenery ("Bush"), 3, 2);
    putScenery (new TestScenery ("Stump"), 4, 3);

    engine->pickUpHere();

    // The bush gets a pick call and the engine itself posts nothing.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "pick Bush" }));
    EXPECT_EQ (messages().size(), 0);
    EXPECT_EQ (player().turns, 1);
    EXPECT_FALSE (monstersActed());
}

TEST_F (ActionTest, SignsRefuseToBeTaken)
{
    putScenery (new Sign ("Hello."), 3, 2);
    engine->pickUpHere();
    // A sign's refusal ends the action before the monsters get a turn.
    EXPECT_EQ (messages(), juce::StringArray ({ "Stop trying to steal Signs!" }));
    EXPECT_FALSE (monstersActed());
}

TEST_F (ActionTest, PickingUpBesideSceneryTakesTheItemsToo)
{
    putScenery (new TestScenery ("Bush"), 3, 2);
    auto* rope = putOnFloor (new TestItem ("Rope"), 3, 2);
    engine->pickUpHere();
    EXPECT_EQ (testCalls()[0], "pick Bush");
    EXPECT_TRUE (player().carries (rope));
    // Taking the item makes it a full action, so the monsters act.
    EXPECT_TRUE (monstersActed());
}

TEST_F (ActionTest, DroppingPutsTheItemOnTheWanderersCell)
{
    auto* first = carry (new TestItem ("First"));
    auto* second = carry (new TestItem ("Second"));
    // Wields the second item, so dropping the first shows that the wielded one stays wielded.
    player().wield (second);
    MessageLog::getInstance().clear();

    engine->dropItem (first);

    EXPECT_FALSE (player().carries (first));
    EXPECT_EQ (engine->level.items.getLast(), first);
    EXPECT_EQ (first->x, 3);
    EXPECT_EQ (first->y, 2);
    EXPECT_EQ (player().getWielded(), second);
    EXPECT_EQ (total ("Dropped"), 1);
    EXPECT_EQ (player().turns, 1);
    // Dropping costs no turn and lets no monster act.
    EXPECT_FALSE (monstersActed());
    EXPECT_EQ (messages().size(), 0);
}

TEST_F (ActionTest, LookingAtBareFloor)
{
    // An item lies on the wanderer's cell, yet the bare-floor line is still expected.
    putOnFloor (new TestItem(), 3, 2);
    engine->lookHere();
    EXPECT_EQ (messages(), juce::StringArray ({ "Hmm...  This cave floor could use some dusting." }));
    EXPECT_EQ (total ("Looked"), 1);
    EXPECT_EQ (player().turns, 1);
    EXPECT_FALSE (monstersActed());
}

TEST_F (ActionTest, LookingReadsEverySignHere)
{
    // The sign texts hold quotes, an ampersand and angle brackets, which must come through
    // unchanged.
    putScenery (new Sign ("Beware of the \"dog\" & <cat>."), 3, 2);
    // The sign on (4, 2) is not on this cell and is not read.
    putScenery (new Sign ("Elsewhere."), 4, 2);
    putScenery (new Sign ("Second sign."), 3, 2);
    engine->lookHere();
    EXPECT_EQ (messages(), juce::StringArray ({ "Beware of the \"dog\" & <cat>.", "Second sign." }));
    EXPECT_EQ (total ("Looked"), 1);
}

TEST_F (ActionTest, DancingEndsTheTurnAndThenTheSceneryHereJoinsIn)
{
    putScenery (new TestScenery ("Bush"), 3, 2);
    putScenery (new TestScenery ("Stump"), 3, 3);
    GameRandom::script ({ 0 });

    engine->danceHere();

    EXPECT_EQ (messages(), juce::StringArray ({ "You do a little dance...", "Doot-doo do..." }));
    // Only the bush on the wanderer's cell joins in; the stump at (3, 3) does not.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "dance Bush" }));
    // The dance adds a turn, yet the monsters do not act.
    EXPECT_EQ (player().turns, 2);
    EXPECT_FALSE (monstersActed());
}

//==============================================================================
// Applying and zapping.

TEST_F (ActionTest, ApplyingToOneselfLetsTheMonstersActButEndsNoTurn)
{
    // The third argument gives two uses.
    auto* potion = carry (new TestItem ("Potion", "Mystery Liquid", 2));

    engine->applyItemToSelf (potion);

    EXPECT_EQ (testCalls()[0], "self Potion");
    EXPECT_EQ (potion->usesLeft, 1);
    EXPECT_TRUE (player().carries (potion));
    // The first use takes one of the two uses, adds no turn, and still gives the monsters their
    // go.
    EXPECT_EQ (player().turns, 1);
    EXPECT_TRUE (monstersActed());
    EXPECT_EQ (total ("Applied Item to Self"), 0) << "counted only when used up";

    engine->applyItemToSelf (potion);

    EXPECT_FALSE (player().carries (potion));
    // The used-up notice comes before the monsters' turn.
    EXPECT_EQ (messages(), juce::StringArray ({ "The Rat acts.", "The Mystery Liquid is used up.", "The Rat acts." }));
    EXPECT_EQ (total ("Applied Item to Self"), 1);
}

TEST_F (ActionTest, AnItemThatNeverRunsOutIsNeverCountedAsApplied)
{
    // A use count of -1 never drops to zero, however often the item is applied.
    auto* glass = carry (new TestItem ("Glass", "Glass", -1));

    for (int i = 0; i < 3; ++i)
        engine->applyItemToSelf (glass);

    EXPECT_TRUE (player().carries (glass));
    EXPECT_EQ (total ("Applied Item to Self"), 0);
}

TEST_F (ActionTest, ApplyingToAMonsterUsesTheFirstOneOnTheCell)
{
    // A second monster on the same cell as the orc, added to the list after it.
    auto* second = new TestMonster ("Goblin");
    second->x = 4;
    second->y = 2;
    engine->level.monsters.add (second);
    auto* wand = carry (new TestItem ("Wand", "Stick", 2));

    engine->applyItemToMonster (4, 2, wand);

    // The orc, earlier in the list, is the one chosen.
    EXPECT_EQ (testCalls()[0], "monster Wand to Orc");
    EXPECT_EQ (total ("Applied Item to Monster"), 1);
    // One use of two is gone, so nothing breaks.
    EXPECT_EQ (total ("Broke Item"), 0);
    EXPECT_EQ (player().turns, 1);
    EXPECT_TRUE (monstersActed());
}

TEST_F (ActionTest, AnItemUsedUpOnAMonsterBreaks)
{
    auto* wand = carry (new TestItem ("Wand", "Stick", 1, " crumbles."));
    engine->applyItemToMonster (4, 2, wand);
    EXPECT_FALSE (player().carries (wand));
    EXPECT_EQ (messages(),
               juce::StringArray ({ "You hit the Orc with the Stick.", "The Stick crumbles.", "The Rat acts." }));
    EXPECT_EQ (total ("Applied Item to Monster"), 1);
    EXPECT_EQ (total ("Broke Item"), 1);
}

TEST_F (ActionTest, AMonsterKilledByAnAppliedItemDiesInTheMonstersTurn)
{
    auto* bomb = carry (new TestItem ("Bomb", "Bomb", 3));
    bomb->damage = 10;
    // 10 damage against the orc's 5 health.
    engine->applyItemToMonster (4, 2, bomb);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "You hit the Orc with the Bomb.", "The Rat acts.", "The Orc was killed." }));
    EXPECT_EQ (total ("Monster Died"), 1);
    EXPECT_EQ (total ("Total Monsters killed"), 0);
    EXPECT_EQ (player().killExperience, 5);
}

TEST_F (ActionTest, ApplyingAtAnEmptyCellStillCostsTheMonstersTurn)
{
    auto* wand = carry (new TestItem ("Wand", "Stick", 1));
    // No monster stands on (3, 3).
    engine->applyItemToMonster (3, 3, wand);
    EXPECT_EQ (messages(), juce::StringArray ({ "There is nothing there to apply the Stick to.", "The Rat acts." }));
    EXPECT_EQ (wand->usesLeft, 1);
    EXPECT_TRUE (player().carries (wand));
    EXPECT_EQ (total ("Applied Item to Monster"), 0);
}

TEST_F (ActionTest, AnItemGivenAwayDuringItsUseIsNotReportedUsedUp)
{
    auto* ring = carry (new TestItem ("Ring", "Ring", 1));
    // The item takes itself out of the inventory and deletes itself during its own use.
    ring->onApplyToMonster = [] (TestItem& item, Monster&, Player& p)
    {
        p.removeItem (&item);
        delete &item;
    };

    engine->applyItemToMonster (4, 2, ring);

    EXPECT_TRUE (player().inventory.isEmpty());
    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Orc with the Ring.", "The Rat acts." }));
    // Once the item has left the inventory during its use, neither a used-up message nor a Broke
    // Item count is expected.
    EXPECT_EQ (total ("Broke Item"), 0);
    EXPECT_EQ (total ("Applied Item to Monster"), 1);
}

TEST_F (ActionTest, ApplyingOneItemToAnotherTakesNoTime)
{
    auto* glass = carry (new TestItem ("Glass", "Glass", -1));
    auto* potion = carry (new TestItem ("Potion", "Mystery Liquid", 1));

    // The glass never runs out, and the potion's single use is not touched by being the target.
    engine->applyItemToItem (glass, potion);

    EXPECT_EQ (testCalls(), juce::StringArray ({ "item Glass to Potion" }));
    EXPECT_EQ (total ("Applied Item to Item"), 1);
    EXPECT_EQ (player().turns, 1);
    EXPECT_FALSE (monstersActed());
    EXPECT_TRUE (player().carries (potion));
}

TEST_F (ActionTest, BothItemsCanBeUsedUpByApplyingOneToTheOther)
{
    auto* acid = carry (new TestItem ("Acid", "Acid", 1, " is all gone."));
    auto* rock = carry (new TestItem ("Rock", "Rock", 5, " dissolves."));
    // The acid drains the rock's uses to zero, so both break.
    acid->onApplyToItem = [] (TestItem&, Item& other, Player&) { other.usesLeft = 0; };

    engine->applyItemToItem (acid, rock);

    EXPECT_TRUE (player().inventory.isEmpty());
    // The applied item's breakage is reported before the target's.
    EXPECT_EQ (messages(), juce::StringArray ({ "The Acid is all gone.", "The Rock dissolves." }));
    EXPECT_EQ (total ("Broke Item"), 2);
    EXPECT_EQ (total ("Applied Item to Item"), 1);
}

TEST_F (ActionTest, AnItemAppliedToItselfIsUsedUpOnlyOnce)
{
    auto* potion = carry (new TestItem ("Potion", "Potion", 1));
    carry (new TestItem ("Other"));

    // The same item is both user and target.
    engine->applyItemToItem (potion, potion);

    // Of two carried items only the potion goes, and it is reported once.
    EXPECT_EQ (player().inventory.size(), 1);
    EXPECT_EQ (messages(), juce::StringArray ({ "The Potion is used up." }));
    EXPECT_EQ (total ("Broke Item"), 1);
}

TEST_F (ActionTest, ZappingWhatIsNotAGunSaysSoAndStillTakesTheTurn)
{
    auto* rock = carry (new TestItem ("Rock", "Rock", 3));

    // The first argument is the direction, 3 here.
    engine->zapItem (3, rock);

    EXPECT_EQ (messages(), juce::StringArray ({ "You can't zap that.", "The Rat acts." }));
    EXPECT_EQ (rock->usesLeft, 3);
    EXPECT_EQ (player().turns, 2);
    // A zap that fails is still counted and still takes a turn.
    EXPECT_EQ (total ("Zapped Monster"), 1);
}

TEST_F (ActionTest, TheLastChargeIsReportedAfterTheMonstersHaveActed)
{
    // A test gun with one charge.
    auto* gun = carry (new TestGun (1));

    engine->zapItem (3, gun);

    EXPECT_EQ (testCalls()[0], "zap Test Gun 3");
    // Unlike an applied item, the gun's last charge is reported after the monsters' turn, under
    // its unidentified name.
    EXPECT_EQ (messages(), juce::StringArray ({ "Zap!", "The Rat acts.", "The Mystery Gun is out of charge." }));
    EXPECT_FALSE (player().carries (gun));
    EXPECT_EQ (total ("Broke Gun"), 1);
    EXPECT_EQ (total ("Zapped Monster"), 1);
    EXPECT_EQ (player().turns, 2);
}

TEST_F (ActionTest, AGunWithChargesLeftStays)
{
    auto* gun = carry (new TestGun (2));
    // Direction 0 with two charges leaves one.
    engine->zapItem (0, gun);
    EXPECT_TRUE (player().carries (gun));
    EXPECT_EQ (gun->usesLeft, 1);
    EXPECT_EQ (total ("Broke Gun"), 0);
}
