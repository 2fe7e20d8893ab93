/*
 * Sets up every weapon, tool and gun test, and gives them a way to control and check the game's
 * random draws. forgetEveryToolKind makes one throwaway item of each kind and marks it unknown, so
 * every kind forgets it was identified; this runs both before and after each test. SetUp starts
 * from the scenario base, puts creature 'a' beside the wanderer on a one-row level, and gives the
 * wanderer 1000 health and strength 12. scriptThen and tookExactlyTheScript work as a pair: the
 * script ends in a marker, and exactly one value left means the action took every scripted draw
 * and no more.
 */
#include "ToolTestKit.h"

#include "core/CounterManager.h"
#include "core/MessageLog.h"
#include "entities/items/Bats.h"
#include "entities/items/Blades.h"
#include "entities/items/Examiners.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"
#include "entities/items/Sticks.h"
#include "entities/items/Tools.h"

namespace toolTests
{
void forgetEveryToolKind()
{
    // TestGraphite and TestBottledWater are reset as well, being kinds that can be unknown;
    // TestPotato is left out, as it is declared with Identification::always.
    for (auto& maker : { make<Hammer>(),
                         make<Mallet>(),
                         make<Sledgehammer>(),
                         make<SharpKnife>(),
                         make<ButterKnife>(),
                         make<ButcherKnife>(),
                         make<KitchenKnife>(),
                         make<UpsideDownKnife>(),
                         make<PointyStick>(),
                         make<Pencil>(),
                         make<WoodenDagger>(),
                         make<WoodenSword>(),
                         make<CricketBat>(),
                         make<CricketBatWithNails>(),
                         make<BigBat>(),
                         make<Raygun>(),
                         make<WaterPistol>(),
                         make<GooGun>(),
                         make<Omniwhacker>(),
                         make<SuperOmniwhacker>(),
                         make<BrokenOmniwhacker>(),
                         make<Newspaper>(),
                         make<TestGraphite>(),
                         make<TestBottledWater>() })
        maker()->setIdentified (false);
}

void ToolTest::SetUp()
{
    ScenarioTest::SetUp();

    // No wandering newcomer may take draws or act in the middle of a test.
    engine->tutorial = true;

    // The engine draws for a themed level on every second look or broken weapon; these tests
    // count the draws of the tools alone.
    CounterManager::getInstance().removeListener (engine.get());

    // Runs before any item is carried, so an item starts unknown unless carryNew asks otherwise.
    forgetEveryToolKind();
    // clang-format off
    setLevel ({ "#######",
                "#.@a..#",
                "#######" });
    // clang-format on

    player().health = player().maxHealth = 1000;
    // Strength 12 gives a strength bonus of exactly 12 / 12 = 1 without a draw, which the strike
    // tests' expected losses rely on.
    player().strength = 12;
    MessageLog::getInstance().clear();
}

void ToolTest::TearDown()
{
    // Runs again on teardown, so the next test, in this family or another, also finds every kind
    // unknown.
    forgetEveryToolKind();
    ScenarioTest::TearDown();
}

Item* ToolTest::carryNew (const MakeItem& maker, bool identified)
{
    auto item = maker();
    // Set while the unique_ptr still owns the item; release then hands it to carry.
    item->setIdentified (identified);
    return carry (item.release());
}

void ToolTest::scriptThen (const std::vector<double>& values)
{
    GameRandom::clearScript();

    for (auto value : values)
        GameRandom::script ({ value });

    // The marker, 77, goes after the values. An action that takes too few draws leaves more than
    // one value, and one that takes too many eats the marker; either way tookExactlyTheScript
    // fails.
    GameRandom::script ({ marker });
}
} // namespace toolTests
