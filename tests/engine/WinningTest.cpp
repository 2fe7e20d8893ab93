// The whole way to win a game: down to the Planetary Engine on level 50, four coals into it, and
// back up every ladder to the top of level 1.

#include "core/CounterManager.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"
#include "entities/items/Minerals.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace
{
void standOnUpStaircase (GameEngine& engine)
{
    engine.player.x = engine.level.map.upstairsX;
    engine.player.y = engine.level.map.upstairsY;
}

juce::StringArray pending() { return MessageLog::getInstance().getPending(); }

int total (const juce::String& counterName) { return CounterManager::getInstance().getTotal (counterName); }

/** A fresh run: the engine has had no coal and nobody knows what coal looks like. */
class FreshRun
{
public:
    FreshRun() { forget(); }
    ~FreshRun() { forget(); }

private:
    static void forget()
    {
        Coal::resetCoalNeededForTests();
        Coal::kindIdentified() = false;
    }
};
} // namespace

TEST (WinningTheGame, FourCoalsOnLevelFiftyThenUpEveryLadderAndOutOfLevelOne)
{
    FreshRun run;
    GameEngine engine;

    // Before the engine turns, the way out is shut.
    standOnUpStaircase (engine);
    MessageLog::getInstance().clear();
    engine.goUpstairs();
    EXPECT_FALSE (engine.gameOver);
    EXPECT_EQ (pending(), juce::StringArray ("Not until you've got the Earth spinning again, Sunshine..."));

    engine.jumpDown (50);
    ASSERT_EQ (engine.levelNumber, 50);
    auto* planetaryEngine = engine.monsterAt (12, 8);
    ASSERT_NE (planetaryEngine, nullptr);
    ASSERT_EQ (planetaryEngine->name, "Planetary Engine");

    for (int fed = 1; fed <= 4; ++fed)
    {
        SCOPED_TRACE ("coal " + juce::String (fed));
        auto coal = createByName (getItemConstructors(), "Coal");
        ASSERT_NE (coal.get(), nullptr);
        auto* carried = engine.player.inventory.add (coal.release());
        MessageLog::getInstance().clear();

        engine.applyItemToMonster (12, 8, carried);

        EXPECT_FALSE (engine.player.carries (carried));
        EXPECT_EQ (engine.player.engineRestarted, fed == 4);
        EXPECT_EQ (pending().contains ("The Engine gurgles contentedly..."), fed < 4);
    }

    EXPECT_TRUE (pending().contains ("You've done it!  The planet is turning again!  What will you do now?"));
    EXPECT_EQ (total ("Yatta!"), 1);
    EXPECT_FALSE (engine.gameOver);

    for (int level = 50; level > 1; --level)
    {
        SCOPED_TRACE ("leaving level " + juce::String (level));
        standOnUpStaircase (engine);

        engine.goUpstairs();

        ASSERT_EQ (engine.levelNumber, level - 1);
        ASSERT_FALSE (engine.gameOver);
    }

    standOnUpStaircase (engine);
    engine.goUpstairs();

    EXPECT_TRUE (engine.gameOver);
    EXPECT_EQ (engine.levelNumber, 1);
    EXPECT_EQ (total ("Yatta!"), 1);
    EXPECT_EQ (total ("Old Map"), 49);
}
