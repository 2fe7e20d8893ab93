// Weapons, tools and guns used on a creature: the message, the strength bonus and the weapon's
// own damage, which kinds of creature a blade cuts best, and wear.

#include "ToolTestKit.h"

#include "engine/Combat.h"
#include "entities/items/Bats.h"
#include "entities/items/Blades.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"
#include "entities/items/Sticks.h"
#include "entities/items/Tools.h"

using namespace toolTests;

namespace
{
// One row of the strike table: the item and whether it is known, the traits given to the struck
// Orc, the single message expected, how the weapon's own damage is formed, whether the strength
// bonus is added, and how many uses one strike costs.
struct StrikeCase
{
    const char* label;
    MakeItem make;
    bool identified;
    const char* traits;
    const char* message;
    int damageBelow; // the weapon's own damage is a draw in [0, n) ...
    int exactDamage; // ... or exactly this when n is 0
    // False only in the Girder row, so its expected loss leaves out the bonus of 1.
    bool strengthCounts;
    // Checked as usesLeft before minus after: 0 for every knife and the Spade, 1 for all the other
    // rows.
    int usesSpent;
};

// Builds a row whose own damage is a draw in [0, n), with the bonus counted; the Claw Hammer row
// (16, 1) expects a loss of 16 for draw 15 and a loss of 1 for draw 16.
StrikeCase upTo (const char* label, MakeItem make, bool identified, const char* traits, const char* message, int n,
                 int spent)
{
    return { label, std::move (make), identified, traits, message, n, 0, true, spent };
}

// Builds a row whose own damage is always n and takes no draw; with the bonus counted, a strike at
// strength 12 takes no draw at all.
StrikeCase exactly (const char* label, MakeItem make, bool identified, const char* traits, const char* message, int n,
                    int spent)
{
    return { label, std::move (make), identified, traits, message, 0, n, true, spent };
}

// The message uses the kind's unknown name when the item isn't identified: an unknown Sharp Knife
// is a 'Knife', a Wooden Sword a 'Log', a gun a 'Mystery Gun'. A blade's own damage depends on the
// Orc's traits. The Sharp Knife reaches 16 on shrubbery or food but 13 otherwise. The Butcher
// Knife reaches 16 on canine, feline or ungulate creatures but 11 otherwise. The Newspaper deals
// exactly 1 to a canine but up to 21 to water or rock.
const std::vector<StrikeCase>& strikeCases()
{
    // Built once on the first call and shared; each row's MakeItem makes a new item on every call,
    // so rows can be struck again.
    static const std::vector<StrikeCase> cases {
        // clang-format off
        upTo ("Claw Hammer",           make<Hammer>(),              false, "",                 "You hammer the Orc with the Hammer...",        16, 1),
        upTo ("Mallet",                make<Mallet>(),              true,  "",                 "You hammer the Orc with the Mallet...",        13, 1),
        upTo ("Sledgehammer",          make<Sledgehammer>(),        true,  "",                 "You hammer the Orc with the Sledgehammer...",  19, 1),
        { "Girder", make<IndustrialGirder>(), false, "", "You hit the Orc with the Girder...", 21, 0, false, 1 },
        upTo ("Sharp Knife, shrub",    make<SharpKnife>(),          true,  "Shrubbery Small",  "You stab the Orc with the Sharp Knife...",     16, 0),
        upTo ("Sharp Knife, food",     make<SharpKnife>(),          false, "Food Flammable",   "You stab the Orc with the Knife...",           16, 0),
        upTo ("Sharp Knife, other",    make<SharpKnife>(),          true,  "Canine",           "You stab the Orc with the Sharp Knife...",     13, 0),
        upTo ("Kitchen Knife, food",   make<KitchenKnife>(),        true,  "Food",             "You stab the Orc with the Kitchen Knife...",   13, 0),
        upTo ("Kitchen Knife, shrub",  make<KitchenKnife>(),        true,  "Shrubbery",        "You stab the Orc with the Kitchen Knife...",   13, 0),
        upTo ("Kitchen Knife, other",  make<KitchenKnife>(),        false, "Feline",           "You stab the Orc with the Knife...",           10, 0),
        upTo ("Butcher Knife, dog",    make<ButcherKnife>(),        true,  "Canine",           "You slice the Orc with the Butcher Knife...",  16, 0),
        upTo ("Butcher Knife, cat",    make<ButcherKnife>(),        true,  "Small Feline",     "You slice the Orc with the Butcher Knife...",  16, 0),
        upTo ("Butcher Knife, sheep",  make<ButcherKnife>(),        true,  "Ungulate",         "You slice the Orc with the Butcher Knife...",  16, 0),
        upTo ("Butcher Knife, other",  make<ButcherKnife>(),        false, "Food",             "You slice the Orc with the Knife...",          11, 0),
        exactly ("Butter Knife",       make<ButterKnife>(),         true,  "Food",             "You stab the Orc with the Butter Knife...",    1,  0),
        upTo ("Spade",                 make<Spade>(),               false, "",                 "You bash the Orc with the Spade...",           4,  0),
        upTo ("Pointy Stick",          make<PointyStick>(),         false, "",                 "You poke the Orc with the Wee Stick...",       6,  1),
        upTo ("Pencil",                make<Pencil>(),              true,  "",                 "You poke the Orc with the Pencil...",          3,  1),
        upTo ("Wooden Dagger",         make<WoodenDagger>(),        true,  "",                 "You stab the Orc with the Wooden Dagger...",   7,  1),
        upTo ("Wooden Sword",          make<WoodenSword>(),         false, "",                 "You stab the Orc with the Log...",             9,  1),
        upTo ("Cricket Bat",           make<CricketBat>(),          true,  "",                 "You bash the Orc with the Cricket Bat...",     16, 1),
        upTo ("Cricket Bat with Nails", make<CricketBatWithNails>(), true, "",                 "You bash the Orc with the Cricket Bat with Nails in it...", 21, 1),
        upTo ("Big Bat",               make<BigBat>(),              false, "",                 "You bash the Orc with the Log...",             101, 1),
        exactly ("Raygun",             make<Raygun>(),              true,  "",                 "You hit the Orc with the Raygun...",           1,  1),
        exactly ("Water Pistol",       make<WaterPistol>(),         false, "Fire",             "You hit the Orc with the Mystery Gun...",      1,  1),
        exactly ("Goo Gun",            make<GooGun>(),              true,  "",                 "You hit the Orc with the Goo Gun...",          1,  1),
        exactly ("Omniwhacker",        make<Omniwhacker>(),         true,  "",                 "You hit the Orc with the Omniwhacker...",      1,  1),
        exactly ("Super Omniwhacker",  make<SuperOmniwhacker>(),    false, "",                 "You hit the Orc with the Mystery Gun...",      1,  1),
        exactly ("Broken Omniwhacker", make<BrokenOmniwhacker>(),   true,  "",                 "You hit the Orc with the Broken Omniwhacker...", 1, 1),
        exactly ("Newspaper",          make<Newspaper>(),           false, "Canine",           "You hit the Orc with the Mystery Document...", 1,  1),
        upTo ("Newspaper, water",      make<Newspaper>(),           true,  "Water Fish",       "You hit the Orc with the Newspaper...",        21, 1),
        upTo ("Newspaper, rock",       make<Newspaper>(),           true,  "Rock",             "You hit the Orc with the Newspaper...",        21, 1),
    };
    // clang-format on

    return cases;
}

// Strikes a standalone TestMonster by calling applyToMonster directly, with no engine turn around
// it.
class ToolOnMonster : public ToolTest
{
protected:
    /** Strikes a fresh 100-health Orc with a fresh item, the weapon's own draw being `draw`;
        returns the health the Orc lost. */
    int strikeOnce (const StrikeCase& c, std::vector<double> draws)
    {
        // A new item for every strike, so uses and identification start afresh each time.
        auto* weapon = carryNew (c.make, c.identified);
        auto usesBefore = weapon->usesLeft;
        TestMonster orc ("Orc", c.traits, 100);
        // Cleared so that messages() holds only this strike's message.
        MessageLog::getInstance().clear();
        scriptThen (draws);

        weapon->applyToMonster (orc, player());

        EXPECT_EQ (messages(), juce::StringArray ({ c.message }));
        // Uses spent is measured as a difference, so the table needn't know any kind's starting
        // uses.
        EXPECT_EQ (usesBefore - weapon->usesLeft, c.usesSpent);
        // The wanderer's health staying at 1000 shows that no weapon in the table wounds the one
        // using it, unlike the UpsideDownKnife below.
        EXPECT_EQ (player().health, 1000);
        // Catches a strike that takes an unexpected extra draw, such as a strength-bonus draw, or
        // leaves a scripted draw unused.
        EXPECT_TRUE (tookExactlyTheScript());
        // The Orc starts at 100, so this is the whole loss: bonus plus own damage.
        return 100 - orc.health;
    }
};
} // namespace

TEST_F (ToolOnMonster, EachWeaponSaysWhatItDoesAndStrikesWithItsOwnDamageOnTopOfTheStrengthBonus)
{
    // Strength 12: a bonus of exactly 1, without a draw.
    for (auto& c : strikeCases())
    {
        SCOPED_TRACE (c.label);
        // The fixture's strength 12 gives a bonus of 1 with no draw, so only the weapon's own
        // damage needs scripting; the Girder row adds none.
        auto bonus = c.strengthCounts ? 1 : 0;

        // Exact rows script nothing: the Butter Knife must take 1 + 1 = 2 health without any draw.
        if (c.damageBelow == 0)
        {
            EXPECT_EQ (strikeOnce (c, {}), bonus + c.exactDamage);
            continue;
        }

        // The highest own damage is n - 1, and a draw of n wraps round to 0: the range is [0, n).
        EXPECT_EQ (strikeOnce (c, { (double) c.damageBelow - 1 }), bonus + c.damageBelow - 1);
        // A draw of n gives own damage 0 and leaves just the bonus: the Claw Hammer with draw 16
        // takes 1, the Girder with draw 21 takes 0.
        EXPECT_EQ (strikeOnce (c, { (double) c.damageBelow }), bonus);
    }
}

TEST_F (ToolOnMonster, TheStrengthBonusIsAWholeTwelfthOfStrengthAndADrawOnceItExceedsOne)
{
    struct BonusCase
    {
        int strength;
        std::vector<double> draws;
        int bonus;
    };

    // Traced: 11 / 12 is 0 and 23 / 12 is 1, both without a draw. 24 / 12 is 2, so the bonus is a
    // draw in [0, 2]: 2 gives 2 and 3 gives 0. 35 / 12 is 2 again, with draw 1 giving 1. 36 / 12
    // is 3: 3 gives 3 and 4 gives 0.
    const BonusCase cases[] = {
        { 0, {}, 0 },     { 11, {}, 0 },    { 12, {}, 1 },    { 23, {}, 1 },    { 24, { 2 }, 2 },
        { 24, { 3 }, 0 }, { 35, { 1 }, 1 }, { 36, { 3 }, 3 }, { 36, { 4 }, 0 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.strength);
        player().strength = c.strength;
        scriptThen (c.draws);

        EXPECT_EQ (Combat::strengthBonus (player()), c.bonus);
        // For the rows with an empty script, this proves strengthBonus takes no draw at all.
        EXPECT_TRUE (tookExactlyTheScript());
    }
}

TEST_F (ToolOnMonster, AStrongWandererDrawsTheBonusBeforeTheWeaponsOwnDamage)
{
    // Strength 24 makes the bonus a draw in [0, 2], taken before the hammer's own draw in [0, 16).
    player().strength = 24;
    auto* hammer = carryNew<Hammer> (true);
    TestMonster orc ("Orc", {}, 100);
    scriptThen ({ 2, 15 });

    hammer->applyToMonster (orc, player());

    // The first draw, 2, is the bonus and the second, 15, the hammer's: 100 - 17 = 83.
    EXPECT_EQ (orc.health, 100 - 2 - 15);
    EXPECT_TRUE (tookExactlyTheScript());

    // The other way round the first draw would be out of the bonus's range.
    scriptThen ({ 15, 2 });
    hammer->applyToMonster (orc, player());
    // Reversed, 15 taken as the bonus draw yields 0 and 2 taken as the hammer's draw yields 2,
    // leaving 81.
    EXPECT_EQ (orc.health, 83 - 0 - 2);
}

TEST_F (ToolOnMonster, TheUpsideDownKnifeCutsOnlyTheWandererWhicheverWayItIsUsed)
{
    // Unknown, so both messages name it only 'Knife'.
    auto* knife = carryNew<UpsideDownKnife> (false);
    TestMonster orc ("Orc", {}, 100);
    TestItem other;

    scriptThen ({ 12 });
    knife->applyToMonster (orc, player());
    // The self-wound equals the draw: 12 costs 12 health.
    EXPECT_EQ (player().health, 988);
    EXPECT_TRUE (tookExactlyTheScript());

    scriptThen ({ 13 });
    knife->applyToItem (other, player());
    // A draw of 13 costs nothing, so the self-wound is a draw in [0, 13); the message is logged
    // anyway.
    EXPECT_EQ (player().health, 988);
    EXPECT_TRUE (tookExactlyTheScript());

    EXPECT_EQ (messages(), juce::StringArray (
                               { "You stab yourself with the Knife.  Ow!", "You stab yourself with the Knife.  Ow!" }));
    EXPECT_EQ (orc.health, 100);
    // -1 after two uses, the same value the Kitchen Knife keeps after 300 strikes in
    // AKnifeNeverBreaks.
    EXPECT_EQ (knife->usesLeft, -1);
}

TEST_F (ToolOnMonster, AWieldedUpsideDownKnifeHurtsTheWandererOnEveryAttackAndNeverTheCreature)
{
    auto* knife = carryNew<UpsideDownKnife> (true);
    // Slot 0 holds the knife just carried; wielding it makes walking into a creature an attack
    // with it.
    player().wieldedIndex = 0;
    auto& orc = creature ('a');
    orc.health = 5;

    for (int i = 0; i < 3; ++i)
    {
        MessageLog::getInstance().clear();
        scriptThen ({ 12 });
        // Direction 3 leads to 'a', beside the wanderer, so each move is an attack rather than a
        // step.
        engine->movePlayer (3);

        EXPECT_EQ (messages(), juce::StringArray ({ "You stab yourself with the UpsideDown Knife.  Ow!" }));
        EXPECT_TRUE (tookExactlyTheScript());
    }

    // Three attacks with a draw of 12 each: 3 × 12 = 36.
    EXPECT_EQ (player().health, 1000 - 36);
    EXPECT_EQ (orc.health, 5);
    EXPECT_TRUE (player().carries (knife));
}

TEST_F (ToolOnMonster, AKnifeNeverBreaks)
{
    auto* knife = carryNew<KitchenKnife> (true);
    player().wieldedIndex = 0;
    // The Kitchen Knife deals at most 13 + 1 = 14 per strike, 4200 over 300 strikes, so the
    // creature survives and every move stays an attack.
    creature ('a').health = 100000;

    for (int i = 0; i < 300; ++i)
        engine->movePlayer (3);

    // One 'Hit Monster' per move shows that each move struck.
    EXPECT_EQ (total ("Hit Monster"), 300);
    EXPECT_EQ (knife->usesLeft, -1);
    EXPECT_TRUE (player().carries (knife));
    EXPECT_EQ (total ("Broke Weapon"), 0);
}

TEST_F (ToolOnMonster, AWeaponThatBreaksOnTheKillingBlowIsReportedBeforeTheKill)
{
    // clang-format off
    setLevel ({ "########",
                "#.@ab..#",
                "########" }, { { 'a', { "Orc", {}, 1 } }, { 'b', { "Goblin", {}, 5 } } });
    // clang-format on
    player().health = player().maxHealth = 1000;
    // The Goblin logs its turn, which shows where the monsters' turns fall among the messages.
    creature ('b').announceActs = true;

    auto* hammer = carryNew<Mallet> (false);
    // With one use left, this strike spends the last one and the Mallet breaks.
    hammer->usesLeft = 1;
    player().wieldedIndex = 0;
    // Own damage 4 plus the bonus of 1 is more than the Orc's 1 health.
    scriptThen ({ 4 });

    engine->movePlayer (3);

    // Order checked: the breakage comes between the strike and the kill, and the Goblin's turn
    // comes last; being unknown, the Mallet is named 'Hammer'.
    EXPECT_EQ (messages(), juce::StringArray ({ "You hammer the Orc with the Hammer...", "The Hammer broke.",
                                                "The Orc was killed.", "The Goblin acts." }));
    EXPECT_FALSE (player().carries (hammer));
    // Breaking also unwields: the index falls to -1.
    EXPECT_EQ (player().wieldedIndex, -1);
    EXPECT_EQ (total ("Broke Weapon"), 1);
    EXPECT_EQ (total ("Killed Orc"), 1);
    EXPECT_EQ (engine->level.monsters.size(), 1);
}

TEST_F (ToolOnMonster, TheGirderHitsAsHardWhateverTheWandererStrength)
{
    auto* girder = carryNew<IndustrialGirder>();
    TestMonster orc ("Orc", {}, 100);
    // 60 / 12 = 5 would mean a bonus draw, so using up exactly the one scripted draw shows the
    // Girder takes none.
    player().strength = 60;
    scriptThen ({ 20 });

    girder->applyToMonster (orc, player());

    // Draw 20 gives 20 own damage, with nothing added.
    EXPECT_EQ (orc.health, 80);
    EXPECT_TRUE (tookExactlyTheScript());
}

TEST_F (ToolOnMonster, TheNewspaperTellsADogOffRatherThanAngeringIt)
{
    auto* paper = carryNew<Newspaper> (true);
    TestMonster dog ("Dog", "Canine", 100);
    TestMonster hotDog ("Hot Dog", "Canine", 100);
    // Both start angry, and both have the Canine trait; only the one named Dog gets calmed.
    dog.attackedByPlayer = hotDog.attackedByPlayer = true;

    paper->applyToMonster (dog, player());
    paper->applyToMonster (hotDog, player());

    EXPECT_FALSE (dog.attackedByPlayer);
    EXPECT_TRUE (hotDog.attackedByPlayer);
    // Two hits at one use each, as in the strike table, leave 0.
    EXPECT_EQ (paper->usesLeft, 0);
}

TEST_F (ToolOnMonster, TheNewspaperBurnsUpOnAFieryCreature)
{
    // clang-format off
    setLevel ({ "#######",
                "#.@a..#",
                "#######" }, { { 'a', { "Fire", "Fire Incorporeal", 100 } } });
    // clang-format on
    player().health = player().maxHealth = 1000;
    auto* paper = carryNew<Newspaper> (false);
    // An empty script: a Newspaper strike on a Fire creature takes no draw.
    scriptThen ({});

    engine->applyItemToMonster (3, 1, paper);

    EXPECT_EQ (messages(), juce::StringArray ({ "You hit the Fire with the Mystery Document...",
                                                "The Mystery Document disintegrated." }));
    // The bonus of 1 plus the Newspaper's fixed 1: 100 - 2 = 98.
    EXPECT_EQ (creature ('a').health, 98);
    EXPECT_FALSE (player().carries (paper));
    EXPECT_EQ (total ("Broke Item"), 1);
    EXPECT_TRUE (tookExactlyTheScript());
}

TEST_F (ToolOnMonster, ThePlasterHealsACreatureAsFarAsItsMaximum)
{
    struct PlasterCase
    {
        int health;
        int maxHealth;
        const char* heard;
        int after;
    };

    // The Plaster adds up to 2 health, capped at the maximum: 3 becomes 5, 9 becomes 10 and is
    // reported as a gain of 1, and at 10 of 10 nothing changes.
    const PlasterCase cases[] = {
        { 3, 10, "The Orc gained 2HP.", 5 },
        { 9, 10, "The Orc gained 1HP.", 10 },
        { 10, 10, "Nothing happens.", 10 },
    };

    for (auto& c : cases)
    {
        // A new Plaster for every row, since one application leaves usesLeft at 0.
        auto* plaster = carryNew<Plaster>();
        TestMonster orc ("Orc", {}, c.maxHealth);
        orc.health = c.health;
        MessageLog::getInstance().clear();

        plaster->applyToMonster (orc, player());

        EXPECT_EQ (messages(), juce::StringArray ({ "You apply the Plaster to the Orc...", c.heard }));
        EXPECT_EQ (orc.health, c.after);
        EXPECT_EQ (plaster->usesLeft, 0);
    }
}
