// Putting boots and the onion ring on and off, and giving them away.

#include "RocksAndClothesScenario.h"

namespace
{
// One row per kind of boots, giving the pace each sets: Speedy Boots halve 4 to 2 and Sticky Boots
// double it to 8, whether the wanderer wears them or a creature is given them.
struct BootsRow
{
    const char* kind;
    float turnLengthWorn;  // from the wanderer's usual 4
    float actionCostGiven; // of a creature whose actions usually take 4
};

const BootsRow boots[] = {
    { "Speedy Boots", 2.0f, 2.0f },
    { "Sticky Boots", 8.0f, 8.0f },
};
} // namespace

TEST_F (RocksAndClothes, BootsChangeTheWanderersPaceUntilTakenOffAgain)
{
    for (auto& row : boots)
    {
        // Each kind is tried both unidentified and identified; the messages show the kind's name
        // only when it is known, and Mystery Shoes otherwise.
        for (auto known : { false, true })
        {
            SCOPED_TRACE (juce::String (row.kind) + (known ? ", known" : ", unknown"));
            player().inventory.clear();
            player().turnLength = 4.0f;
            clearMessages();
            auto* shoes = carried (row.kind);
            shoes->setIdentified (known);
            auto shown = known ? juce::String (row.kind) : juce::String ("Mystery Shoes");

            engine->applyItemToSelf (shoes);
            EXPECT_EQ (messages(), juce::StringArray ("You put the " + shown + " on..."));
            EXPECT_EQ (player().turnLength, row.turnLengthWorn);

            clearMessages();
            // The second apply on the same boots takes them off and must bring turnLength back to
            // exactly 4.
            engine->applyItemToSelf (shoes);
            EXPECT_EQ (messages(), juce::StringArray ("You take the " + shown + " off..."));
            EXPECT_EQ (player().turnLength, 4.0f);

            ASSERT_TRUE (player().carries (shoes));
            // Wearing spends nothing: usesLeft stays at -1, the boots stay carried and the Applied
            // Item to Self tally is not counted.
            EXPECT_EQ (shoes->usesLeft, -1);
            EXPECT_EQ (total ("Applied Item to Self"), 0);
        }
    }
}

TEST_F (RocksAndClothes, BootsGivenToACreatureChangeItsPaceAndAreGone)
{
    for (auto& row : boots)
    {
        SCOPED_TRACE (row.kind);
        auto appliedBefore = total ("Applied Item to Monster");
        player().inventory.clear();
        monster().actionCost = 4.0f;
        clearMessages();
        auto* shoes = carried (row.kind);
        auto* granite = carried ("Granite");
        // Wielding the granite lets the test check that giving the boots away leaves the wielded
        // rock in place and the rucksack down to that one item.
        player().wield (granite);
        clearMessages();

        // The creature stands at (2, 1); the boots leave the rucksack and count as one Applied
        // Item to Monster, not as a Broke Item.
        engine->applyItemToMonster (2, 1, shoes);

        EXPECT_EQ (messages(), juce::StringArray ("You give the Mystery Shoes to the Test Monster..."));
        EXPECT_EQ (monster().actionCost, row.actionCostGiven);
        ASSERT_EQ (player().inventory.size(), 1);
        EXPECT_EQ (player().getWielded(), granite);
        EXPECT_EQ (total ("Applied Item to Monster"), appliedBefore + 1);
        EXPECT_EQ (total ("Broke Item"), 0);
    }
}

TEST_F (RocksAndClothes, WornBootsCannotBeGivenAway)
{
    for (auto& row : boots)
    {
        SCOPED_TRACE (row.kind);
        player().inventory.clear();
        player().turnLength = 4.0f;
        monster().actionCost = 4.0f;
        auto* shoes = carried (row.kind);
        // Putting the boots on first means the later gift is refused, with no change to either
        // pace.
        engine->applyItemToSelf (shoes);
        clearMessages();

        engine->applyItemToMonster (2, 1, shoes);

        EXPECT_EQ (messages(), juce::StringArray ("You're already wearing them."));
        EXPECT_EQ (monster().actionCost, 4.0f);
        EXPECT_TRUE (player().carries (shoes));
        EXPECT_EQ (player().turnLength, row.turnLengthWorn);
    }
}

TEST_F (RocksAndClothes, WieldedBootsAreHandedOverInsteadOfStriking)
{
    auto* shoes = carried ("Speedy Boots");
    player().wield (shoes);
    clearMessages();

    // Moving in direction 3 makes the wanderer act on the creature; wielded boots are handed over
    // instead of striking, so its health stays 50 and no weapon breaks, though Hit Monster is
    // still counted once.
    engine->movePlayer (3);

    EXPECT_EQ (messages(), juce::StringArray ("You give the Mystery Shoes to the Test Monster..."));
    EXPECT_EQ (player().inventory.size(), 0);
    EXPECT_EQ (player().wieldedIndex, -1);
    EXPECT_EQ (monster().actionCost, 2.0f);
    EXPECT_EQ (monster().health, 50);
    EXPECT_EQ (total ("Hit Monster"), 1);
    EXPECT_EQ (total ("Broke Weapon"), 0);
}

TEST_F (RocksAndClothes, BootsNotInTheRucksackAreLeftToWhoeverHoldsThem)
{
    auto shoes = make ("Sticky Boots");

    // The boots are made but never carried; applying them straight to the creature still sets its
    // actionCost to 8, and the item keeps its name.
    shoes->applyToMonster (monster(), player());

    EXPECT_EQ (shoes->name, "Sticky Boots");
    EXPECT_EQ (monster().actionCost, 8.0f);
}

TEST_F (RocksAndClothes, TheOnionRingSlowsTheWandererAndMakesItFarHealthier)
{
    // Starting from 4 health, the ring gives 16: maxHealth and health become 4 + 16 = 20, strength
    // 12 + 16 = 28, and turnLength 4 × 8 × (1 − 16 × 0.001) = 31.488.
    player().health = player().maxHealth = 4;
    auto* ring = carry (new OnionRing());

    engine->applyItemToSelf (ring);

    EXPECT_EQ (messages(), juce::StringArray ("You put the Onion Ring on...", "You gained 16HP"));
    EXPECT_EQ (player().maxHealth, 20);
    EXPECT_EQ (player().health, 20);
    EXPECT_EQ (player().strength, 28);
    EXPECT_FLOAT_EQ (player().turnLength, 4.0f * 8.0f * (1.0f - 16.0f * 0.001f));
    EXPECT_EQ (total ("Get Extra Healthy"), 1);

    clearMessages();
    engine->applyItemToSelf (ring);

    EXPECT_EQ (messages(), juce::StringArray ("You take the Onion Ring off...", "You gained -16HP"));
    EXPECT_EQ (player().maxHealth, 4);
    EXPECT_EQ (player().health, 4);
    EXPECT_EQ (player().strength, 12);
    // Taking the ring off reverses each change; turnLength is compared within 0.01 because undoing
    // the float multiplication need not give exactly 4.
    EXPECT_NEAR (player().turnLength, 4.0f, 0.01f);
    EXPECT_TRUE (player().carries (ring));
}

TEST_F (RocksAndClothes, TheOnionRingGivenAwaySlowsAndHealsTheCreature)
{
    struct Case
    {
        int health;
        const char* healed;
        int healthAfter;
    };

    // The gift heals by 16 but never past 50: 10 goes to 26, 40 gains only 10, and at 50 nothing
    // happens; in every case the creature's actionCost goes from 4 to 32.
    const Case cases[] = {
        { 10, "The Test Monster gained 16HP.", 26 },
        { 40, "The Test Monster gained 10HP.", 50 },
        { 50, "Nothing happens.", 50 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.health);
        monster().health = c.health;
        monster().actionCost = 4.0f;
        auto* ring = carry (new OnionRing());
        clearMessages();

        engine->applyItemToMonster (2, 1, ring);

        EXPECT_EQ (messages(), juce::StringArray ("You give the Onion Ring to the Test Monster...", c.healed));
        EXPECT_EQ (monster().health, c.healthAfter);
        EXPECT_EQ (monster().actionCost, 32.0f);
        EXPECT_EQ (player().inventory.size(), 0);
        EXPECT_EQ (total ("Broke Item"), 0);
    }
}

TEST_F (RocksAndClothes, AWornOnionRingCannotBeGivenAway)
{
    auto* ring = carry (new OnionRing());
    engine->applyItemToSelf (ring);
    clearMessages();

    engine->applyItemToMonster (2, 1, ring);

    // A worn ring is refused like worn boots, with "it" in place of "them", and nothing changes.
    EXPECT_EQ (messages(), juce::StringArray ("You're already wearing it."));
    EXPECT_EQ (monster().actionCost, 4.0f);
    EXPECT_EQ (monster().health, 50);
    EXPECT_TRUE (player().carries (ring));
}
