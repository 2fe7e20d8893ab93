// Weapons, tools and guns applied to another carried item: the refusals, writing with a pencil,
// and the two things that can be made: a Pencil and Irn Bru.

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
// One refusal row: the label a failing row is traced under, the factory for a fresh tool, and the
// single message that applying that tool to an unrelated item must log.
struct ItemCase
{
    const char* label;
    MakeItem make;
    const char* message;
};

// Built once on first call as a function-local static, so every run of the loop reads the same
// rows. Pencil sits among the refusals because writing on the item changes nothing the loop
// checks. PointyStick and IndustrialGirder are here because the Mystery Thing is neither of the
// ingredients the crafting tests use.
const std::vector<ItemCase>& itemCases()
{
    static const std::vector<ItemCase> cases {
        // clang-format off
        { "Claw Hammer",           make<Hammer>(),              "Not yet..." },
        { "Mallet",                make<Mallet>(),              "Not yet..." },
        { "Sledgehammer",          make<Sledgehammer>(),        "Not yet..." },
        { "Girder",                make<IndustrialGirder>(),    "Nope..." },
        { "Sharp Knife",           make<SharpKnife>(),          "Don't play with sharp objects." },
        { "Butcher Knife",         make<ButcherKnife>(),        "Don't play with sharp objects." },
        { "Kitchen Knife",         make<KitchenKnife>(),        "Don't play with sharp objects." },
        { "Wooden Dagger",         make<WoodenDagger>(),        "Don't play with sharp objects." },
        { "Wooden Sword",          make<WoodenSword>(),         "Don't play with sharp objects." },
        { "Pointy Stick",          make<PointyStick>(),         "Don't play with sharp objects." },
        { "Butter Knife",          make<ButterKnife>(),         "Don't play with blunt objects." },
        { "Cricket Bat",           make<CricketBat>(),          "Don't play with blunt objects." },
        { "Cricket Bat with Nails", make<CricketBatWithNails>(), "Don't play with blunt objects." },
        { "Big Bat",               make<BigBat>(),              "Don't play with blunt objects." },
        { "Pencil",                make<Pencil>(),              "You write your name on the Mystery Thing" },
        { "Spade",                 make<Spade>(),               "That's a silly thing to do." },
        { "Plaster",               make<Plaster>(),             "That's a silly thing to do." },
        { "Raygun",                make<Raygun>(),              "Maybe eventually..." },
        { "Water Pistol",          make<WaterPistol>(),         "Not now..." },
        { "Goo Gun",               make<GooGun>(),              "Not now..." },
        { "Omniwhacker",           make<Omniwhacker>(),         "Not gonna happen." },
        { "Super Omniwhacker",     make<SuperOmniwhacker>(),    "Not gonna happen." },
        { "Broken Omniwhacker",    make<BrokenOmniwhacker>(),   "Not gonna happen." },
        { "Newspaper",             make<Newspaper>(),           "Maybe one day..." },
    };
    // clang-format on

    return cases;
}

// Fixture for tools applied to another carried item; each test starts from the base ToolTest setup
// plus the extra kinds registered below.
class ToolOnItem : public ToolTest
{
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // Registers the Irn Bru and potato kinds. The girder test that clears the registries shows
        // that, without Irn Bru registered, the girder refuses even real bottled water.
        registries.item<standIn::IrnBru>().item<TestPotato>();
    }
};
} // namespace

// Each row carries a fresh tool and a 3-use Mystery Thing, empties the log and call record, and
// queues an empty script. The checks then prove the tool logs exactly its one message, draws no
// random numbers, spends no use on either item, hurts nobody (health stays 1000) and leaves both
// items carried.
TEST_F (ToolOnItem, EachToolSaysWhyNothingComesOfItAndNothingChanges)
{
    for (auto& c : itemCases())
    {
        SCOPED_TRACE (c.label);
        auto* tool = carryNew (c.make);
        auto* other = carry (new TestItem ("Test Item", "Mystery Thing", 3));
        auto uses = tool->usesLeft;
        MessageLog::getInstance().clear();
        testCalls().clear();
        // An empty script makes any random draw by the tool fail tookExactlyTheScript.
        scriptThen ({});

        tool->applyToItem (*other, player());

        EXPECT_EQ (messages(), juce::StringArray ({ c.message }));
        EXPECT_EQ (tool->usesLeft, uses);
        EXPECT_EQ (other->usesLeft, 3);
        EXPECT_TRUE (testCalls().isEmpty());
        EXPECT_EQ (player().health, 1000);
        EXPECT_EQ (player().inventory.size(), 2);
        EXPECT_TRUE (tookExactlyTheScript());

        // Emptying the inventory keeps the two-item count true for the next row.
        player().inventory.clear();
    }
}

TEST_F (ToolOnItem, APencilWritesOnWhateverTheItemLooksLike)
{
    auto* pencil = carryNew<Pencil> (true);
    auto* graphite = carryNew<TestGraphite> (false);

    // The first write sees unidentified graphite, so it names the Black Rock. After setIdentified
    // the second names the Graphite. The message follows the item's shown name, and two writes
    // leave the pencil at 10 uses, so writing costs no use.
    engine->applyItemToItem (pencil, graphite);
    graphite->setIdentified (true);
    engine->applyItemToItem (pencil, graphite);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "You write your name on the Black Rock", "You write your name on the Graphite" }));
    EXPECT_EQ (pencil->usesLeft, 10);
}

TEST_F (ToolOnItem, APointyStickAndKnownGraphiteMakeAPencilAndAreBothUsedUp)
{
    // The Spade is carried first so the test can see the new Pencil placed after it once both
    // ingredients are gone.
    carryNew<Spade>();
    auto* stick = carryNew<PointyStick> (false);
    auto* graphite = carryNew<TestGraphite> (true);

    // Known graphite plus the stick crafts a Pencil. The new Pencil is unidentified, and the
    // pickup and snap lines both read Wee Stick, the name the unknown stick shows.
    engine->applyItemToItem (stick, graphite);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "You made a Pencil!", "Picked up; Wee Stick", "The Wee Stick snapped like a twig.",
                                    "The Graphite crumbles to pencil shavings." }));
    ASSERT_EQ (player().inventory.size(), 2);
    EXPECT_EQ (player().inventory[0]->name, "Spade");
    ASSERT_NE (dynamic_cast<Pencil*> (player().inventory[1]), nullptr);
    EXPECT_FALSE (player().inventory[1]->isIdentified());
    EXPECT_EQ (player().inventory[1]->usesLeft, 10);
    // Two breakages are counted, one for the stick and one for the graphite.
    EXPECT_EQ (total ("Broke Item"), 2);
}

TEST_F (ToolOnItem, UnknownGraphiteIsJustABlackRockToTheStick)
{
    auto* stick = carryNew<PointyStick> (true);
    auto* graphite = carryNew<TestGraphite> (false);

    // Unknown graphite is not an ingredient, so the stick gives its ordinary refusal and the test
    // expects 20 and 4 uses left.
    engine->applyItemToItem (stick, graphite);

    EXPECT_EQ (messages(), juce::StringArray ({ "Don't play with sharp objects." }));
    EXPECT_EQ (player().inventory.size(), 2);
    EXPECT_EQ (stick->usesLeft, 20);
    EXPECT_EQ (graphite->usesLeft, 4);
}

TEST_F (ToolOnItem, APencilThatDoesNotFitIsThrownAwayAndTheIngredientsAreStillUsedUp)
{
    auto* stick = carryNew<PointyStick> (true);
    auto* graphite = carryNew<TestGraphite> (true);
    // Fills the rucksack up to the wanderer's strength, so the crafted Pencil has no room.
    carryUntil (player().strength);

    engine->applyItemToItem (stick, graphite);

    EXPECT_EQ (
        messages(),
        juce::StringArray ({ "You made a Pencil!", "You're not strong enough to carry any more stuff.",
                             "The Pointy Stick snapped like a twig.", "The Graphite crumbles to pencil shavings." }));
    // Strength minus two: both ingredients leave the full rucksack and the Pencil is never added,
    // which the loop below confirms.
    EXPECT_EQ (player().inventory.size(), player().strength - 2);

    for (auto* item : player().inventory)
        EXPECT_EQ (dynamic_cast<Pencil*> (item), nullptr);
}

TEST_F (ToolOnItem, AGirderAndBottledWaterMakeKnownIrnBruAndAreBothUsedUp)
{
    auto* girder = carryNew<IndustrialGirder>();
    auto* water = carryNew<TestBottledWater> (false);
    // Cleared after setup so the only recorded call is the one brewing makes.
    testCalls().clear();

    engine->applyItemToItem (girder, water);

    // clang-format off
    EXPECT_EQ (messages(), juce::StringArray ({ "You made some Irn Bru!", "Picked up; Irn Bru", "The Girder is all gone.",
                                                "The Mystery Liquid is all gone." }));
    // Brewing identifies the Irn Bru kind (flag 1), so the result is known even though the water
    // was the unknown Mystery Liquid.
    EXPECT_EQ (testCalls(), juce::StringArray ({ "identify Irn Bru 1" }));
    // clang-format on
    ASSERT_EQ (player().inventory.size(), 1);
    EXPECT_EQ (player().inventory[0]->name, "Irn Bru");
}

TEST_F (ToolOnItem, TheGirderGoesByTheWatersTrueNameAndNeedsIrnBruToExist)
{
    auto* girder = carryNew<IndustrialGirder>();
    auto* lookalike = carry (new TestItem ("Lemonade", "Bottled Water"));

    // The TestItem only looks like Bottled Water; its true name is Lemonade, so the girder refuses
    // it.
    girder->applyToItem (*lookalike, player());

    // With every kind unregistered, even genuine bottled water gets the second "Nope...". Neither
    // item loses a use (100 and 1), and all three stay carried.
    registries.clearAll();
    auto* water = carryNew<TestBottledWater>();
    girder->applyToItem (*water, player());

    EXPECT_EQ (messages(), juce::StringArray ({ "Nope...", "Nope..." }));
    EXPECT_EQ (girder->usesLeft, 100);
    EXPECT_EQ (water->usesLeft, 1);
    EXPECT_EQ (player().inventory.size(), 3);
}

TEST_F (ToolOnItem, IrnBruThatDoesNotFitIsThrownAway)
{
    auto* girder = carryNew<IndustrialGirder>();
    auto* water = carryNew<TestBottledWater>();
    // Same full-rucksack setup as the Pencil case: the Irn Bru is made, has no room and is
    // dropped, while both ingredients are still used up.
    carryUntil (player().strength);

    engine->applyItemToItem (girder, water);

    EXPECT_EQ (messages(),
               juce::StringArray ({ "You made some Irn Bru!", "You're not strong enough to carry any more stuff.",
                                    "The Girder is all gone.", "The Mystery Liquid is all gone." }));
    EXPECT_EQ (player().inventory.size(), player().strength - 2);
}
