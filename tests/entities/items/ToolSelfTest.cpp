// Each weapon, tool and gun applied to the wanderer: what it says, how much it may hurt, and
// whether it wears out. The examining tools have tests of their own.

#include "ToolTestKit.h"

#include "entities/items/Bats.h"
#include "entities/items/Blades.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"
#include "entities/items/Sticks.h"
#include "entities/items/Tools.h"

using namespace toolTests;

namespace
{
struct SelfCase
{
    const char* label;
    MakeItem make;
    // Whether the item starts known; this picks the name in the message, e.g. an unknown Butter
    // Knife says Knife and an unknown Wooden Sword says Log.
    bool identified;
    juce::StringArray messages;
    int hurtUpTo; // the n of hurt (n), or -1 when the wanderer is not hurt at all
    // Uses one application takes off; knives and the spade spend none.
    int usesSpent;
};

// Rows marked -1 never hurt, including the Omniwhackers, whose only line is "?".
const std::vector<SelfCase>& selfCases()
{
    static const std::vector<SelfCase> cases {
        // clang-format off
        { "Claw Hammer",         make<Hammer>(),              false, { "You hammer yourself with the Hammer.  Ow!" },                         15,  1 },
        { "Mallet",              make<Mallet>(),              true,  { "You hammer yourself with the Mallet.  Ow!" },                         12,  1 },
        { "Sledgehammer",        make<Sledgehammer>(),        true,  { "You hammer yourself with the Sledgehammer.  Ow!" },                   18,  1 },
        { "Girder",              make<IndustrialGirder>(),    false, { "You hit yourself with the Girder..." },                               20,  1 },
        { "Sharp Knife",         make<SharpKnife>(),          true,  { "You stab yourself with the Sharp Knife.  Ow!" },                      12,  0 },
        { "Butter Knife",        make<ButterKnife>(),         false, { "You stab yourself with the Knife.  Ow!" },                            1,   0 },
        { "Kitchen Knife",       make<KitchenKnife>(),        true,  { "You stab yourself with the Kitchen Knife.  Ow!" },                    9,   0 },
        { "UpsideDown Knife",    make<UpsideDownKnife>(),     true,  { "You stab yourself with the UpsideDown Knife.  Ow!" },                 12,  0 },
        { "Butcher Knife",       make<ButcherKnife>(),        true,  { "You slice yourself with the Butcher Knife.  Ow!" },                   10,  0 },
        { "Spade",               make<Spade>(),               false, { "You dig downwards..." },                                              -1,  0 },
        { "Pointy Stick",        make<PointyStick>(),         false, { "You poke yourself with the Wee Stick.  Ow!" },                        1,   1 },
        { "Pencil",              make<Pencil>(),              true,  { "You poke yourself with the Pencil.  Ow!" },                           1,   1 },
        { "Wooden Dagger",       make<WoodenDagger>(),        true,  { "You stab yourself with the Wooden Dagger.  Ow!" },                    6,   1 },
        { "Wooden Sword",        make<WoodenSword>(),         false, { "You stab yourself with the Log.  Ow!" },                              8,   1 },
        { "Cricket Bat",         make<CricketBat>(),          true,  { "You bash yourself with the Cricket Bat.  Ow!" },                      15,  1 },
        { "Cricket Bat (nails)", make<CricketBatWithNails>(), true,  { "You bash yourself with the Cricket Bat with Nails in it.  Ow!" },     20,  1 },
        { "Big Bat",             make<BigBat>(),              false, { "You bash yourself with the Log.  Ow!" },                              100, 1 },
        { "Raygun",              make<Raygun>(),              true,  { "You shoot yourself with the Raygun.  Ow!" },                          15,  1 },
        { "Water Pistol",        make<WaterPistol>(),         false, { "You shoot yourself with the Mystery Gun.  Ow!" },                     1,   1 },
        { "Omniwhacker",         make<Omniwhacker>(),         true,  { "?" },                                                                 -1,  1 },
        { "Super Omniwhacker",   make<SuperOmniwhacker>(),    false, { "?" },                                                                 -1,  1 },
        { "Broken Omniwhacker",  make<BrokenOmniwhacker>(),   true,  { "?" },                                                                 -1,  1 },
        { "Newspaper",           make<Newspaper>(),           false, { "You read the Mystery Document.  Hmm...  Interesting." },              -1,  1 },
        { "Newspaper (known)",   make<Newspaper>(),           true,  { "You read the Newspaper.  Hmm...  Interesting." },                     -1,  1 },
    };
    // clang-format on

    return cases;
}

// Fixture whose helper applies a case once and returns the health lost.
class ToolOnSelf : public ToolTest
{
protected:
    /** Applies a fresh item of the case's kind with the given draws; returns the health lost. */
    int applyOnce (const SelfCase& c, std::vector<double> draws)
    {
        // A fresh item each call, so uses are counted from that item's own start.
        auto* item = carryNew (c.make, c.identified);
        auto usesBefore = item->usesLeft;
        auto healthBefore = player().health;
        MessageLog::getInstance().clear();
        // The draws given are the whole script; tookExactlyTheScript fails if the item drew more
        // or fewer.
        scriptThen (draws);

        item->applyToSelf (player());

        EXPECT_EQ (messages(), c.messages);
        EXPECT_EQ (usesBefore - item->usesLeft, c.usesSpent);
        EXPECT_TRUE (tookExactlyTheScript());
        return healthBefore - player().health;
    }
};
} // namespace

TEST_F (ToolOnSelf, EachToolSaysWhatItDoesHurtsUpToItsAmountAndWearsAsItShould)
{
    for (auto& c : selfCases())
    {
        SCOPED_TRACE (c.label);

        if (c.hurtUpTo < 0)
        {
            // An empty script proves harmless items draw nothing at all.
            EXPECT_EQ (applyOnce (c, {}), 0);
            continue;
        }

        // The top of the range is reached, and one more wraps round to nothing: hurt (n) draws
        // from exactly 0 ... n.
        EXPECT_EQ (applyOnce (c, { (double) c.hurtUpTo }), c.hurtUpTo);
        // For the Mallet, draw 12 costs 12 health and draw 13 costs nothing.
        EXPECT_EQ (applyOnce (c, { (double) c.hurtUpTo + 1 }), 0);
    }
}

TEST_F (ToolOnSelf, TheGooGunMakesTheWandererTwiceAsQuick)
{
    auto* gun = carryNew<GooGun> (false);
    scriptThen ({});

    // No draw is taken; the gun doubles turnLength to 2.0, leaves 24 uses and costs no health.
    gun->applyToSelf (player());

    EXPECT_EQ (messages(), juce::StringArray ({ "You shoot yourself with the Mystery Gun." }));
    EXPECT_EQ (player().turnLength, 2.0f);
    EXPECT_EQ (gun->usesLeft, 24);
    EXPECT_EQ (player().health, 1000);
    EXPECT_TRUE (tookExactlyTheScript());
}

TEST_F (ToolOnSelf, ThePlasterHealsTwo)
{
    auto* plaster = carryNew<Plaster>();
    player().health = 5;

    // Health rises from 5 to 7, and the single-use plaster ends at 0.
    plaster->applyToSelf (player());

    EXPECT_EQ (messages(), juce::StringArray ({ "You apply the Plaster...", "You gained 2HP" }));
    EXPECT_EQ (player().health, 7);
    EXPECT_EQ (plaster->usesLeft, 0);
}

TEST_F (ToolOnSelf, ThePlasterOnAHealthyWandererDoesNothingButIsStillUsed)
{
    auto* plaster = carryNew<Plaster>();

    // At full health the plaster still reports "Nothing happens." and is still spent.
    plaster->applyToSelf (player());

    EXPECT_EQ (messages(), juce::StringArray ({ "You apply the Plaster...", "Nothing happens." }));
    EXPECT_EQ (plaster->usesLeft, 0);
}

// A one-corridor level with one creature; announceActs makes its turn show in the log between the
// wanderer's actions.
TEST_F (ToolOnSelf, AUsedUpToolIsTakenAwayWithItsMessageAndTheMonstersThenAct)
{
    // clang-format off
    setLevel ({ "#######",
                "#.@.a.#",
                "#######" });
    // clang-format on
    creature ('a').announceActs = true;
    player().health = player().maxHealth = 1000;

    auto* plaster = carryNew<Plaster>();
    auto* spade = carryNew<Spade>();

    // Through the engine, the spent plaster is removed with its used-up line before the monster
    // acts. The spade spends no use, stays carried and is followed by another monster turn.
    engine->applyItemToSelf (plaster);
    engine->applyItemToSelf (spade);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "You apply the Plaster...", "Nothing happens.", "The Plaster is used up.",
                                    "The Test Monster acts.", "You dig downwards...", "The Test Monster acts." }));
    EXPECT_FALSE (player().carries (plaster));
    EXPECT_TRUE (player().carries (spade));
    EXPECT_EQ (total ("Applied Item to Self"), 1);
}
