// Drinks and berries that change what the wanderer knows about everything carried: alcohol's
// forgetting, Brain Juice, Stupid Juice, Befuddlement Juice and the Magicberry; and Irn Bru, which
// gives itself away at the first taste.

#include "FoodKinds.h"

#include "core/MessageLog.h"
#include "entities/items/Berries.h"
#include "entities/items/Drinks.h"
#include "entities/items/Food.h"

// Adds helpers that turn the whole inventory into one list, so a single assertion covers every
// item's known state.
class FoodRucksack : public FoodTest
{
protected:
    /** "Lemonade known" per item, so a whole rucksack compares in one readable assertion. */
    juce::StringArray knowledge() const
    {
        // Items are listed in inventory order, and each uses its real name whether known or not,
        // so a forgotten Whisky reads "Whisky unknown".
        juce::StringArray result;

        for (auto* item : engine->player.inventory)
            result.add (item->name + (item->isIdentified() ? " known" : " unknown"));

        return result;
    }

    // Takes juce::String rather than const char*, so expected lists can mix literals with built
    // names such as drink->name + " unknown".
    static juce::StringArray expected (std::initializer_list<juce::String> texts)
    {
        juce::StringArray result;

        for (auto& text : texts)
            result.add (text);

        return result;
    }
};

//==============================================================================
TEST_F (FoodRucksack, AlcoholForgetsTheLastKnownKindWithOneChanceInFour)
{
    // Eight alcoholic kinds, each run with every draw from 0 to 3.
    const std::vector<KindMaker> alcohol { kind<Whisky>(),  kind<Ale>(),       kind<Lager>(),    kind<Vodka>(),
                                           kind<RedWine>(), kind<WhiteWine>(), kind<RoseWine>(), kind<Champagne>() };

    for (auto& drinkKind : alcohol)
    {
        // Each draw uses a fresh rucksack of Lemonade (known), Blackberry (known) and the drink
        // (unknown), so no run leaks into the next.
        for (auto draw : { 0, 1, 2, 3 })
        {
            forgetEveryFoodKind();
            player().inventory.clear();
            carryNew<Lemonade> (true);
            carryNew<Blackberry> (true);
            auto* drink = carryNew (drinkKind);
            SCOPED_TRACE ((drink->name + ", drawing " + juce::String (draw)).toStdString());

            // Every case takes exactly one draw; only 3 forgets, and what it forgets is the
            // Blackberry, the last known item, while the Lemonade before it stays known.
            scriptDraws ({ (double) draw });
            drink->applyToSelf (player());

            EXPECT_EQ (knowledge(), expected ({ "Lemonade known", draw == 3 ? "Blackberry unknown" : "Blackberry known",
                                                drink->name + " unknown" }));
            EXPECT_TRUE (drawsTakenExactly());
        }
    }
}

// Here the Whisky is both known and last, so draw 3 forgets the Whisky itself.
TEST_F (FoodRucksack, AlcoholMayForgetTheDrinkItselfBeforeItIsGone)
{
    carryNew<Lemonade> (true);
    auto* whisky = carryNew<Whisky> (true);

    // Because the Whisky is forgotten before it is used up, its last message already calls it
    // "Mystery Liquid".
    scriptDraws ({ 3 });
    engine->applyItemToSelf (whisky);

    EXPECT_EQ (messages(),
               lines ({ "You drink the Whisky...", "Nothing happens.", "The Mystery Liquid is all gone." }));
    EXPECT_EQ (knowledge(), expected ({ "Lemonade known" }));
    // A freshly made Whisky reads the kind's flag, which shows the forgetting lasts after the
    // drunk item is gone.
    EXPECT_FALSE (Whisky().isIdentified());
    EXPECT_EQ (total ("Applied Item to Self"), 1);
    EXPECT_TRUE (drawsTakenExactly());
}

// Cabbage is carried without being marked known yet still reads known; it is the last known item,
// draw 3 leaves it known, and the earlier Lemonade is untouched.
TEST_F (FoodRucksack, AlcoholForgettingStopsAtAKindThatIsNeverAMystery)
{
    carryNew<Lemonade> (true);
    carryNew<Cabbage>();
    auto* ale = carryNew<Ale>();

    scriptDraws ({ 3 });
    ale->applyToSelf (player());

    EXPECT_EQ (knowledge(), expected ({ "Lemonade known", "Cabbage known", "Ale unknown" }));
    EXPECT_TRUE (drawsTakenExactly());
}

// The draw is still taken when nothing is known, as drawsTakenExactly checks.
TEST_F (FoodRucksack, AlcoholWithNothingKnownForgetsNothing)
{
    carryNew<Lemonade>();
    auto* lager = carryNew<Lager>();

    scriptDraws ({ 3 });
    lager->applyToSelf (player());

    EXPECT_EQ (knowledge(), expected ({ "Lemonade unknown", "Lager unknown" }));
    EXPECT_TRUE (drawsTakenExactly());
}

// One draw per drink: 0, 1, 3, 2, 0; only the third is 3, so the Lemonade is known after drinks 1
// and 2 and unknown from drink 3 on.
TEST_F (FoodRucksack, AVodkaLastsFiveDrinksAndEveryOneMayMakeTheWandererForget)
{
    carryNew<Lemonade> (true);
    auto* vodka = carryNew<Vodka>();
    player().health = 1;
    player().maxHealth = 100;

    scriptDraws ({ 0, 1, 3, 2, 0 });

    for (int drink = 1; drink <= 5; ++drink)
    {
        SCOPED_TRACE ("drink " + std::to_string (drink));
        // The log is cleared every round, so the final message check sees only the fifth drink.
        MessageLog::getInstance().clear();
        engine->applyItemToSelf (vodka);

        if (drink < 5)
        {
            EXPECT_EQ (messages(), lines ({ "You drink the Mystery Liquid...", "You gained 1HP" }));
            EXPECT_EQ (vodka->usesLeft, 5 - drink);
        }

        // The Lemonade stays at index 0 the whole time, because the vodka is carried after it.
        EXPECT_EQ (player().inventory[0]->isIdentified(), drink < 3);
    }

    EXPECT_EQ (messages(),
               lines ({ "You drink the Mystery Liquid...", "You gained 1HP", "The Mystery Liquid is all gone." }));
    EXPECT_EQ (knowledge(), expected ({ "Lemonade unknown" }));
    // Health climbs from 1 to 6, one HP for each of the five drinks.
    EXPECT_EQ (player().health, 6);
    EXPECT_EQ (player().drunkenness, 10);
    EXPECT_EQ (player().soberingDelay, 12);
    EXPECT_EQ (total ("Alcoholic"), 10);
    // Applied Item to Self counts once across all five drinks.
    EXPECT_EQ (total ("Applied Item to Self"), 1);
    EXPECT_TRUE (drawsTakenExactly());
}

// Starting drunkenness at 10 makes a single Champagne fatal; the draw of 3 is still taken and the
// Lemonade is still forgotten.
TEST_F (FoodRucksack, OneDrinkTooManyKillsAndStillMayMakeTheWandererForget)
{
    carryNew<Lemonade> (true);
    auto* champagne = carryNew<Champagne>();
    player().drunkenness = 10;

    scriptDraws ({ 3 });
    champagne->applyToSelf (player());

    EXPECT_EQ (messages(),
               lines ({ "You drink the Mystery Liquid...", "Nothing happens.", "You drank yourself to death..." }));
    EXPECT_EQ (player().health, 0);
    EXPECT_EQ (knowledge(), expected ({ "Lemonade unknown", "Champagne unknown" }));
    EXPECT_TRUE (drawsTakenExactly());
}

//==============================================================================
TEST_F (FoodRucksack, BrainJuiceIdentifiesEveryCarriedKindItselfIncluded)
{
    carryNew<Whisky>();
    carryNew<Blackberry>();
    carryNew<Cabbage>();
    carryNew<YuleLog>();
    carry (new TestItem ("Pebble", "Mystery Pebble"));
    auto* brainJuice = carryNew<BrainJuice>();
    auto scoreBefore = player().score;

    // No draws are queued, so any random draw would take the trailing value and fail
    // drawsTakenExactly.
    scriptDraws ({});
    engine->applyItemToSelf (brainJuice);

    // The Brain Juice identifies itself before it is used up, so its last message uses its real
    // name.
    EXPECT_EQ (messages(), lines ({ "You drink the Mystery Liquid...", "The Brain Juice is all gone." }));
    EXPECT_EQ (knowledge(),
               expected ({ "Whisky known", "Blackberry known", "Cabbage known", "Yule Log known", "Pebble known" }));
    EXPECT_TRUE (BrainJuice().isIdentified());
    EXPECT_EQ (testCalls(), lines ({ "identify Pebble 1", "act Dog", "act Fire" }));
    EXPECT_EQ (total ("Examine"), 1);
    EXPECT_EQ (player().score, scoreBefore + 1);
    EXPECT_TRUE (drawsTakenExactly());
}

// Calling applyToSelf directly, not through the engine, gives no act calls and no "all gone" line;
// with everything already known, no identify call happens either.
TEST_F (FoodRucksack, BrainJuiceLeavesKnownKindsAlone)
{
    carry (new TestItem ("Pebble", "Mystery Pebble"));
    TestItem::identified = true;
    auto* brainJuice = carryNew<BrainJuice> (true);

    brainJuice->applyToSelf (player());

    EXPECT_TRUE (testCalls().isEmpty());
    EXPECT_EQ (messages(), lines ({ "You drink the Brain Juice..." }));
}

// Cake starts known as a knownFromStart kind and is forgotten; Cabbage stays known; the Pebble
// receives identify 0.
TEST_F (FoodRucksack, StupidJuiceMakesEveryCarriedKindAMysteryAgainItselfIncluded)
{
    carryNew<Whisky> (true);
    carryNew<Cake>();
    carryNew<Cabbage>();
    carry (new TestItem ("Pebble", "Mystery Pebble"));
    TestItem::identified = true;
    auto* stupidJuice = carryNew<StupidJuice> (true);

    scriptDraws ({});
    engine->applyItemToSelf (stupidJuice);

    // The juice forgets itself too, so by its last message it is a "Mystery Liquid".
    EXPECT_EQ (messages(), lines ({ "You drink the Stupid Juice...", "The Mystery Liquid is all gone." }));
    EXPECT_EQ (knowledge(), expected ({ "Whisky unknown", "Cake unknown", "Cabbage known", "Pebble unknown" }));
    EXPECT_EQ (testCalls(), lines ({ "identify Pebble 0", "act Dog", "act Fire" }));
    EXPECT_EQ (total ("Applied Item to Self"), 1);
    EXPECT_TRUE (drawsTakenExactly());
}

// Cake's unidentified name in the catalogue is also "Cake", so forgetting it leaves its shown name
// unchanged.
TEST_F (FoodRucksack, AForgottenCakeIsStillCalledCake)
{
    auto* cake = carryNew<Cake>();
    carryNew<StupidJuice>()->applyToSelf (player());

    EXPECT_FALSE (cake->isIdentified());
    EXPECT_EQ (cake->shownName(), "Cake");
}

// Five carried items take five draws, Cabbage's included; 0 forgets and 1 or 2 keep, so Whisky and
// the juice itself are forgotten while Cabbage, drawn 0, stays known.
TEST_F (FoodRucksack, BefuddlementJuiceSlowsTheWandererAndForgetsEachKindWithOneChanceInThree)
{
    carryNew<Whisky> (true);
    carryNew<Lemonade> (true);
    carryNew<Cake>();
    carryNew<Cabbage>();
    auto* befuddlement = carryNew<BefuddlementJuice> (true);
    player().turnLength = 3.5f;

    scriptDraws ({ 0, 1, 2, 0, 0 });
    befuddlement->applyToSelf (player());

    EXPECT_EQ (messages(), lines ({ "You drink the Befuddlement Juice..." }));
    // 3.5 doubled to 7.0 is exact in float, so EXPECT_EQ is safe here.
    EXPECT_EQ (player().turnLength, 7.0f);
    EXPECT_EQ (knowledge(), expected ({ "Whisky unknown", "Lemonade known", "Cake known", "Cabbage known",
                                        "Befuddlement Juice unknown" }));
    EXPECT_TRUE (drawsTakenExactly());
}

// Draw 1 identifies and 0 does not: the first Whisky gets 1, the Lemonade gets 0; Cabbage, Cake
// and the known Magicberry take no draw.
TEST_F (FoodRucksack, MagicberryIdentifiesEachStillUnknownKindWithOneChanceInTwo)
{
    carryNew<Whisky>();
    carryNew<Whisky>();
    carryNew<Lemonade>();
    carryNew<Cabbage>();
    carryNew<Cake>();
    auto* magicberry = carryNew<Magicberry> (true);
    player().health = 20;
    player().maxHealth = 100;
    auto strengthBefore = player().strength;
    auto scoreBefore = player().score;

    // The second Whisky is known by the time it is reached, so it takes no draw.
    scriptDraws ({ 1, 0 });
    magicberry->applyToSelf (player());

    // Health goes 20 + 10 + 2 = 32, and maxHealth rises by the same 2.
    EXPECT_EQ (messages(), lines ({ "You eat the Magicberry...", "You gained 10HP", "You gained 2HP" }));
    EXPECT_EQ (knowledge(), expected ({ "Whisky known", "Whisky known", "Lemonade unknown", "Cabbage known",
                                        "Cake known", "Magicberry known" }));
    EXPECT_EQ (player().health, 32);
    EXPECT_EQ (player().maxHealth, 102);
    EXPECT_EQ (player().strength, strengthBefore + 2);
    EXPECT_EQ (player().score, scoreBefore + 4);
    EXPECT_EQ (total ("Get Extra Healthy"), 1);
    EXPECT_TRUE (drawsTakenExactly());
}

TEST_F (FoodRucksack, AnUnknownMagicberryMayIdentifyItself)
{
    auto* magicberry = carryNew<Magicberry>();

    // A single draw of 1 is enough for an unknown Magicberry to identify itself.
    scriptDraws ({ 1 });
    magicberry->applyToSelf (player());

    EXPECT_TRUE (magicberry->isIdentified());
    EXPECT_TRUE (drawsTakenExactly());
}

//==============================================================================
TEST_F (FoodRucksack, IrnBruGivesItselfAwayOnlyAtTheFirstTaste)
{
    // Two copies of the same kind show that the first taste reveals the whole kind.
    auto* first = carryNew<IrnBru>();
    auto* second = carryNew<IrnBru>();
    player().health = 1;
    player().maxHealth = 100;

    first->applyToSelf (player());
    EXPECT_EQ (messages(), lines ({ "You drink the Mystery Liquid...", "You gained 20HP", "You gained 2HP",
                                    "The Mystery Liquid was Irn Bru!" }));
    // The second copy is known before anyone drinks it, because the flag belongs to the kind.
    EXPECT_TRUE (second->isIdentified());

    MessageLog::getInstance().clear();
    second->applyToSelf (player());
    // The reveal line does not come back on the second drink.
    EXPECT_EQ (messages(), lines ({ "You drink the Irn Bru...", "You gained 20HP", "You gained 2HP" }));
}

TEST_F (FoodRucksack, IrnBruMakesTheWandererStrongerFasterAndRaisesTheScore)
{
    auto* irnBru = carryNew<IrnBru> (true);
    auto scoreBefore = player().score;

    irnBru->applyToSelf (player());

    // These values come from the fixture's starting wanderer plus one Irn Bru.
    EXPECT_EQ (player().maxHealth, 6);
    EXPECT_EQ (player().health, 6);
    EXPECT_EQ (player().strength, 14);
    // The expected turn length is built from the same float expression, so the exact comparison
    // can hold.
    EXPECT_EQ (player().turnLength, 4.0f * (1.0f - 2 * 0.001f));
    EXPECT_EQ (player().score, scoreBefore + 4);
    EXPECT_EQ (total ("Get Extra Healthy"), 1);
}

// At full health the healing only logs Maxed Out, yet the engine still removes the cake.
TEST_F (FoodRucksack, HealingAtFullHealthDoesNothingButTheFoodIsEatenAllTheSame)
{
    auto* cake = carryNew<Cake>();

    engine->applyItemToSelf (cake);

    EXPECT_EQ (messages(), lines ({ "You eat the cake...", "Nothing happens.", "The Cake is all gone." }));
    EXPECT_FALSE (player().carries (cake));
    EXPECT_EQ (total ("Maxed Out"), 1);
}

// The first sip leaves the drink carried and records no Applied Item to Self; the second sip
// empties it and records one.
TEST_F (FoodRucksack, AWeakLemonDrinkLastsTwoSips)
{
    auto* drink = carryNew<WeakLemonDrink>();

    engine->applyItemToSelf (drink);
    EXPECT_TRUE (player().carries (drink));
    EXPECT_EQ (total ("Applied Item to Self"), 0);

    engine->applyItemToSelf (drink);
    EXPECT_EQ (messages(),
               lines ({ "You drink the Weak Lemon Drink...", "Nothing happens.", "You drink the Weak Lemon Drink...",
                        "Nothing happens.", "The Weak Lemon Drink is all gone." }));
    EXPECT_EQ (total ("Applied Item to Self"), 1);
}
