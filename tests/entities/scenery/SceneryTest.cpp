// Bushes, gravestones, holes and signs: what the wanderer gets from looking, picking and dancing.

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/LevelStore.h"
#include "engine/Registries.h"
#include "entities/Catalogues.h"
#include "entities/scenery/Bush.h"
#include "entities/scenery/Gravestone.h"
#include "entities/scenery/Hole.h"
#include "entities/scenery/Sign.h"
#include "support/Scenario.h"

namespace
{
// Checks the four scenery kinds' registry order and rarity, then how each answers looking, picking
// up and dancing, with the draws their constructors make for variety, berry count, inscription,
// prize or treasure scripted beforehand. Each test gets a fresh GameEngine with an empty
// inventory, nothing wielded, no monsters, a 7 by 3 floor with the player at (4,2), and a cleared
// message log. pending reads what the log holds so far, and lines gathers expected lines that
// include names built at run time, such as an item's shown name. A last test saves and reloads a
// level to check that a sign's text survives storage unchanged.
juce::StringArray pending() { return MessageLog::getInstance().getPending(); }

// Keeps the given order, so the array compares line by line with the log.
juce::StringArray lines (std::initializer_list<juce::String> texts)
{
    juce::StringArray result;

    for (auto& text : texts)
        result.add (text);

    return result;
}

class SceneryTest : public testing::Test
{
protected:
    SceneryTest()
    {
        engine.player.inventory.clear();
        engine.player.wieldedIndex = -1;
        engine.level.monsters.clear();
        // clang-format off
        engine.level.map = *mapFromPicture ({ "#########",
                                            "#.......#",
                                            "#.......#",
                                            "#.......#",
                                            "#########" });
        // clang-format on
        engine.player.x = 4;
        engine.player.y = 2;
        // The log is a single shared instance, so it is cleared to drop lines left by earlier
        // tests.
        MessageLog::getInstance().clear();
    }

    GameEngine engine;
};

struct SceneryRow
{
    const char* name;
    float rarity;
};

// In the order the scenery registry lists them.
const SceneryRow catalogue[] = {
    { "Bush", 0.5f },
    { "Gravestone", 0.5f },
    { "Hole", 0.5f },
    { "Sign", 0.5f },
};
} // namespace

// One entry per scenery row in table order, each with true as its second value.
std::vector<CatalogueEntry> sceneryCatalogueEntries()
{
    std::vector<CatalogueEntry> entries;

    for (auto& row : catalogue)
        entries.push_back ({ row.name, true });

    return entries;
}

TEST_F (SceneryTest, EveryKindIsRegisteredInOrderWithItsRarity)
{
    auto& kinds = getSceneryConstructors();
    ASSERT_EQ (kinds.size(), (int) std::size (catalogue));

    // Indexes line up because the table follows the registry's order, so a reordered registry
    // fails here.
    for (int i = 0; i < kinds.size(); ++i)
    {
        SCOPED_TRACE (catalogue[i].name);
        EXPECT_EQ (kinds[i].getName(), catalogue[i].name);
        EXPECT_EQ (kinds[i].getRarity(), catalogue[i].rarity);

        // A made object must carry the same name and rarity its registry entry reports.
        std::unique_ptr<Scenery> made (kinds[i].create());
        EXPECT_EQ (made->name, catalogue[i].name);
        EXPECT_EQ (made->rarity, catalogue[i].rarity);
    }
}

TEST_F (SceneryTest, ABushIsPickedUntilItIsBare)
{
    GameRandom::script ({ 0, 1 }); // a Blackberry bush with two berries
    Bush bush;
    EXPECT_EQ (bush.extraText, "Blackberry");
    EXPECT_EQ (bush.berries, 2);

    // The first look sees berries, the last sees a bare bush: two picks succeed, the third finds
    // none.
    bush.onLook();
    bush.onPickUp (engine);
    bush.onPickUp (engine);
    bush.onPickUp (engine);
    bush.onLook();

    // Made from the registry so the expected line uses the same shown name the pickup prints.
    auto shown = createByName (getItemConstructors(), "Blackberry")->shownName();
    EXPECT_EQ (pending(), lines ({ "This bush has berries of some kind.", "You pick a berry...", "Picked up; " + shown,
                                   "You pick a berry...", "Picked up; " + shown,
                                   "There are no more berries on this bush.", "A bush." }));
    EXPECT_EQ (engine.player.inventory.size(), 2);
}

TEST_F (SceneryTest, AMagicberryBushHasOneBerryAndAFairy)
{
    // These draws make a Magicberry bush with one berry.
    GameRandom::script ({ 11, 2 });
    Bush bush;
    bush.x = 2;
    bush.y = 2;
    EXPECT_EQ (bush.extraText, "Magicberry");
    EXPECT_EQ (bush.berries, 1);

    GameRandom::script ({ 0.3 }); // the fairy's gender
    bush.onPickUp (engine);

    ASSERT_EQ (engine.level.monsters.size(), 1);
    EXPECT_EQ (engine.level.monsters[0]->name, "Fairy");
    // With the bush at (2,2), the top-left square of the 3 by 3 around it, (1,1), is the first
    // floor found.
    EXPECT_EQ (engine.level.monsters[0]->x, 1); // the first floor of the square, row by row from the top
    EXPECT_EQ (engine.level.monsters[0]->y, 1);
    EXPECT_EQ (pending().strings.getLast(), "A Fairy has appeared!");

    MessageLog::getInstance().clear();
    bush.onPickUp (engine);
    EXPECT_EQ (pending(), juce::StringArray ("There are no more berries on this bush."));
}

TEST_F (SceneryTest, ABerryThatDoesNotFitIsLostButPicked)
{
    // Filling the inventory to strength items leaves no room for a berry.
    for (int i = 0; i < engine.player.strength; ++i)
        engine.player.inventory.add (createByName (getItemConstructors(), "Carrot").release());

    GameRandom::script ({ 3, 0 });
    Bush bush;
    bush.onPickUp (engine);

    // The berry is used up even though it could not be carried, and the inventory stays at
    // strength.
    EXPECT_EQ (bush.berries, 0);
    EXPECT_EQ (pending(),
               juce::StringArray ({ "You pick a berry...", "You're not strong enough to carry any more stuff." }));
    EXPECT_EQ (engine.player.inventory.size(), engine.player.strength);
}

// Each case's draws pick one inscription; some take a second draw, and only the Quennick stone
// carries a prize.
TEST_F (SceneryTest, GravestoneInscriptions)
{
    struct Case
    {
        std::initializer_list<double> draws;
        const char* inscription;
        bool prize;
    };

    for (auto c :
         { Case { { 0, 0 }, "Here lies Albert.  We're all glad to be rid of him.", false },
           Case { { 1 }, "He was the smelliest person I'd ever met.", false },
           Case { { 2, 8 }, "Our beloved cat Norman.  Rest in peace.", false }, Case { { 3 }, "Zzz...", false },
           Case { { 4 }, "Go away, we're closed.", false }, Case { { 5 }, "I'm not actually dead...", false },
           Case { { 6 }, "Please water my flowers.", false },
           Case { { 7 }, "This is not a discotheque.  No dancing!", false },
           Case { { 8, 11 }, "Nora was a mean little girl, and deserved what she got.", false },
           Case { { 9 }, "Ssh!", false }, Case { { 10 }, "An unknown time traveller.  b2378 - d2001.", false },
           Case { { 11 }, "Quennick.  R.I.P.", true } })
    {
        GameRandom::script (c.draws);
        Gravestone stone;
        EXPECT_EQ (stone.extraText, c.inscription);
        EXPECT_EQ (stone.hasPrize, c.prize);
        // No draw left means the constructor took exactly the scripted ones.
        EXPECT_EQ (GameRandom::scriptedLeft(), 0);

        MessageLog::getInstance().clear();
        stone.onLook();
        stone.onPickUp (engine);
        // Looking shows the inscription and picking up is always refused.
        EXPECT_EQ (pending(), juce::StringArray ({ c.inscription, "Stop trying to steal gravestones!" }));
    }
}

TEST_F (SceneryTest, OnlyOnePrizeInARun)
{
    // prizesLeft is static and shared across stones, so one prize is allowed for both stones here;
    // it is set back at the end for later tests.
    Gravestone::prizesLeft = 1;
    GameRandom::script ({ 11 });
    Gravestone quennick;
    GameRandom::script ({ 11 });
    Gravestone another;

    // Dancing twice at the prize stone and once at the other still yields one Onion Ring, leaving
    // prizesLeft at 0.
    quennick.onDance (engine.player);
    quennick.onDance (engine.player);
    another.onDance (engine.player);

    ASSERT_EQ (engine.player.inventory.size(), 1);
    EXPECT_EQ (engine.player.inventory[0]->name, "Onion Ring");
    EXPECT_EQ (pending(), juce::StringArray ({ "You get a prize!", "Picked up; Onion Ring" }));
    EXPECT_EQ (Gravestone::prizesLeft, 0);

    Gravestone::prizesLeft = 1;
}

TEST_F (SceneryTest, AHoleGivesItsTreasureOnce)
{
    // A draw of 1 gives treasure; the 0 below gives none.
    GameRandom::script ({ 1 });
    Hole hole;
    ASSERT_TRUE (hole.hasTreasure);

    hole.onLook();
    hole.onPickUp (engine);
    ASSERT_EQ (engine.player.inventory.size(), 1);
    // The treasure item is taken from the inventory because the test does not fix which one it is.
    auto found = engine.player.inventory[0]->shownName();

    hole.onPickUp (engine);
    hole.onLook();

    // "Picked up" comes before the find line, and once emptied the hole's look changes to its
    // plain text.
    EXPECT_EQ (pending(), lines ({ "You see something glinting at the bottom of the hole.", "Picked up; " + found,
                                   "You find a " + found + " at the bottom of the hole.", "This hole is empty.",
                                   "A hole in the ground." }));

    GameRandom::script ({ 0 });
    Hole empty;
    EXPECT_FALSE (empty.hasTreasure);
}

TEST_F (SceneryTest, SignsShowTheirTextAndStayPut)
{
    // A draw of 13 picks this text; the text constructor uses no draw.
    GameRandom::script ({ 13 });
    Sign sign;
    EXPECT_EQ (sign.extraText, "4 is the magic number.");

    Sign given ("Mind the gap.");
    given.onLook();
    given.onPickUp (engine);
    EXPECT_EQ (pending(), juce::StringArray ({ "Mind the gap.", "Stop trying to steal Signs!" }));
}

TEST_F (SceneryTest, AStoredSignKeepsItsText)
{
    // The text has quotes, an ampersand and angle brackets, which must come back from storage
    // unchanged.
    auto* sign = engine.level.scenery.add (new Sign ("\"Keep out\" & don't <shout>, it's rude"));
    sign->x = 3;
    sign->y = 2;

    LevelStore store;
    // Saved as level 7 without bones, then loaded into a new Level.
    store.saveLevel (engine.level, 7, Bones::no);

    Level stored;
    store.loadLevel (7, stored);
    auto& scenery = stored.scenery;

    // Sizes are compared rather than assumed, and the sign, added last, is read as the last entry.
    ASSERT_EQ (scenery.size(), engine.level.scenery.size());
    EXPECT_EQ (scenery.getLast()->name, "Sign");
    EXPECT_EQ (scenery.getLast()->extraText, "\"Keep out\" & don't <shout>, it's rude");
    EXPECT_EQ (scenery.getLast()->x, 3);
}
