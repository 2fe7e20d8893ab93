// Bottled Water applied to a Girder makes Irn Bru, and so does the Girder applied to the water.
// The girder belongs to the tools; here a stand-in of the same name plays it, and the real one is
// used when the game has it.

#include "FoodKinds.h"

#include "core/MessageLog.h"
#include "entities/items/Drinks.h"

namespace
{
/** A carried thing with a girder's name and uses; nothing else about it matters to the water. */
TestItem* makeGirder (const juce::String& name = "Girder", int uses = 100)
{
    // The name fills both of the first two arguments, and uses is the count the item starts with;
    // -1 gives a girder that is never spent, as AGirderThatNeverRunsOutIsKept relies on.
    auto* girder = new TestItem (name, name, uses, " is all gone.");
    // Marked as always identified so the messages name it by its true name, as in The Girder is
    // all gone.
    girder->alwaysIdentified = true;
    return girder;
}
} // namespace

class IrnBruMaking : public FoodTest
{
protected:
    void SetUp() override
    {
        FoodTest::SetUp();
        // Each test starts with one fresh Bottled Water in the inventory, not yet identified, so
        // it is reported as the Mystery Liquid.
        water = carryNew<BottledWater>();
    }

    Item* water = nullptr;
};

TEST_F (IrnBruMaking, WaterAppliedToAGirderMakesAKnownIrnBruAndUsesUpBoth)
{
    auto* girder = carry (makeGirder());
    auto turnsBefore = player().turns;

    // An empty script, checked against the draws the recipe takes by drawsTakenExactly at the end
    // of the test.
    scriptDraws ({});
    engine->applyItemToItem (water, girder);

    // The water is the item applied and is reported gone before the girder; the last test shows
    // this order follows which item is applied.
    EXPECT_EQ (messages(), lines ({ "You made some Irn Bru!", "Picked up; Irn Bru", "The Mystery Liquid is all gone.",
                                    "The Girder is all gone." }));
    ASSERT_EQ (player().inventory.size(), 1);
    EXPECT_EQ (player().inventory[0]->name, "Irn Bru");
    EXPECT_EQ (player().inventory[0]->usesLeft, 1);
    EXPECT_TRUE (IrnBru().isIdentified());
    // Making Irn Bru that fits in the rucksack costs one turn; when it is poured away instead, the
    // turn count stays the same.
    EXPECT_EQ (player().turns, turnsBefore + 1);
    EXPECT_EQ (total ("Applied Item to Item"), 1);
    EXPECT_EQ (total ("Broke Item"), 2);
    EXPECT_TRUE (drawsTakenExactly());
}

TEST_F (IrnBruMaking, KnownWaterIsReportedGoneByItsName)
{
    water->setIdentified (true);
    engine->applyItemToItem (water, carry (makeGirder()));

    // Index 2 is the third line, the water's used-up message.
    EXPECT_EQ (messages()[2], "The Bottled Water is all gone.");
}

TEST_F (IrnBruMaking, AFullRucksackPoursTheIrnBruAwayButTheKindIsLearnedAndBothAreSpent)
{
    auto* girder = carry (makeGirder());
    // Strength 2 makes the pick-up fail, as the second expected message shows.
    player().strength = 2;
    auto turnsBefore = player().turns;

    engine->applyItemToItem (water, girder);

    EXPECT_EQ (messages(), lines ({ "You made some Irn Bru!", "You're not strong enough to carry any more stuff.",
                                    "The Mystery Liquid is all gone.", "The Girder is all gone." }));
    EXPECT_TRUE (player().inventory.isEmpty());
    EXPECT_TRUE (IrnBru().isIdentified());
    EXPECT_EQ (player().turns, turnsBefore);
}

TEST_F (IrnBruMaking, AGirderThatNeverRunsOutIsKept)
{
    // A uses count of -1 is left as it is, so the girder survives while the water is spent.
    auto* girder = carry (makeGirder ("Girder", -1));

    engine->applyItemToItem (water, girder);

    EXPECT_TRUE (player().carries (girder));
    EXPECT_EQ (girder->usesLeft, -1);
    EXPECT_FALSE (player().carries (water));
}

TEST_F (IrnBruMaking, OnlyAThingNamedExactlyGirderWillDo)
{
    for (auto name : { "girder", "Girders", "Rusty Girder" })
    {
        SCOPED_TRACE (name);
        // Cleared each round so messages() holds only this name's output.
        MessageLog::getInstance().clear();
        auto* notAGirder = carry (makeGirder (name));

        engine->applyItemToItem (water, notAGirder);

        EXPECT_EQ (messages(), lines ({ "That's a silly thing to do." }));
        // A refused recipe spends neither item and leaves Irn Bru unknown.
        EXPECT_EQ (water->usesLeft, 1);
        EXPECT_EQ (notAGirder->usesLeft, 100);
        EXPECT_FALSE (IrnBru().isIdentified());
    }
}

TEST_F (IrnBruMaking, MadeIrnBruIsDrunkWithoutASurprise)
{
    engine->applyItemToItem (water, carry (makeGirder()));
    // Only the drinking messages are checked, so the log from making it is cleared.
    MessageLog::getInstance().clear();
    player().health = player().maxHealth;

    engine->applyItemToSelf (player().inventory[0]);

    EXPECT_EQ (messages(), lines ({ "You drink the Irn Bru...", "Nothing happens.", "You gained 2HP",
                                    "The Irn Bru is all gone." }));
}

TEST_F (IrnBruMaking, TheGameGirderAppliedToWaterMakesIrnBruToo)
{
    registerAllConstructors();
    auto girder = createByName (getItemConstructors(), "Girder");

    if (girder == nullptr)
        GTEST_SKIP() << "the game has no Girder yet";

    auto* carried = carry (girder.release());
    // The girder is applied to the water here, the reverse of the first test, and its used-up
    // message comes first.
    engine->applyItemToItem (carried, water);

    EXPECT_EQ (messages(), lines ({ "You made some Irn Bru!", "Picked up; Irn Bru", "The Girder is all gone.",
                                    "The Mystery Liquid is all gone." }));
    ASSERT_EQ (player().inventory.size(), 1);
    EXPECT_EQ (player().inventory[0]->name, "Irn Bru");
    EXPECT_TRUE (player().inventory[0]->isIdentified());
}
