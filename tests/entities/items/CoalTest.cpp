// Feeding coal to the Planetary Engine: the way the planet starts turning again.

#include "RocksAndClothesScenario.h"

#include "entities/monsters/Machines.h"

namespace
{
// The four lines printed when a coal restarts the engine; each feed then adds the crumbling line
// after them.
const juce::StringArray engineRestarts { "The Engine shudders and creaks...",
                                         "You hear enormous gears shift into motion...",
                                         "The planet suddenly lurches into life!",
                                         "You've done it!  The planet is turning again!  What will you do now?" };

const juce::StringArray engineGurgles { "The Engine gurgles contentedly...", "The Coal crumbles to black dust." };

// Takes the lines by value, so the shared constant stays as it is.
juce::StringArray followedBy (juce::StringArray lines, const juce::String& last)
{
    lines.add (last);
    return lines;
}
} // namespace

class FeedingTheEngine : public RocksAndClothes
{
protected:
    void SetUp() override
    {
        // The scenario's creatures are removed and one Planetary Engine is put at (2, 1), the
        // square every feed below aims at.
        RocksAndClothes::SetUp();
        engine->level.monsters.clear();
        planetaryEngine = new PlanetaryEngine();
        planetaryEngine->x = 2;
        planetaryEngine->y = 1;
        engine->level.monsters.add (planetaryEngine);
    }

    /** Carries one new coal and feeds it to the engine next to the wanderer; returns the messages. */
    juce::StringArray feedOneCoal()
    {
        clearMessages();
        // Each call carries a fresh Coal and feeds it, so a test never runs out of coal.
        auto* coal = carried ("Coal");
        engine->applyItemToMonster (2, 1, coal);
        EXPECT_FALSE (player().carries (coal)) << "a coal is used up by feeding";
        return messages();
    }

    PlanetaryEngine* planetaryEngine = nullptr;
};

// Coal::coalNeeded starts at 4 and each feed takes one away: 3 after the first, 1 after the third,
// and the fourth, reaching 0, restarts the planet. Only the first feed reveals the Black Rock as
// Coal. Each coal counts as a Broke Item, and the engine keeps its 500 health.
TEST_F (FeedingTheEngine, ThreeCoalsMakeItGurgleAndTheFourthSetsThePlanetTurning)
{
    // clang-format off
    EXPECT_EQ (feedOneCoal(), juce::StringArray ("The Engine gurgles contentedly...",
                                                 "The Black Rock was a piece of Coal!",
                                                 "The Coal crumbles to black dust."));
    // clang-format on
    EXPECT_EQ (Coal::coalNeeded, 3);

    EXPECT_EQ (feedOneCoal(), engineGurgles);
    EXPECT_EQ (feedOneCoal(), engineGurgles);
    EXPECT_EQ (Coal::coalNeeded, 1);
    EXPECT_FALSE (player().engineRestarted);
    EXPECT_EQ (total ("Yatta!"), 0);

    EXPECT_EQ (feedOneCoal(), followedBy (engineRestarts, "The Coal crumbles to black dust."));
    EXPECT_EQ (Coal::coalNeeded, 0);
    EXPECT_TRUE (player().engineRestarted);
    EXPECT_EQ (total ("Yatta!"), 1);

    EXPECT_EQ (total ("Broke Item"), 4);
    EXPECT_EQ (planetaryEngine->health, 500);
    EXPECT_EQ (player().inventory.size(), 0);
}

TEST_F (FeedingTheEngine, EveryCoalAfterThatStartsItAllOverAgain)
{
    // After four coals the count goes below zero, to -1 on the fifth, and the restart lines and
    // the Yatta! tally come again.
    for (int i = 0; i < 4; ++i)
        feedOneCoal();

    EXPECT_EQ (feedOneCoal(), followedBy (engineRestarts, "The Coal crumbles to black dust."));
    EXPECT_EQ (Coal::coalNeeded, -1);
    EXPECT_EQ (total ("Yatta!"), 2);
}

TEST_F (FeedingTheEngine, FeedingDrawsNothingAndNeverHurtsTheEngine)
{
    auto coal = make ("Coal");
    // Two draws are scripted and both must be left over, because feeding takes no random draw; the
    // coal still ends with no uses.
    GameRandom::script ({ 2, 2 });

    coal->applyToMonster (*planetaryEngine, player());

    EXPECT_EQ (GameRandom::scriptedLeft(), 2);
    EXPECT_EQ (planetaryEngine->health, 500);
    EXPECT_EQ (coal->usesLeft, 0);
}

TEST_F (FeedingTheEngine, OnceKnownEveryBlackRockThatIsCoalShowsCoal)
{
    // This coal is carried before any is fed, so it shows Black Rock; once another coal is fed it
    // shows Coal, while Graphite, also a Black Rock, stays unknown, and the next feed has no
    // reveal line.
    auto* waiting = carried ("Coal");
    auto graphite = make ("Graphite");
    ASSERT_EQ (waiting->shownName(), "Black Rock");

    feedOneCoal();

    EXPECT_EQ (waiting->shownName(), "Coal");
    EXPECT_EQ (graphite->shownName(), "Black Rock");
    EXPECT_EQ (feedOneCoal(), engineGurgles);
}

TEST_F (FeedingTheEngine, TheEngineStaysAsHungryAcrossANewGame)
{
    for (int i = 0; i < 3; ++i)
        feedOneCoal();

    // coalNeeded is static, so neither a new GameEngine nor a fresh monster registry resets it:
    // after three feeds, one more restarts the planet.
    engine = std::make_unique<GameEngine>();
    getMonsterConstructors() = MonsterRegistry();
    engine->player.inventory.clear();
    engine->level.monsters.clear();
    auto* newEngine = new PlanetaryEngine();
    newEngine->x = 2;
    newEngine->y = 1;
    engine->level.monsters.add (newEngine);
    engine->player.x = 1;
    engine->player.y = 1;

    EXPECT_EQ (feedOneCoal(), followedBy (engineRestarts, "The Coal crumbles to black dust."));
    EXPECT_TRUE (engine->player.engineRestarted);
}

TEST_F (RocksAndClothes, CoalOnlyFeedsACreatureNamedExactlyPlanetaryEngine)
{
    // Names that differ by case, a trailing blank, a prefix or a missing word are bashed instead.
    // With one scripted draw of 2 the creature drops from 50 to 47, the count stays at 4 and the
    // coal stays unknown, though its one use is still spent.
    for (auto* name : { "planetary engine", "Planetary Engine ", "The Planetary Engine", "Planetary" })
    {
        SCOPED_TRACE (name);
        clearMessages();
        monster().name = name;
        monster().health = 50;
        auto coal = make ("Coal");
        GameRandom::script ({ 2 });

        coal->applyToMonster (monster(), player());

        EXPECT_EQ (messages(), juce::StringArray ("You bash the " + juce::String (name) + " with the Black Rock..."));
        EXPECT_EQ (monster().health, 47);
        EXPECT_EQ (coal->usesLeft, 0);
        EXPECT_EQ (Coal::coalNeeded, 4);
        EXPECT_FALSE (coal->isIdentified());
    }
}
