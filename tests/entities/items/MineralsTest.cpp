// Bashing with rocks and gems, and biting gold.

#include "RocksAndClothesScenario.h"

namespace
{
// One row per kind for bashing yourself: the kind made by name, the name shown while it is
// unknown, the health lost at the top of the scripted range, and the uses count expected after one
// bash.
struct SelfBash
{
    const char* kind;
    const char* shownName;
    int mostHealthLost;
    int usesAfter;
};

// Gold is bitten, not bashed: it has a test of its own.
const SelfBash selfBashes[] = {
    { "Coal", "Black Rock", 2, 0 },    { "Graphite", "Black Rock", 2, 3 },      { "Jet", "Black Rock", 1, -2 },
    { "Opal", "Black Rock", 1, -2 },   { "Fool's Gold", "Yellow Rock", 1, 5 },  { "Granite", "Grey Rock", 4, -2 },
    { "Silver", "Grey Rock", 2, 7 },   { "Saphire", "Blue Rock", 1, -2 },       { "Jade", "Green Rock", 1, -2 },
    { "Diamond", "Clear Gem", 5, -1 }, { "Piece of Glass", "Clear Gem", 1, 0 },
};

// One row per kind and draw list for bashing the Test Monster; the draws are queued in order, and
// healthLost already includes the strength bonus of 1.
struct MonsterBash
{
    const char* kind;
    const char* shownName;
    std::vector<double> draws;
    int healthLost; // with strength 12 the strength bonus is always exactly 1
    int usesAfter;
};

// A draw of n where the rock's own damage is drawn from [0, n) wraps round to 0: so each drawn
// range is tried at its top and just past it.
const MonsterBash monsterBashes[] = {
    { "Coal", "Black Rock", { 2 }, 3, 0 },       { "Coal", "Black Rock", { 3 }, 1, 0 },
    { "Graphite", "Black Rock", { 2 }, 3, 3 },   { "Graphite", "Black Rock", { 3 }, 1, 3 },
    { "Silver", "Grey Rock", { 2 }, 3, 8 },      { "Silver", "Grey Rock", { 3 }, 1, 8 },
    { "Granite", "Grey Rock", { 4 }, 5, -1 },    { "Granite", "Grey Rock", { 5 }, 1, -1 },
    { "Diamond", "Clear Gem", { 5 }, 6, -1 },    { "Diamond", "Clear Gem", { 6 }, 1, -1 },
    { "Jet", "Black Rock", {}, 2, -1 },          { "Opal", "Black Rock", {}, 2, -1 },
    { "Gold", "Yellow Rock", {}, 2, 3 },         { "Fool's Gold", "Yellow Rock", {}, 2, 6 },
    { "Saphire", "Blue Rock", {}, 2, -1 },       { "Jade", "Green Rock", {}, 2, -1 },
    { "Piece of Glass", "Clear Gem", {}, 2, 0 },
};
} // namespace

TEST_F (RocksAndClothes, BashingYourselfHurtsUpToTheRocksOwnAmount)
{
    for (auto& row : selfBashes)
    {
        for (auto extra : { 0, 1 })
        {
            SCOPED_TRACE (juce::String (row.kind) + (extra == 0 ? " at the top of its range" : " just past it"));
            clearMessages();
            auto ouchBefore = total ("Ouch");
            player().health = 100;
            auto rock = make (row.kind);
            // The top of the range is scripted first, then one past it: Granite loses 4 health at
            // a draw of 4 and none at a draw of 5.
            GameRandom::script ({ (double) (row.mostHealthLost + extra) });

            rock->applyToSelf (player());

            auto lost = extra == 0 ? row.mostHealthLost : 0;
            auto bashed = "You bash yourself with the " + juce::String (row.shownName) + "...";
            EXPECT_EQ (messages(), juce::StringArray (bashed));
            EXPECT_EQ (player().health, 100 - lost);
            // The Ouch tally grows by exactly the health lost, so by 0 when the draw wraps.
            EXPECT_EQ (total ("Ouch") - ouchBefore, lost);
            EXPECT_EQ (rock->usesLeft, row.usesAfter);
            // The single scripted draw must have been consumed.
            EXPECT_EQ (GameRandom::scriptedLeft(), 0);
        }
    }
}

TEST_F (RocksAndClothes, BashingACreatureGivesTheStrengthBonusAndTheRocksOwnDamage)
{
    for (auto& row : monsterBashes)
    {
        SCOPED_TRACE (juce::String (row.kind) + " with " + juce::String ((int) row.draws.size()) + " draws");
        clearMessages();
        monster().health = 50;
        auto rock = make (row.kind);
        // Unlike the self-bash loop, the draws come from the row and may be several or none.
        scriptDraws (row.draws);

        rock->applyToMonster (monster(), player());

        auto bashed = "You bash the Test Monster with the " + juce::String (row.shownName) + "...";
        EXPECT_EQ (messages(), juce::StringArray (bashed));
        // For Coal a draw of 2 gives the bonus of 1 plus 2, so 3 lost, while a draw of 3 wraps and
        // leaves only the bonus of 1.
        EXPECT_EQ (monster().health, 50 - row.healthLost);
        EXPECT_EQ (rock->usesLeft, row.usesAfter);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
        // Bashing a creature does not identify the rock's kind.
        EXPECT_FALSE (rock->isIdentified());
    }
}

TEST_F (RocksAndClothes, TheStrengthBonusIsDrawnFirstAndOnlyFromStrength24)
{
    struct Case
    {
        int strength;
        std::vector<double> draws;
        int healthLost;
    };

    // Granite's own damage is drawn from [0, 5).
    const Case cases[] = {
        { 11, { 4 }, 4 },    // no bonus at all
        { 23, { 4 }, 5 },    // a bonus of exactly 1, not drawn
        { 24, { 2, 4 }, 6 }, // bonus from [0, 2]
        { 24, { 3, 4 }, 4 }, // 3 is past the bonus range and wraps to 0
        { 36, { 4, 3 }, 3 }, // bonus from [0, 3] first (4 wraps to 0), then the granite's 3
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE ("strength " + juce::String (c.strength) + ", first draw " + juce::String (c.draws.front()));
        monster().health = 50;
        // Granite is the rock in every case, so only the strength decides the bonus.
        player().strength = c.strength;
        auto granite = make ("Granite");
        scriptDraws (c.draws);

        granite->applyToMonster (monster(), player());

        EXPECT_EQ (monster().health, 50 - c.healthLost);
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);
    }
}

TEST_F (RocksAndClothes, BitingGoldTellsItIsGoldOnlyTheFirstTimeAndWearsItAwayInThreeBites)
{
    auto* gold = carried ("Gold");

    // The first bite identifies Gold and takes one of its three uses.
    engine->applyItemToSelf (gold);
    EXPECT_EQ (messages(), juce::StringArray ("You bite the Yellow Rock...", "The Yellow Rock is Gold!"));
    EXPECT_TRUE (gold->isIdentified());
    EXPECT_EQ (gold->usesLeft, 2);

    clearMessages();
    engine->applyItemToSelf (gold);
    EXPECT_EQ (messages(), juce::StringArray ("You bite the Gold..."));
    EXPECT_EQ (gold->usesLeft, 1);

    clearMessages();
    engine->applyItemToSelf (gold);
    // The third bite spends the last use and removes it from the rucksack.
    EXPECT_EQ (messages(), juce::StringArray ("You bite the Gold...", "The Gold crumbles away."));
    EXPECT_FALSE (player().carries (gold));
    EXPECT_EQ (total ("Applied Item to Self"), 1);

    EXPECT_EQ (player().health, 100);
    // Gold is now known for the whole kind, so a fresh Gold shows its true name, while Fool's
    // Gold, also a Yellow Rock, stays unknown.
    EXPECT_EQ (make ("Gold")->shownName(), "Gold");
    EXPECT_EQ (make ("Fool's Gold")->shownName(), "Yellow Rock");
}

TEST_F (RocksAndClothes, BitingKnownGoldDrawsNothingAndSaysNothingMore)
{
    auto gold = make ("Gold");
    gold->setIdentified (true);
    GameRandom::script ({ 1 });

    gold->applyToSelf (player());

    EXPECT_EQ (messages(), juce::StringArray ("You bite the Gold..."));
    // The one scripted draw is still queued, so biting known Gold takes no draw.
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST_F (RocksAndClothes, ADiamondNeverWearsOut)
{
    monster().health = 1000;
    monster().maxHealth = 1000;
    auto* diamond = carried ("Diamond");

    for (int i = 0; i < 10; ++i)
    {
        // The Test Monster stands at (2, 1); each round is one blow to it and one bash to self.
        engine->applyItemToMonster (2, 1, diamond);
        engine->applyItemToSelf (diamond);
    }

    ASSERT_TRUE (player().carries (diamond));
    // After twenty uses the count is still -1 and nothing was broken.
    EXPECT_EQ (diamond->usesLeft, -1);
    EXPECT_EQ (total ("Broke Item"), 0);
}

TEST_F (RocksAndClothes, APieceOfGlassBreaksOnItsFirstBlow)
{
    auto* glass = carried ("Piece of Glass");

    engine->applyItemToMonster (2, 1, glass);

    EXPECT_EQ (messages(),
               juce::StringArray ("You bash the Test Monster with the Clear Gem...", "The Clear Gem shatters."));
    EXPECT_FALSE (player().carries (glass));
    EXPECT_EQ (total ("Broke Item"), 1);
    // The one blow took 2 health, matching the Piece of Glass row in monsterBashes.
    EXPECT_EQ (monster().health, 48);
}

TEST_F (RocksAndClothes, GraphiteWearsDownInFourBlows)
{
    auto* graphite = carried ("Graphite");
    // Identified so the used-up message names it Graphite rather than Black Rock.
    graphite->setIdentified (true);

    // Three blows take its uses from 4 to 1, so it is still carried; the self-bash then spends the
    // last one.
    for (int i = 0; i < 3; ++i)
        engine->applyItemToMonster (2, 1, graphite);

    ASSERT_TRUE (player().carries (graphite));
    clearMessages();
    engine->applyItemToSelf (graphite);

    EXPECT_FALSE (player().carries (graphite));
    // Index 1 is the line after the self-bash message.
    EXPECT_EQ (messages()[1], "The Graphite crumbles to pencil shavings.");
    EXPECT_EQ (total ("Applied Item to Self"), 1);
}
