#pragma once

// The ground for the weapon, tool and gun tests: a real engine on a small level, a sturdy
// wanderer, the monsters' turns without newcomers, and every tool kind a mystery again.

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/ItemKind.h"
#include "support/Scenario.h"

#include <functional>
#include <memory>
#include <vector>

// Everything here lives in its own namespace: other families' tests have kinds and helpers of
// their own in the same program.
namespace toolTests
{
/** Makes a fresh item of one kind. */
using MakeItem = std::function<std::unique_ptr<Item>()>;

template <class T>
MakeItem make()
{
    return [] { return std::unique_ptr<Item> (new T()); };
}

/** Every kind of the family forgets what it is, so one test's knowledge never leaks into another. */
void forgetEveryToolKind();

//==============================================================================
// Kinds of the other families, as far as these tests need them: the real ones live elsewhere.

class TestGraphite final : public ItemKind<TestGraphite>
{
public:
    TestGraphite()
        : ItemKind ("Graphite", "Black Rock", 0.7f, " crumbles to pencil shavings.", 4, "item_black_rock.png",
                    "item_black_rock.png")
    {
    }

    void applyToItem (Item&, Player&) override {}
    void applyToMonster (Monster&, Player&) override {}
    void applyToSelf (Player&) override {}
};

class TestPotato final : public ItemKind<TestPotato, Identification::always>
{
public:
    TestPotato() : ItemKind ("Potato", "Potato", 0.65f, " is all gone.", 1, "item_potato.png") {}

    void applyToItem (Item&, Player&) override {}
    void applyToMonster (Monster&, Player&) override {}
    void applyToSelf (Player&) override {}
};

class TestBottledWater final : public ItemKind<TestBottledWater>
{
public:
    TestBottledWater()
        : ItemKind ("Bottled Water", "Mystery Liquid", 0.6f, " is all gone.", 1, "item_bottled_water.png")
    {
    }

    void applyToItem (Item&, Player&) override {}
    void applyToMonster (Monster&, Player&) override {}
    void applyToSelf (Player&) override {}
};

//==============================================================================
class ToolTest : public ScenarioTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Player& player() { return engine->player; }

    /** Puts a new item of a kind into the rucksack, known or unknown. */
    Item* carryNew (const MakeItem& maker, bool identified = false);

    template <class T>
    T* carryNew (bool identified = false)
    {
        return static_cast<T*> (carryNew (make<T>(), identified));
    }

    /** The draws the next action will make, followed by a marker that must be left over. */
    static void scriptThen (const std::vector<double>& values);

    /** Whether the action took exactly the scripted draws and not the marker. */
    static bool tookExactlyTheScript() { return GameRandom::scriptedLeft() == 1; }

    static constexpr double marker = 77.0;
};
} // namespace toolTests
