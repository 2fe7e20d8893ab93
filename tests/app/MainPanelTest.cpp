// The input modes of the game panel: the title, name entry, the story page, play with pending
// Apply and Zap, the message history, and the final screen.

#include "PanelFixture.h"

#include "app/CommandTable.h"
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"
#include "records/UserFolder.h"
#include "support/Scenario.h"
#include "support/TestKinds.h"

using namespace CommandTable;

namespace
{
int total (const char* counterName) { return CounterManager::getInstance().getTotal (counterName); }
} // namespace

TEST_F (PanelTest, TheTitleIgnoresEveryCommandButItsOwn)
{
    // Every id from 1 to 23 except the four the title reacts to, then 0 and 99, which name no
    // command.
    for (int command = 1; command <= 23; ++command)
    {
        if (command == moveUp || command == thing || command == showNextMessage || command == CommandTable::quit)
            continue;

        panel->perform (command);
    }

    panel->perform (0);
    panel->perform (99);

    EXPECT_TRUE (panel->isTitleShown());
    // Still 1: no command the title ignores takes a turn or counts an interaction.
    EXPECT_EQ (engine().player.turns, 1);
    EXPECT_EQ (total ("Interact"), 0);
    EXPECT_TRUE (overlays.shown.isEmpty());
    EXPECT_FALSE (panel->hasQuit());
}

TEST_F (PanelTest, SpaceOnTheTitleAsksTheNameAndShowsTheStory)
{
    // Queues the answer the name overlay will receive.
    overlays.name ("Ann");
    perform ({ showNextMessage });

    EXPECT_EQ (overlays.shown, juce::StringArray ("name"));
    EXPECT_EQ (engine().player.name, "Ann");
    // Name-iness counts the name's characters: "Ann" gives 3.
    EXPECT_EQ (total ("Name-iness"), 3);
    EXPECT_FALSE (panel->isTitleShown());
    EXPECT_TRUE (panel->isIntroShown());
    EXPECT_EQ (engine().levelNumber, 1);
}

TEST_F (PanelTest, ADepthInTheNameStartsDeeper)
{
    struct Case
    {
        const char* name;
        int level;
    };

    // The number after "Depth" is read past spaces and a '+', and stops at the first non-digit, so
    // "Depth12x3" gives 12. With no digit the result is 0, and an Arabic-Indic digit counts as a
    // non-digit.
    for (auto c : { Case { "Bob Depth 12", 12 }, Case { "Depth12x3", 12 }, Case { "Depth", 0 }, Case { "Depth x", 0 },
                    Case { "Mo Depth  7 and more", 7 }, Case { "Depth +3", 3 },
                    // Another script's digit ends the number, on every system.
                    Case { "Depth \u06635", 0 } })
    {
        SCOPED_TRACE (c.name);
        MainPanel fresh;
        AnswerOverlays answers;
        // Decoded as UTF-8 so the last name keeps its non-ASCII digit.
        answers.name (juce::String (juce::CharPointer_UTF8 (c.name)));
        fresh.setOverlayRunner (&answers);
        fresh.perform (showNextMessage);

        EXPECT_EQ (fresh.getEngine().levelNumber, c.level);
        EXPECT_TRUE (fresh.isIntroShown());
    }
}

TEST_F (PanelTest, ClimbingUpFromADepthStartBringsBackTheKeptFirstLevel)
{
    // Stale text left from a previous game. Climbing to level 2 must show the map present before
    // this game started, not this file.
    getUserFolder().getChildFile ("lev2.lev").replaceWithText ("a level of the last game");
    auto firstLevel = drawMap (engine().level.map);

    startGame ("Depth 3");
    ASSERT_EQ (engine().levelNumber, 3);
    perform ({ rest, goUpstairs });

    ASSERT_EQ (engine().levelNumber, 2);
    EXPECT_EQ (drawMap (engine().level.map), firstLevel);
    EXPECT_EQ (engine().player.x, engine().level.map.downstairsX);
    EXPECT_EQ (engine().player.y, engine().level.map.downstairsY);

    // The ladder down is drawn where the wanderer stands, so the map is not left black.
    auto picture = frame();
    // The 32 by 32 cell under the wanderer.
    auto cell = picture.getClippedImage ({ engine().player.x * 32, engine().player.y * 32, 32, 32 });
    int lit = 0;

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            lit += cell.getPixelAt (x, y) != juce::Colours::black ? 1 : 0;

    // More than 100 of the cell's 1024 pixels must be lit.
    EXPECT_GT (lit, 100);
}

TEST_F (PanelTest, LeavingTheStoryDeletesTheLastGamesLevelsButNotItsBones)
{
    auto folder = getUserFolder();
    // Left over from an earlier game: the level must go, the bones must stay.
    folder.getChildFile ("lev7.lev").replaceWithText ("old level");
    folder.getChildFile ("lev7.bon").replaceWithText ("old bones");

    startGame();

    EXPECT_FALSE (panel->isIntroShown());
    EXPECT_FALSE (folder.getChildFile ("lev7.lev").exists());
    EXPECT_TRUE (folder.getChildFile ("lev7.bon").exists());
    EXPECT_EQ (engine().player.turns, 1);
}

TEST_F (PanelTest, TheTutorialStartsWithoutAName)
{
    perform ({ thing });

    EXPECT_FALSE (panel->isTitleShown());
    EXPECT_FALSE (panel->isIntroShown());
    EXPECT_TRUE (panel->isTutorialShown());
    EXPECT_TRUE (engine().tutorial);
    // The tutorial places the wanderer at 12,8.
    EXPECT_EQ (engine().player.x, 12);
    EXPECT_EQ (engine().player.y, 8);
    EXPECT_TRUE (overlays.shown.isEmpty());
}

TEST_F (PanelTest, QuitWorksOnEveryScreen)
{
    panel->perform (CommandTable::quit);
    EXPECT_TRUE (panel->hasQuit());

    MainPanel inPlay;
    AnswerOverlays answers;
    inPlay.setOverlayRunner (&answers);
    inPlay.perform (thing);
    inPlay.perform (CommandTable::quit);
    EXPECT_TRUE (inPlay.hasQuit());
}

namespace
{
/** A window's key mappings over a panel, so that a test can press keys as the window passes them on. */
struct KeyboardOverPanel
{
    // Routes key presses to the panel through default mappings, the way the window does.
    explicit KeyboardOverPanel (MainPanel& gamePanel) : panel (gamePanel)
    {
        commands.registerAllCommandsForTarget (&panel);
        commands.setFirstCommandTarget (&panel);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel.setCommandManager (&commands);
    }

    // Clears the panel's pointer before the manager it names is destroyed.
    ~KeyboardOverPanel() { panel.setCommandManager (nullptr); }

    void press (const juce::KeyPress& key) { commands.getKeyMappings()->keyPressed (key, &panel); }

    MainPanel& panel;
    juce::ApplicationCommandManager commands;
};
} // namespace

TEST_F (PanelTest, KeysLeftUnusedByAnOverlayRunNoGameCommand)
{
    const juce::KeyPress keys[] = { juce::KeyPress ('t', {}, 't'), juce::KeyPress (juce::KeyPress::spaceKey),
                                    juce::KeyPress ('k', {}, 'k'), juce::KeyPress ('j', {}, 'j'),
                                    juce::KeyPress ('i', {}, 'i'), juce::KeyPress ('.', {}, '.') };

    // The overlay's name, whether play must start before it can open, and the command that opens
    // it.
    const struct
    {
        const char* overlay;
        bool inPlay;
        int opening;
    } cases[] = { { "keys", false, moveUp }, { "name", false, showNextMessage }, { "inventory", true, showInventory } };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.overlay);
        MainPanel fresh;
        AnswerOverlays answers;
        fresh.setOverlayRunner (&answers);
        KeyboardOverPanel keyboard (fresh);

        if (c.inPlay)
        {
            answers.name ("Bob");
            fresh.perform (showNextMessage);
            fresh.perform (showNextMessage);
        }

        auto& player = fresh.getEngine().player;
        auto turns = player.turns;
        auto cell = juce::Point<int> (player.x, player.y);
        bool wasOpen = false;

        // Runs while the overlay is open and presses every key through the mappings. Each must
        // leave turns, position and screens untouched.
        answers.answers.push_back (
            [&] (juce::Component&)
            {
                wasOpen = fresh.isOverlayOpen();

                for (auto& key : keys)
                    keyboard.press (key);
            });
        answers.shown.clear();
        // The first default key of the opening command.
        keyboard.press (keyboard.commands.getKeyMappings()->getKeyPressesAssignedToCommand (c.opening)[0]);

        EXPECT_TRUE (wasOpen);
        EXPECT_FALSE (fresh.isOverlayOpen());
        EXPECT_EQ (answers.shown, juce::StringArray (c.overlay)); // no second overlay opened behind the first
        EXPECT_FALSE (fresh.isTutorialShown());
        EXPECT_EQ (player.turns, turns);
        EXPECT_EQ (juce::Point<int> (player.x, player.y), cell);
        EXPECT_FALSE (fresh.hasQuit());
    }

    // With the overlay gone, the same keys reach the game again.
    MainPanel title;
    AnswerOverlays answers;
    title.setOverlayRunner (&answers);
    KeyboardOverPanel keyboard (title);
    keyboard.press (juce::KeyPress ('t', {}, 't'));
    EXPECT_TRUE (title.isTutorialShown());
}

TEST_F (PanelTest, InteractCountsEveryCommandInPlay)
{
    startGame();
    auto before = total ("Interact");

    // All five count, including 77, which names no command.
    perform ({ thing, showNextMessage, showPreviousMessage, look, 77 });

    EXPECT_EQ (total ("Interact"), before + 5);
}

TEST_F (PanelTest, StairCommandsSayWhenThereIsNoLadder)
{
    startGame();
    auto& level = engine().level.map;
    // -1,-1 stands for no ladder.
    level.setUpstairs (-1, -1);
    level.setDownstairs (-1, -1);

    panel->perform (CommandTable::goUpstairs);
    panel->perform (CommandTable::goDownstairs);

    EXPECT_EQ (MessageLog::getInstance().getPending(),
               juce::StringArray ("There's no ladder up here.", "There's no ladder down here."));
    // The attempts are counted even though no ladder was there.
    EXPECT_EQ (total ("Go Up"), 1);
    EXPECT_EQ (total ("Go Down"), 1);
}

class PendingActionTest : public PanelTest
{
protected:
    // A walled 3 by 3 room with the wanderer in its middle at 2,2 and a single potion as row 'a'.
    // The log, recorded calls and identification are cleared so each test sees only its own.
    void SetUp() override
    {
        startGame();
        engine().level.monsters.clear();
        engine().level.items.clear();
        engine().player.inventory.clear();
        engine().level.map = *mapFromPicture ({ "#####", "#...#", "#...#", "#...#", "#####" });
        engine().level.memory = *mapFromPicture ({ "#####", "#...#", "#...#", "#...#", "#####" });
        engine().player.x = 2;
        engine().player.y = 2;
        potion = new TestItem ("Potion", "Mystery Liquid", 3);
        engine().player.inventory.add (potion);
        MessageLog::getInstance().clear();
        testCalls().clear();
        TestItem::identified = false;
    }

    TestItem* potion = nullptr;
};

TEST_F (PendingActionTest, ApplyWaitsForADirectionThenWalkingResumes)
{
    auto* rat = engine().level.monsters.add (new TestMonster ("Rat"));
    rat->x = 3;
    rat->y = 2;

    // The letter the inventory overlay will receive: row 'a', the potion.
    overlays.key ('a');
    panel->perform (apply);

    EXPECT_TRUE (panel->isApplyPending());
    EXPECT_EQ (panel->getPendingItem(), potion);
    EXPECT_EQ (MessageLog::getInstance().getPending(),
               juce::StringArray ("Apply in which direction? (hjklyubn. or to an item: i)"));

    // The move answers the direction: the potion goes to the rat at 3,2 and the wanderer stays at
    // 2,2.
    panel->perform (moveRight);
    EXPECT_FALSE (panel->isApplyPending());
    EXPECT_TRUE (testCalls().contains ("monster Potion to Rat"));
    EXPECT_EQ (engine().player.x, 2);

    // With nothing pending, moves walk again.
    panel->perform (moveDown);
    EXPECT_EQ (engine().player.y, 3);
}

TEST_F (PendingActionTest, RestServesAnApplyButNotAZap)
{
    overlays.key ('a');
    panel->perform (zap);
    EXPECT_TRUE (panel->isZapPending());
    EXPECT_EQ (MessageLog::getInstance().getPending().strings.getLast(),
               "Zap in which direction? (hjklyubn. or to an item: i)");

    auto turns = engine().player.turns;
    // Rest takes a turn but cannot answer a Zap, which stays pending.
    panel->perform (rest);
    EXPECT_EQ (engine().player.turns, turns + 1);
    EXPECT_TRUE (panel->isZapPending());
    EXPECT_EQ (total ("Rested"), 1);

    // An Apply opened over the pending Zap is answered by rest, on the wanderer himself, and the
    // Zap is still pending afterwards.
    overlays.key ('a');
    panel->perform (apply);
    panel->perform (rest);
    EXPECT_TRUE (testCalls().contains ("self Potion"));
    EXPECT_FALSE (panel->isApplyPending());
    EXPECT_TRUE (panel->isZapPending());
}

TEST_F (PendingActionTest, ApplyToAnotherItemChoosesItsTarget)
{
    auto* stone = engine().player.inventory.add (new TestItem ("Stone", "Grey Rock", 2));
    overlays.key ('a');
    // 'a' picks the potion for Apply; 'b', through the rucksack command, picks the stone as its
    // target.
    overlays.key ('b');

    perform ({ apply, showInventory });

    EXPECT_TRUE (testCalls().contains ("item Potion to Stone"));
    EXPECT_FALSE (panel->isApplyPending());
    EXPECT_EQ (stone->usesLeft, 2);
    EXPECT_EQ (total ("Applied Item to Item"), 1);
    // The rucksack was opened to serve the Apply, so it is not counted as investigating.
    EXPECT_EQ (total ("Investigate Rucksack"), 0);
}

TEST_F (PendingActionTest, NoChoiceLeavesNothingPending)
{
    overlays.key ('n'); // no item in that row
    panel->perform (apply);

    EXPECT_FALSE (panel->isApplyPending());
    EXPECT_EQ (panel->getPendingItem(), nullptr);
    EXPECT_EQ (MessageLog::getInstance().pendingCount(), 0);
}

TEST_F (PendingActionTest, APendingItemThatLeftTheRucksackIsNeverTouched)
{
    overlays.key ('a');
    panel->perform (apply);
    ASSERT_TRUE (panel->isApplyPending());

    overlays.key ('a');
    // 'a' drops the potion itself, which clears the pending Apply.
    panel->perform (drop); // the potion goes to the floor

    EXPECT_FALSE (panel->isApplyPending());
    EXPECT_EQ (panel->getPendingItem(), nullptr);

    panel->perform (moveRight); // walks instead of applying
    EXPECT_EQ (engine().player.x, 3);
    EXPECT_EQ (testCalls().size(), 0);
}

TEST_F (PendingActionTest, AUsedUpPendingItemCancelsTheZap)
{
    // One use left, so applying it to himself deletes it.
    potion->usesLeft = 1;
    overlays.key ('a');
    panel->perform (zap);
    overlays.key ('a');
    panel->perform (apply);
    panel->perform (rest); // applied to self: used up and deleted

    EXPECT_EQ (engine().player.inventory.size(), 0);
    EXPECT_FALSE (panel->isZapPending());
    EXPECT_EQ (panel->getPendingItem(), nullptr);

    panel->perform (moveLeft);
    EXPECT_EQ (engine().player.x, 1);
}

TEST_F (PendingActionTest, WieldTakesTheChosenItemWithoutATurn)
{
    overlays.key ('a');
    auto turns = engine().player.turns;
    panel->perform (wield);

    EXPECT_EQ (engine().player.wieldedIndex, 0);
    EXPECT_EQ (engine().player.turns, turns);
    EXPECT_EQ (MessageLog::getInstance().getPending(),
               juce::StringArray ("You are now wielding the Mystery Liquid as a weapon."));
}

TEST_F (PanelTest, PreviousMessagesGoBackOneAtATime)
{
    startGame();

    // Each post is followed by a frame so it is shown before the next one arrives.
    for (auto text : { "one", "two", "three", "four" })
    {
        MessageLog::getInstance().post (text);
        frame();
    }

    // Each press goes one message further back; past the oldest, the line says there are no more.
    perform ({ showPreviousMessage, showPreviousMessage, showPreviousMessage });
    EXPECT_EQ (panel->getMessageLine(), "two");

    perform ({ showPreviousMessage, showPreviousMessage, showPreviousMessage });
    EXPECT_EQ (panel->getMessageLine(), "No more messages.");

    // Any command returns to the present and empties the line.
    perform ({ thing });
    EXPECT_EQ (panel->getHistoryOffset(), 0);
    EXPECT_EQ (panel->getMessageLine(), "");
}

TEST_F (PanelTest, PendingMessagesAreShownOneARepaintWithMore)
{
    startGame();
    auto& log = MessageLog::getInstance();
    log.post ("first");
    log.post ("second");
    log.post ("third");

    // Each repaint takes one pending message; every message but the last gets "--more--".
    frame();
    EXPECT_EQ (panel->getMessageLine(), "first --more--");
    frame();
    EXPECT_EQ (panel->getMessageLine(), "second --more--");
    frame();
    EXPECT_EQ (panel->getMessageLine(), "third");
    frame();
    EXPECT_EQ (panel->getMessageLine(), "third"); // stays until the next command

    perform ({ thing });
    EXPECT_EQ (panel->getMessageLine(), "");
}

namespace
{
/** Stands in for the panel's picture cache and counts every request to draw it again. */
class RepaintCounter final : public juce::CachedComponentImage
{
public:
    // Counts every request to redraw the panel; ++requests > 0 is always true here, since the
    // count starts at 0.
    explicit RepaintCounter (int& countTo) : requests (countTo) {}

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return ++requests > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return ++requests > 0; }
    void releaseResources() override {}

private:
    int& requests;
};
} // namespace

TEST_F (PanelTest, ThingInPlayDoesNothingAtAllNotEvenARepaint)
{
    startGame();
    auto& log = MessageLog::getInstance();
    log.post ("first");
    log.post ("second");
    frame();
    ASSERT_EQ (panel->getMessageLine(), "first --more--");

    int repaints = 0;
    panel->setVisible (true);
    panel->setCachedComponentImage (new RepaintCounter (repaints));
    // Zeroed after installing, so only requests made by the commands are counted.
    repaints = 0;

    panel->perform (thing);
    EXPECT_EQ (repaints, 0);
    // The second message is still pending, because thing did nothing.
    EXPECT_EQ (log.pendingCount(), 1);

    panel->perform (rest);
    EXPECT_GT (repaints, 0);
}

TEST_F (PanelTest, ABlinkNeverTakesAMessage)
{
    startGame();
    MessageLog::getInstance().post ("hello");

    // 0.95 is above 0.9, so the timer closes the eyes; the message waits until they open.
    GameRandom::script ({ 0.95 }); // the eyes close
    panel->timerCallback();
    ASSERT_TRUE (panel->isBlinking());
    frame();
    EXPECT_EQ (panel->getMessageLine(), "");
    EXPECT_EQ (MessageLog::getInstance().pendingCount(), 1);

    panel->timerCallback(); // the eyes open again
    EXPECT_FALSE (panel->isBlinking());
    frame();
    EXPECT_EQ (panel->getMessageLine(), "hello");
    EXPECT_EQ (total ("Blink"), 1);
}

TEST_F (PanelTest, TheBlinkTimerDrawsOnlyInPlay)
{
    // Here the value is used up (none left); on the story page below, it is left unread (one
    // left).
    GameRandom::script ({ 0.9 }); // not above 0.9: the eyes stay open
    panel->timerCallback();
    EXPECT_FALSE (panel->isBlinking());
    EXPECT_EQ (GameRandom::scriptedLeft(), 0);

    overlays.name ("Bob");
    perform ({ showNextMessage });
    GameRandom::script ({ 0.99 });
    panel->timerCallback(); // the story page only repaints
    EXPECT_FALSE (panel->isBlinking());
    EXPECT_EQ (GameRandom::scriptedLeft(), 1);
}

TEST_F (PanelTest, AfterDeathSpaceStepsThroughMessagesThenQuits)
{
    startGame();
    // After death, each space takes one message, and the one after the last quits.
    engine().gameOver = true;
    MessageLog::getInstance().post ("You died.");
    MessageLog::getInstance().post ("Goodbye.");

    panel->perform (showNextMessage);
    frame();
    EXPECT_FALSE (panel->hasQuit());
    panel->perform (showNextMessage);
    frame();
    EXPECT_FALSE (panel->hasQuit());
    panel->perform (showNextMessage);
    EXPECT_TRUE (panel->hasQuit());
}

TEST_F (PanelTest, AfterDeathTheRucksackIsShownIdentified)
{
    startGame();
    engine().player.inventory.clear();
    auto* item = engine().player.inventory.add (new TestItem ("Whisky", "Mystery Liquid"));
    TestItem::identified = false;
    engine().gameOver = true;

    // After death the rucksack shows the items identified and is not counted. The shown overlays
    // follow the name, inventory, achievements order.
    perform ({ showInventory, apply, look });

    EXPECT_TRUE (item->isIdentified());
    EXPECT_EQ (overlays.shown, juce::StringArray ({ "name", "inventory", "achievements" }));
    EXPECT_EQ (total ("Investigate Rucksack"), 0);
}
