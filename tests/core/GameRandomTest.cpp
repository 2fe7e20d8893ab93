/*
 * Checks GameRandom's static draws. setSeed restarts a repeatable sequence for both nextInt and
 * nextFloat; nextInt (n) stays within 0 to n - 1, and nextFloat within [0, 1). script queues
 * values that later draws return first, in order, and both setSeed and clearScript drop that
 * queue.
 */
#include "core/GameRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Makes count whole-number draws below n, in order, so that sequences can be compared.
std::vector<int> draws (int count, int n)
{
    std::vector<int> values;

    for (int i = 0; i < count; ++i)
        values.push_back (GameRandom::nextInt (n));

    return values;
}
} // namespace

TEST (GameRandom, ASeedRestartsTheSameSequence)
{
    GameRandom::setSeed (42);
    auto first = draws (50, 1000);
    auto firstFloat = GameRandom::nextFloat();

    GameRandom::setSeed (42);
    EXPECT_EQ (draws (50, 1000), first);
    EXPECT_EQ (GameRandom::nextFloat(), firstFloat);

    GameRandom::setSeed (43);
    EXPECT_NE (draws (50, 1000), first);
}

TEST (GameRandom, WholeNumbersStayBelowTheirBoundAndCoverIt)
{
    std::set<int> seen;

    for (auto value : draws (2000, 7))
    {
        ASSERT_GE (value, 0);
        ASSERT_LT (value, 7);
        seen.insert (value);
    }

    EXPECT_EQ (seen.size(), 7u);
    EXPECT_EQ (GameRandom::nextInt (1), 0);
}

TEST (GameRandom, FloatsLieInTheHalfOpenUnitInterval)
{
    for (int i = 0; i < 2000; ++i)
    {
        auto value = GameRandom::nextFloat();
        ASSERT_GE (value, 0.0f);
        ASSERT_LT (value, 1.0f);
    }
}

TEST (GameRandom, ScriptedValuesComeFirstInOrder)
{
    GameRandom::script ({ 3, 0.25, 5 });
    GameRandom::script ({ 1 });
    // Script calls append: three values plus one.
    EXPECT_EQ (GameRandom::scriptedLeft(), 4);

    EXPECT_EQ (GameRandom::nextInt (10), 3);
    EXPECT_FLOAT_EQ (GameRandom::nextFloat(), 0.25f);
    EXPECT_EQ (GameRandom::nextInt (4), 1) << "out of range values are taken modulo the bound";
    // The value from the second script call comes last.
    EXPECT_EQ (GameRandom::nextInt (2), 1);
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);
}

TEST (GameRandom, SeedingForgetsScriptedValues)
{
    GameRandom::script ({ 1, 2, 3 });
    GameRandom::setSeed (7);
    // Seeding empties the queue.
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    auto expected = draws (5, 100);
    GameRandom::script ({ 99 });
    GameRandom::clearScript();
    GameRandom::setSeed (7);
    // clearScript also drops the queued 99, so the seeded sequence is unchanged.
    EXPECT_EQ (draws (5, 100), expected);
}
