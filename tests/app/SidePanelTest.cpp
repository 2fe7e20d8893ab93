// The side panel: where it goes beside or over the game, what it tells (every message, the
// wanderer, what it sees, what lies under the mouse, the keys), and that the game plays, draws,
// records and stores exactly as it does without it.

#include "PanelFixture.h"
#include "app/CommandTable.h"
#include "app/GameRecorder.h"
#include "app/HelpOverlay.h"
#include "app/KeptMessages.h"
#include "app/PanelFacts.h"
#include "app/RunState.h"
#include "app/ScaledGameView.h"
#include "app/SidePanel.h"
#include "app/WindowCommands.h"
#include "core/CounterManager.h"
#include "core/Direction.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "entities/items/Blades.h"
#include "entities/items/Clothing.h"
#include "entities/monsters/Pets.h"
#include "records/UnsavedLevels.h"
#include "records/UserFolder.h"
#include "resources/Palette.h"
#include "support/FileHelpers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <map>

using namespace CommandTable;

namespace
{
// Paints the whole view into a new transparent ARGB image of the view's own size, so every picture
// the tests compare starts from the same cleared pixels. In play() it is also called only for its
// painting, and the frame is then read back from the view.
juce::Image paintView (ScaledGameView& view)
{
    juce::Image image (juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    juce::Graphics g (image);
    // The true argument tells JUCE to ignore the view's alpha level, so the picture is painted at
    // full opacity whatever alpha the view has.
    view.paintEntireComponent (g, true);
    return image;
}

/** How many pixels of the two areas (of one size) differ. */
int differingPixels (const juce::Image& a, juce::Rectangle<int> inA, const juce::Image& b, juce::Rectangle<int> inB)
{
    // The loop runs over inA's width and height and reads b at the same offset from inB's origin,
    // so inB's own size plays no part. A size such as { 1920, 1080 } becomes a rectangle at 0, 0,
    // which lets whole pictures be compared.
    int count = 0;

    for (int y = 0; y < inA.getHeight(); ++y)
        for (int x = 0; x < inA.getWidth(); ++x)
            if (a.getPixelAt (inA.getX() + x, inA.getY() + y) != b.getPixelAt (inB.getX() + x, inB.getY() + y))
                ++count;

    return count;
}

/** The share (0 to 1) of an area's pixels in this colour. */
float shareOf (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    // Counts only pixels whose ARGB matches the colour exactly, so blended or anti-aliased pixels
    // count as other colours.
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getARGB() == colour.getARGB())
                ++count;

    // For example, 60 matching pixels in a 10 by 10 area give 0.6.
    return (float) count / (float) area.getWidth() / (float) area.getHeight();
}

/** The application's own commands, as the application offers them. */
class ApplicationCommands final : public juce::ApplicationCommandTarget
{
public:
    // Returning nullptr ends the chain, so the command manager looks no further than this target
    // for these commands.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    // Quit plus every window command. The key-list test below counts quit as the 1 in 23 + 1 +
    // WindowCommands::all().size().
    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        commands.add (juce::StandardApplicationCommandIDs::quit);
        commands.addArray (WindowCommands::all());
    }
    // Quit gets the "Application" category here, and window commands get their info from
    // WindowCommands, so every row the application adds sorts under that category.
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        if (id == juce::StandardApplicationCommandIDs::quit)
            info.setInfo ("Quit", "Quits the application", "Application", 0);
        else
            WindowCommands::fillInfo (id, info);
    }
    // Claims every command as handled without acting on it, so invoking quit or a window command
    // in a test leaves the process and window as they are.
    bool perform (const InvocationInfo&) override { return true; }
};

/** Saves a picture for a person to look at when VUSKO_PANEL_SHOTS names a folder. */
void keepShot (const juce::Image& image, const juce::String& name)
{
    // With the variable unset nothing is written, so a normal test run leaves no pictures behind.
    if (auto* folder = std::getenv ("VUSKO_PANEL_SHOTS"))
    {
        juce::File file (juce::File (folder).getChildFile (name + ".png"));
        // JUCE's FileOutputStream writes at the end of an existing file, so the old picture is
        // deleted first to keep a PNG from being appended to it.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}
} // namespace

// Reading the table: at 1920 by 1080 the 4:3 game fills the height as 1440 by 1080, and the panel
// takes the 480 columns left over. Hidden, the game is centred at (1920 − 1440) / 2 = 240. At 1040
// by 600 the panel still fits beside a game of 800, but at 1039 it does not. Laid over the game,
// the panel sits at the window's right edge, about 35% of the game's width and 85% of its height
// (280 by 512 over 800 by 600).
TEST (SidePanelLayout, TheGameStandsLeftAndThePanelFillsTheRestWhereThereIsRoom)
{
    // One expected layout: the window size, the two wishes (panel beside, panel over), and where
    // the game and the panel land. An empty panel rectangle means no panel is shown.
    struct Case
    {
        int width, height;
        bool beside, over;
        juce::Rectangle<int> game, panel;
    };

    // clang-format off
    for (auto c : { Case { 1920, 1080, true,  false, { 0, 0, 1440, 1080 },   { 1440, 0, 480, 1080 } },
                    Case { 2560, 1440, true,  false, { 0, 0, 1920, 1440 },   { 1920, 0, 640, 1440 } },
                    Case { 1920, 1200, true,  false, { 0, 0, 1600, 1200 },   { 1600, 0, 320, 1200 } },
                    Case { 1040, 600,  true,  false, { 0, 0, 800, 600 },     { 800, 0, 240, 600 } },
                    Case { 1200, 700,  true,  false, { 0, 0, 932, 699 },     { 932, 0, 268, 700 } },
                    Case { 1920, 1080, false, true,  { 240, 0, 1440, 1080 }, {} },  // hidden: centred as ever
                    Case { 1039, 600,  true,  false, { 119, 0, 800, 600 },   {} },  // no room beside
                    Case { 1039, 600,  true,  true,  { 119, 0, 800, 600 },   { 759, 0, 280, 512 } },
                    Case { 1600, 1200, true,  false, { 0, 0, 1600, 1200 },   {} },
                    Case { 1600, 1200, false, true,  { 0, 0, 1600, 1200 },   { 1040, 0, 560, 1024 } },
                    Case { 800,  600,  true,  true,  { 0, 0, 800, 600 },     { 520, 0, 280, 512 } },
                    Case { 640,  480,  false, true,  { 0, 0, 640, 480 },     { 416, 0, 224, 410 } } })
    // clang-format on
    {
        // Labels any failure with its window size and wishes, because the loop alone would not
        // tell which row failed.
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height) + (c.beside ? " beside" : "")
                      + (c.over ? " over" : ""));
        auto layout = ScaledGameView::layoutFor (c.width, c.height, c.beside, c.over);
        EXPECT_EQ (layout.game, c.game);
        EXPECT_EQ (layout.panel, c.panel);
        // The layout counts as beside exactly when a panel is shown and it starts at the game's
        // right edge. In every other row the panel is either absent or drawn over the game.
        EXPECT_EQ (layout.beside, ! c.panel.isEmpty() && c.panel.getX() == c.game.getRight());
    }
}

// The message posted before KeptMessages exists still turns up in it. The test checks this, along
// with the kept list's order and the waiting count.
TEST (KeptMessages, EveryMessageIsKeptInOrderAndTheWaitingOnesAreKnownWhileTheGamesLogStaysAsItWas)
{
    auto& log = MessageLog::getInstance();
    log.post ("Before the panel.");
    KeptMessages kept;

    for (int i = 0; i < 300; ++i)
        log.post ("Message " + juce::String (i));

    for (int i = 0; i < 250; ++i)
        log.takeNext();

    // One message from before the panel plus the 300 posted after it.
    ASSERT_EQ (kept.getAll().size(), 301);
    EXPECT_EQ (kept.getAll()[0], "Before the panel.");
    EXPECT_EQ (kept.getAll()[300], "Message 299");
    // 301 posted minus 250 taken leaves 51 waiting.
    EXPECT_EQ (kept.waitingCount(), 51);

    // The game's own log: the last 128 shown, the rest waiting, as without a listener.
    EXPECT_EQ (log.getHistory().size(), MessageLog::historyLimit);
    // The 250 takes show "Before the panel." and then Message 0 through Message 248. So the newest
    // message shown is 248, and 249 is next in line.
    EXPECT_EQ (log.recall (1), "Message 248");
    EXPECT_EQ (log.pendingCount(), 51);
    EXPECT_EQ (log.takeNext(), "Message 249");

    // Clearing the game's log also empties the kept copy and its waiting count.
    log.clear();
    EXPECT_TRUE (kept.getAll().isEmpty());
    EXPECT_EQ (kept.waitingCount(), 0);
}

// An empty subclass, so these tests are grouped under their own name while using the scenario
// helpers.
class PanelFactsTest : public ScenarioTest
{
};

TEST_F (PanelFactsTest, TheWandererByTheNamesThePlayerKnowsAndWhatKilledIt)
{
    // The rows draw the map, and the map from 'd' gives that cell a Dog.
    setLevel ({ "#######", "#.@.d.#", "#######" }, { { 'd', { "Dog" } } });
    auto& player = engine->player;

    // With nothing wielded, worn or drunk and the game still on, every text field is empty.
    auto plain = PanelFacts::wandererOf (*engine, Quit::no);
    EXPECT_EQ (plain.wields, "");
    EXPECT_EQ (plain.wears, "");
    EXPECT_FALSE (plain.drunk);
    EXPECT_EQ (plain.ending, "");

    auto* knife = carry (new SharpKnife());
    player.wield (knife);
    auto* boots = carry (new SpeedyBoots());
    // A second pair of boots is carried but never worn, so "wears" must name only the worn pair.
    carry (new StickyBoots()); // carried, not worn
    boots->applyToSelf (player);
    ASSERT_TRUE (boots->worn);
    // Health 3 of 10 counts as low, and the check below shows 4 of 10 does not.
    player.drunkenness = 3;
    player.health = 3;
    player.maxHealth = 10;
    player.turns = 41;
    engine->levelNumber = 3;

    auto wanderer = PanelFacts::wandererOf (*engine, Quit::no);
    EXPECT_EQ (wanderer.name, player.name);
    EXPECT_EQ (wanderer.wields, knife->shownName());
    EXPECT_EQ (wanderer.wears, boots->shownName());
    EXPECT_TRUE (wanderer.drunk);
    EXPECT_TRUE (wanderer.isLow());
    EXPECT_EQ (wanderer.turn, 41);
    EXPECT_EQ (wanderer.level, 3);

    // Unknown boots keep their unknown name.
    boots->setIdentified (false);
    EXPECT_EQ (PanelFacts::wandererOf (*engine, Quit::no).wears, "Mystery Shoes");

    player.health = 4;
    EXPECT_FALSE (PanelFacts::wandererOf (*engine, Quit::no).isLow());

    player.health = 0;
    engine->gameOver = true;
    engine->killedBy = "Dog";
    // The ending is built from killedBy and the level number, which is 3 here.
    EXPECT_EQ (PanelFacts::wandererOf (*engine, Quit::no).ending, "Killed by a Dog on level 3.");
}

TEST_F (PanelFactsTest, WhatIsInSightNearestFirstAndWhatLiesInACellSeenRememberedOrUnknown)
{
    setLevel ({ "###########", //
                "#<@.d.....#", "#.........#", "###########" },
              { { 'd', { "Dog" } } });
    // The knife lies on the up ladder, so that cell's description lists the floor, the ladder and
    // the knife.
    auto* onLadder = putOnFloor (new SharpKnife(), 1, 1);
    putOnFloor (new StickyBoots(), 9, 2); // out of sight
    auto* sign = putScenery (new Sign(), 3, 2);
    // A Blank tile in the wanderer's memory makes this cell one never seen, so its description
    // reads "Not seen yet".
    engine->level.memory.setTile (9, 1, Blank);
    // A copy of the memory map, compared at the end to show that inSight and inCell leave the
    // memory as it was.
    const auto memoryBefore = drawMap (engine->level.memory);

    juce::StringArray names;

    // With the wanderer at 2, 1 the things are listed nearest first. The knife is one step west,
    // the sign one diagonal step away and the Dog two steps east, so the expected order is knife,
    // sign, Dog.
    for (auto& thing : PanelFacts::inSight (*engine))
    {
        names.add (thing.name);

        // (The tests' stand-in creatures have no picture.)
        if (thing.name != "Dog")
        {
            EXPECT_TRUE (thing.picture.isValid()) << thing.name;
        }
    }

    juce::StringArray expected;
    expected.add (onLadder->shownName());
    expected.add (sign->name);
    expected.add ("Dog");
    EXPECT_EQ (names, expected);

    struct Case
    {
        juce::Point<int> cell;
        juce::StringArray lines;
    };

    // Each case gives a cell and the lines inCell should return for it. The cell at 30, 1 lies
    // outside the map and gives no lines at all.
    for (auto c :
         { Case { { 1, 1 }, { "Floor", "Ladder up", onLadder->shownName() } }, Case { { 4, 1 }, { "Floor", "Dog" } },
           Case { { 2, 1 }, { "Floor", engine->player.name } }, Case { { 3, 2 }, { "Floor", sign->name } },
           Case { { 2, 0 }, { "Wall" } }, Case { { 9, 2 }, { "Remembered: Floor" } }, // the boots lie there unseen
           Case { { 9, 1 }, { "Not seen yet" } }, Case { { 30, 1 }, {} } })
    {
        SCOPED_TRACE (c.cell.toString());
        EXPECT_EQ (PanelFacts::inCell (*engine, c.cell), c.lines);
    }

    // Looking changes nothing the wanderer remembers.
    EXPECT_EQ (drawMap (engine->level.memory), memoryBefore);
}

// Builds the same command manager the application has (the game panel plus the application's own
// commands), then reads the key list back before and after the keys are changed.
TEST (PanelKeys, EveryCommandWithItsKeysAsTheKeySetupLastLeftThem)
{
    MainPanel panel;
    ApplicationCommands application;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&panel);
    commands.registerAllCommandsForTarget (&application);
    auto& mappings = *commands.getKeyMappings();
    mappings.resetToDefaultMappings();

    // Answers "(missing)" when no row has the command, so a row that is missing can be told apart
    // from a row that has no keys.
    auto keysFor = [&] (const juce::String& command)
    {
        for (auto& row : PanelFacts::keysOf (commands))
            if (row.command == command)
                return row.keys;

        return juce::String ("(missing)");
    };

    auto rows = PanelFacts::keysOf (commands);
    // The game's 23, the framework's quit and the application's own.
    ASSERT_EQ (rows.size(), 23 + 1 + WindowCommands::all().size());
    EXPECT_EQ (rows.getFirst().command, "Move Down");
    EXPECT_EQ (rows.getLast().command, "Full Screen");
    EXPECT_EQ (rows.getLast().category, "Application");
    EXPECT_EQ (keysFor ("Move Down"), juce::KeyPress ('j').getTextDescription());
    EXPECT_EQ (keysFor ("Side Panel"), juce::KeyPress (juce::KeyPress::tabKey).getTextDescription());
    // Help has more than one key, so only the text before the first comma, F1, is compared.
    EXPECT_EQ (keysFor ("Help").upToFirstOccurrenceOf (",", false, false),
               juce::KeyPress (juce::KeyPress::F1Key).getTextDescription());
    EXPECT_EQ (keysFor ("New Game"), juce::KeyPress ('n', juce::ModifierKeys::ctrlModifier, 0).getTextDescription());
    EXPECT_EQ (keysFor ("Past Games"), juce::KeyPress (juce::KeyPress::F2Key).getTextDescription());

    // The key list is read live from the mappings. Move Down then shows its two new keys in the
    // order they were added, and Side Panel, now without a key, keeps its row with an empty key
    // text.
    mappings.removeKeyPress (juce::KeyPress ('j'));
    mappings.addKeyPress (moveDown, juce::KeyPress ('m'));
    mappings.addKeyPress (moveDown, juce::KeyPress ('2'));
    mappings.removeKeyPress (juce::KeyPress (juce::KeyPress::tabKey));

    EXPECT_EQ (keysFor ("Move Down"),
               juce::KeyPress ('m').getTextDescription() + ", " + juce::KeyPress ('2').getTextDescription());
    EXPECT_EQ (keysFor ("Side Panel"), "");
}

// Each window command must be found by its own key, sit in the "Application" category and be
// absent from the game's CommandTable. That way its id and keys never clash with a game command.
TEST (WindowCommands, TheSidePanelItsScrollingAndTheHelpSitBesideQuitOnKeysNoGameCommandHas)
{
    MainPanel panel;
    ApplicationCommands application;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&panel);
    commands.registerAllCommandsForTarget (&application);
    auto& mappings = *commands.getKeyMappings();
    mappings.resetToDefaultMappings();

    struct Case
    {
        int id;
        const char* name;
        juce::KeyPress key;
    };

    for (auto c :
         { Case { WindowCommands::toggleSidePanel, "Side Panel", juce::KeyPress (juce::KeyPress::tabKey) },
           Case { WindowCommands::olderMessages, "Older Messages", juce::KeyPress (juce::KeyPress::pageUpKey) },
           Case { WindowCommands::newerMessages, "Newer Messages", juce::KeyPress (juce::KeyPress::pageDownKey) },
           Case { WindowCommands::showHelp, "Help", juce::KeyPress (juce::KeyPress::F1Key) },
           Case { WindowCommands::showHelp, "Help", juce::KeyPress ('?', juce::ModifierKeys::shiftModifier, 0) } })
    {
        SCOPED_TRACE (c.name);
        auto* info = commands.getCommandForID (c.id);
        ASSERT_NE (info, nullptr);
        EXPECT_EQ (info->shortName, c.name);
        EXPECT_EQ (info->categoryName, "Application");
        // The key must lead to the window command's id and to nothing else.
        EXPECT_EQ (mappings.findCommandForKeyPress (c.key), c.id);
        EXPECT_EQ (CommandTable::find (c.id), nullptr);
    }

    // The game's commands keep their numbers and every one of their keys.
    for (auto& row : CommandTable::rows())
        for (auto& key : row.defaultKeys)
            EXPECT_EQ (mappings.findCommandForKeyPress (key), row.id) << row.shortName;

    // Full Screen is the last window command, which is why it closes the key list in the test
    // above.
    EXPECT_EQ (WindowCommands::all().getLast(), (int) WindowCommands::toggleFullScreen);
}

class SidePanelViewTest : public PanelTest
{
protected:
    // Gives the game panel a command manager holding both its own commands and the application's,
    // with the default keys, as the window would.
    void SetUp() override
    {
        commands.registerAllCommandsForTarget (panel.get());
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);
    }

    // showIn hands the fixture's panel to the view, so the fixture's own pointer is released
    // first. The view is then destroyed, and it deletes the panel only once.
    void TearDown() override
    {
        // The view owns the game panel it was given.
        if (view != nullptr)
            panel.release();

        view.reset();
    }

    /** Hands the game to a view of that size, with a side panel wanted beside or over it. */
    void showIn (int width, int height, bool beside, bool over)
    {
        // The view is given ownership of the fixture's panel. The fixture keeps the raw pointer
        // for its checks until TearDown releases it.
        view = std::make_unique<ScaledGameView> (std::unique_ptr<juce::Component> (panel.get()));
        // The side panel reads the game panel and the command manager. The two flags say whether
        // the panel is wanted beside the game and whether it is wanted over it.
        view->setSidePanel (std::make_unique<SidePanel> (*panel, &commands), beside, over);
        view->setSize (width, height);
        // In these tests updateGame follows every change of size or game state before anything is
        // painted or queried.
        view->updateGame();
    }

    // Dereferences the view's side panel, so it is called only after showIn has given the view
    // one.
    SidePanel& side() { return *view->getSidePanel(); }

    // A picture of the side panel alone at scale 1, without the game around it.
    juce::Image sideShot() { return side().createComponentSnapshot (side().getLocalBounds(), true, 1.0f); }

    ApplicationCommands application;
    juce::ApplicationCommandManager commands;
    std::unique_ptr<ScaledGameView> view;
};

TEST_F (SidePanelViewTest, BesideTheGameAtFullHeightWithTheGameDrawnAsItIsCentredWithoutIt)
{
    startGame();
    showIn (1920, 1080, true, false);
    ASSERT_TRUE (view->isPanelShown());
    ASSERT_TRUE (view->isPanelBeside());
    EXPECT_EQ (side().getBounds(), juce::Rectangle<int> (1440, 0, 480, 1080));
    // The game's scale is 1080 / 600 = 1.8, matching the 1440 by 1080 game area beside the panel.
    EXPECT_FLOAT_EQ (side().getGameScale(), 1.8f);
    auto withPanel = paintView (*view);
    keepShot (withPanel, "panel-1920x1080");

    // Its boxes are the game's beige, and the game beside it is drawn pixel for pixel as the
    // same game centred once the panel is hidden.
    EXPECT_GT (shareOf (withPanel, { 1460, 20, 440, 100 }, Palette::panel), 0.5f);
    view->toggleSidePanel();
    EXPECT_FALSE (view->isPanelShown());
    EXPECT_FALSE (view->isPanelWantedBeside());
    EXPECT_EQ (view->getGameArea(), juce::Rectangle<int> (240, 0, 1440, 1080));
    auto hidden = paintView (*view);
    // With the panel hidden the game moves 240 to the right. The same 1440 by 1080 pixels must
    // appear there, and the 240 columns on the right must be plain black.
    EXPECT_EQ (differingPixels (withPanel, { 0, 0, 1440, 1080 }, hidden, { 240, 0, 1440, 1080 }), 0);
    EXPECT_EQ (shareOf (hidden, { 1680, 0, 240, 1080 }, juce::Colours::black), 1.0f);

    view->toggleSidePanel();
    // Showing the panel again brings back exactly the first picture.
    EXPECT_EQ (differingPixels (paintView (*view), { 1920, 1080 }, withPanel, { 1920, 1080 }), 0);
}

// At 800 by 600 the panel is wanted only beside the game and there is no room for that, so it
// starts hidden. The toggle then lays it over the map.
TEST_F (SidePanelViewTest, OverTheMapWhereThereIsNoRoomShownAndHiddenByItsCommand)
{
    startGame();
    showIn (800, 600, true, false);
    EXPECT_FALSE (view->isPanelShown());
    auto hidden = paintView (*view);

    view->toggleSidePanel();
    ASSERT_TRUE (view->isPanelShown());
    EXPECT_FALSE (view->isPanelBeside());
    EXPECT_TRUE (view->isPanelWantedOverGame());
    // Laying the panel over the map keeps the wish for beside, so a wider window can still put the
    // panel beside the game.
    EXPECT_TRUE (view->isPanelWantedBeside()); // the other choice, for wide windows, is kept
    EXPECT_EQ (view->getGameArea(), juce::Rectangle<int> (0, 0, 800, 600));
    auto shown = paintView (*view);
    keepShot (shown, "panel-800x600");
    // The 520 columns to the left of the panel are unchanged, while more than half of the 280 by
    // 600 strip under the panel differs.
    EXPECT_EQ (differingPixels (shown, { 520, 600 }, hidden, { 520, 600 }), 0);
    EXPECT_GT (differingPixels (shown, { 520, 0, 280, 600 }, hidden, { 520, 0, 280, 600 }), 280 * 600 / 2);
    EXPECT_GT (shareOf (shown, { 530, 10, 260, 60 }, Palette::panel), 0.5f);

    view->toggleSidePanel();
    EXPECT_EQ (differingPixels (paintView (*view), { 800, 600 }, hidden, { 800, 600 }), 0);
}

TEST_F (SidePanelViewTest, TheHelpListsTheKeysOverTheGameInAnyWindowAndGoesAway)
{
    startGame();
    showIn (1600, 1200, true, false);
    // In the first window (no room, not wanted over) and the last (the game's own size) no panel
    // is shown. In the 1920 by 1080 window the panel stands beside the game.
    view->setHelp (std::make_unique<HelpOverlay> (commands));

    // In a window with no room for the panel, in one with it, and at the game's own size.
    for (auto size : { juce::Point<int> (1600, 1200), juce::Point<int> (1920, 1080), juce::Point<int> (800, 600) })
    {
        SCOPED_TRACE (size.toString().toStdString());
        view->setSize (size.x, size.y);
        view->updateGame();
        auto before = paintView (*view);

        // The keys are reset and moved again on each pass, so every pass shows Move Down on 'm'
        // whatever the pass before it did.
        commands.getKeyMappings()->resetToDefaultMappings();
        commands.getKeyMappings()->removeKeyPress (juce::KeyPress ('j'));
        commands.getKeyMappings()->addKeyPress (moveDown, juce::KeyPress ('m'));
        view->toggleHelp();
        ASSERT_TRUE (view->isHelpShown());
        auto help = paintView (*view);
        keepShot (help, "help-" + juce::String (size.x) + "x" + juce::String (size.y) + "-remapped");

        // Beige over the whole game, the panel beside it as it was.
        const auto game = view->getGameArea();
        // The centre of the game area, with a tenth of its width trimmed from each side, must be
        // at least 70% beige.
        EXPECT_GT (shareOf (help, game.reduced (game.getWidth() / 10), Palette::panel), 0.7f);

        if (view->isPanelShown())
        {
            EXPECT_EQ (differingPixels (help, side().getBounds(), before, side().getBounds()), 0);
        }

        // A key meant for the game only takes the help away; the wanderer stays where it was.
        const auto turn = panel->getEngine().player.turns;
        auto* overlay = dynamic_cast<HelpOverlay*> (juce::Component::getCurrentlyModalComponent());
        ASSERT_NE (overlay, nullptr);
        EXPECT_TRUE (overlay->keyPressed (juce::KeyPress ('m')));
        EXPECT_FALSE (view->isHelpShown());
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (panel->getEngine().player.turns, turn);
        EXPECT_EQ (differingPixels (paintView (*view), { size.x, size.y }, before, { size.x, size.y }), 0);
    }
}

// Each picture comes from a new overlay that is not in any view, so the only thing that can change
// between pictures is the key text.
TEST_F (SidePanelViewTest, TheHelpListsEveryCommandWithTheKeysItHasNow)
{
    // Drawn into a picture of its own: the list's words are the only thing that differs.
    auto shotOfHelp = [this]
    {
        HelpOverlay help (commands);
        help.setBounds (0, 0, 800, 600);
        return help.createComponentSnapshot (help.getLocalBounds(), true, 1.0f);
    };

    auto defaults = shotOfHelp();
    // Two pictures with the same keys match pixel for pixel, so any difference after the change
    // comes from the keys.
    EXPECT_EQ (differingPixels (shotOfHelp(), { 800, 600 }, defaults, { 800, 600 }), 0);

    commands.getKeyMappings()->removeKeyPress (juce::KeyPress ('j'));
    commands.getKeyMappings()->addKeyPress (moveDown, juce::KeyPress ('m'));
    auto remapped = shotOfHelp();
    EXPECT_GT (differingPixels (remapped, { 800, 600 }, defaults, { 800, 600 }), 10);

    // Only the Move Down row changed: its keys are in the left column's first row.
    EXPECT_EQ (differingPixels (remapped, { 0, 120, 800, 480 }, defaults, { 0, 120, 800, 480 }), 0);
}

TEST_F (SidePanelViewTest, TheWandererInRedWhenLowAndWhatTheMouseIsOver)
{
    startGame();
    showIn (2560, 1440, true, false);
    auto& player = engine().player;
    auto* knife = new SharpKnife();
    player.inventory.add (knife);
    player.wield (knife);
    auto* boots = new SpeedyBoots();
    player.inventory.add (boots);
    boots->applyToSelf (player);
    player.drunkenness = 4;

    // Forty long messages fill the log far enough that it can scroll back.
    for (int i = 0; i < 40; ++i)
        post ("The Dog bites!  You hit the Dog. " + juce::String (i));

    view->updateGame();
    auto healthy = sideShot();
    // An exact colour for shareOf, so only pixels of exactly this ARGB are counted.
    const auto red = juce::Colour (0xffc0392b);

    player.health = 1;
    auto low = sideShot();
    // Dropping to 1 health must raise the red share of the panel by more than 0.002 of its pixels.
    EXPECT_GT (shareOf (low, low.getBounds(), red) - shareOf (healthy, healthy.getBounds(), red), 0.002f);

    // Pointing at the wanderer's cell through the game names it in the panel; pointing costs
    // nothing the game keeps.
    const auto countersBefore = CounterManager::getInstance().totalScore();
    auto cell = juce::Point<int> (player.x, player.y);
    // Cells are 32 pixels in the game panel's own coordinates, and the 16 added aims at the middle
    // of the wanderer's cell.
    auto at = juce::Point<float> ((float) cell.x * 32.0f + 16.0f, (float) cell.y * 32.0f + 16.0f);
    auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    // The event comes from the game panel and is handed to the side panel, as a move over the map
    // would be.
    juce::MouseEvent move (mouse, at, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, panel.get(), panel.get(),
                           juce::Time::getCurrentTime(), at, juce::Time::getCurrentTime(), 0, false);
    side().mouseMove (move);
    ASSERT_TRUE (side().getPointedCell().has_value());
    EXPECT_EQ (*side().getPointedCell(), cell);
    auto pointing = sideShot();
    keepShot (pointing, "panel-2560x1440-drunk-pointing");
    EXPECT_GT (differingPixels (pointing, pointing.getBounds(), low, low.getBounds()), 100);
    EXPECT_EQ (CounterManager::getInstance().totalScore(), countersBefore);

    // The wheel over the panel scrolls the log back, and forward to the newest again.
    juce::MouseWheelDetails wheel { 0.0f, 1.0f, false, false, false };
    side().mouseWheelMove (move.getEventRelativeTo (&side()), wheel);
    EXPECT_EQ (side().getLogScroll(), 3);
    wheel.deltaY = -1.0f;
    side().mouseWheelMove (move.getEventRelativeTo (&side()), wheel);
    EXPECT_EQ (side().getLogScroll(), 0);
}

TEST_F (SidePanelViewTest, AFightIsKeptInTheLogAndTheCreatureIsInSightAndNamedUnderTheMouse)
{
    startGame();
    showIn (1920, 1080, true, false);
    auto& player = engine().player;
    auto* knife = new SharpKnife();
    player.inventory.add (knife);
    player.wield (knife);
    auto* boots = new SpeedyBoots();
    player.inventory.add (boots);
    boots->applyToSelf (player);
    player.drunkenness = 2;

    // A Dog beside the wanderer, and the wanderer hitting it until one of them gives in.
    int towardsDog = 0;
    juce::Point<int> dogCell;

    // Tries each move command from moveDown to moveUpAndRight, which relies on their ids lying
    // next to each other. It stops at the first neighbouring cell that is floor with nothing on it
    // and keeps that direction for attacking. If no such cell is found, towardsDog stays 0 and the
    // assert stops the test.
    for (int id = moveDown; id <= moveUpAndRight && towardsDog == 0; ++id)
    {
        auto cell = juce::Point<int> (player.x, player.y) + Direction::offset (directionOf (id));

        if (engine().level.map.getTile (cell.x, cell.y) == Floor && ! engine().isOccupied (cell.x, cell.y))
        {
            towardsDog = id;
            dogCell = cell;
        }
    }

    ASSERT_NE (towardsDog, 0);
    auto* dog = new Dog();
    // Health 60 makes the fight outlast the loop's 12 attacks. The loop still stops early if the
    // game ends or the Dog is gone.
    dog->health = dog->maxHealth = 60; // a long fight
    dog->x = dogCell.x;
    dog->y = dogCell.y;
    engine().level.monsters.add (dog);
    view->updateGame();

    juce::StringArray inSight;

    for (auto& thing : PanelFacts::inSight (engine()))
        inSight.add (thing.name);

    EXPECT_TRUE (inSight.contains ("Dog")) << inSight.joinIntoString (", ");
    side().setPointedCell (dogCell);
    EXPECT_EQ (PanelFacts::inCell (engine(), dogCell), juce::StringArray ("Floor", "Dog"));

    // The kept count before the fight, so the check below counts only the messages the fight
    // added.
    const auto postedBefore = side().getMessages().getAll().size();

    for (int i = 0; i < 12 && ! engine().gameOver && engine().level.monsters.contains (dog); ++i)
    {
        panel->perform (towardsDog);
        view->updateGame();
    }

    // Every message of the fight is in the log, in order, whatever the status line has shown.
    auto& kept = side().getMessages().getAll();
    EXPECT_GE (kept.size(), postedBefore + 10);
    auto& log = MessageLog::getInstance();
    juce::StringArray shownAndWaiting (log.getHistory());
    shownAndWaiting.addArray (log.getPending());
    // Compares the newest n kept messages with the newest n the log has shown or has waiting,
    // where n is the smaller of the two sizes. For example, with 40 kept and 30 in the log,
    // kept[10..40) is compared with all 30.
    EXPECT_EQ (juce::StringArray (kept.begin() + (kept.size() - juce::jmin (kept.size(), shownAndWaiting.size())),
                                  juce::jmin (kept.size(), shownAndWaiting.size())),
               juce::StringArray (shownAndWaiting.begin()
                                      + (shownAndWaiting.size() - juce::jmin (kept.size(), shownAndWaiting.size())),
                                  juce::jmin (kept.size(), shownAndWaiting.size())));

    keepShot (paintView (*view), "side-panel-1920x1080");
}

namespace
{
/** One seeded, scripted game as the window plays it: what it drew, said, kept and stored. */
struct PlayedGame
{
    // frames and texts get one entry per step. messages, state and files are taken once the game
    // has ended.
    juce::StringArray frames, texts, messages;
    juce::String state;
    std::map<juce::String, std::vector<unsigned char>> files;
};

// Walks the folder recursively and keys each file by its path under the starting folder, joined
// with slashes, for example "sub/name". Only files are stored, so an empty folder leaves no entry.
void collectFiles (const juce::File& folder, const juce::String& prefix, PlayedGame& game)
{
    for (auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        auto name = prefix + entry.getFile().getFileName();

        if (entry.isDirectory())
            collectFiles (entry.getFile(), name + "/", game);
        else
            game.files[name] = readBytes (entry.getFile());
    }
}

// Reads only the width × pixelStride bytes of each row, so any padding past a row's pixels is left
// out. It then hashes the base64 text, so two frames can be compared as short strings.
juce::String fingerprint (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    juce::MemoryBlock bytes;

    for (int y = 0; y < image.getHeight(); ++y)
        bytes.append (data.getLinePointer (y), (size_t) image.getWidth() * (size_t) data.pixelStride);

    return juce::String (bytes.toBase64Encoding().hashCode64());
}
} // namespace

class PanelLeavesTheGameAloneTest : public testing::Test
{
protected:
    // Each run gets its own home folder. Both runs reset the log, counters, unsaved levels, seed
    // and clock to the same values, so they start from the same state and differ only in whether a
    // panel is shown.
    PlayedGame play (const juce::String& homeName, int width, int height, bool withPanel)
    {
        auto home = juce::File (juce::String (std::getenv ("HOME"))).getChildFile (homeName);
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        start.restore();
        MessageLog::getInstance().clear();
        CounterManager::getInstance().reset();
        UnsavedLevels::getInstance().forgetGame();
        GameRandom::setSeed (90210);
        GameClock::setFixed (now);

        AnswerOverlays overlays;
        ApplicationCommands application;
        juce::ApplicationCommandManager commands;
        // Created raw because the view below takes ownership of it.
        auto* panel = new MainPanel();
        panel->setOverlayRunner (&overlays);
        commands.registerAllCommandsForTarget (panel);
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);

        ScaledGameView view { std::unique_ptr<juce::Component> (panel) };
        view.setSize (width, height);

        // Wanting the panel both beside and over the game means it is shown at both sizes the
        // tests use: beside at 1920 by 1080 and over the map at 800 by 600.
        if (withPanel)
        {
            view.setSidePanel (std::make_unique<SidePanel> (*panel, &commands), true, true);
            view.setHelp (std::make_unique<HelpOverlay> (commands));
        }

        // The recorder gets the same seed and a clock that always returns the fixed time, so both
        // runs record the same things.
        auto recorder = std::make_unique<GameRecorder> (90210, [this] { return now; });
        recorder->attach (*panel, &commands);
        overlays.name ("Pat");

        PlayedGame game;
        // One step plays a command, records the frame fingerprint and the panel's texts, then uses
        // the side panel and repaints. The step ends with the game's timer. The panel is used
        // after the frame is recorded, so anything it changed in the game would show up in the
        // next step's frame.
        auto step = [&] (int command, int i)
        {
            panel->perform (command);

            if (panel->hasQuit())
                return;

            paintView (view);
            game.frames.add (fingerprint (view.getFrame()));
            juce::String texts;

            for (auto& text : panel->getTexts())
                texts << text.area.toString() << ":" << text.text << "|";

            game.texts.add (texts);

            if (auto* side = view.getSidePanel())
            {
                // Everything the panel does, as a player would make it.
                side->setPointedCell (juce::Point<int> (i % 25, (i / 3) % 16));
                // Every seventh step scrolls three messages back, and every other step scrolls one
                // forward.
                side->scrollLog (i % 7 == 0 ? 3 : -1);

                // The help opens at step 0, closes at 40, opens again at 80, and so on.
                if (i % 40 == 0)
                    view.toggleHelp();

                // The picture is thrown away. It is taken only so that the side panel paints
                // itself.
                side->createComponentSnapshot (side->getLocalBounds(), true, 1.0f);
                paintView (view);
            }

            panel->timerCallback();
        };

        step (showNextMessage, 0);
        step (showNextMessage, 1);

        // A wanderer that cannot die in the game's first rooms, so that the game lasts whatever
        // the seed meets there (a new kind moves every draw).
        auto& wanderer = panel->getEngine().player;
        wanderer.maxHealth = wanderer.health = 1000;

        // clang-format off
        const int script[] = { moveRight, moveRight, moveDown, moveDownAndRight, rest, pickUp, moveLeft, look,
                               moveUp, moveUpAndLeft, moveDownAndLeft, moveUpAndRight, rest, goDownstairs,
                               showPreviousMessage, showPreviousMessage, moveDown, moveDown, dance, moveRight };
        // clang-format on

        for (int i = 0; i < 200 && ! panel->getEngine().gameOver; ++i)
            step (script[(i * 7 + i / 20) % (int) std::size (script)], i + 2);

        // The script is played for at most 200 steps, fewer if the game ends. Step i plays entry
        // (i × 7 + i / 20) mod 20. Because 7 and 20 share no factor, each block of 20 steps plays
        // every entry once, and i / 20 shifts where each block starts. Example: i = 0 gives
        // moveRight, i = 1 gives look, i = 20 gives entry 1. The recorder is finished before the
        // state and files are read.
        recorder->finish();
        game.state = GameRecorder::stateOf (*panel);
        auto& log = MessageLog::getInstance();
        // The messages are everything the log has shown plus everything still waiting.
        game.messages = log.getHistory();
        game.messages.addArray (log.getPending());
        recorder.reset();

        // The game's own folder (the home may also get the desktop's caches).
        collectFiles (getUserFolder(), "", game);
        return game;
    }

    // The frames are compared in order and the first difference stops the check. More than 100
    // frames shows the game lasted long enough, and at least two stored files shows there is
    // something to compare.
    static void expectSame (const PlayedGame& shown, const PlayedGame& without)
    {
        ASSERT_EQ (shown.frames.size(), without.frames.size());
        EXPECT_GT (shown.frames.size(), 100);

        for (int i = 0; i < shown.frames.size(); ++i)
        {
            ASSERT_EQ (shown.frames[i], without.frames[i]) << "frame " << i;
            ASSERT_EQ (shown.texts[i], without.texts[i]) << "frame " << i;
        }

        EXPECT_EQ (shown.messages, without.messages);
        EXPECT_EQ (shown.state, without.state);
        EXPECT_GE (shown.files.size(), 2u);
        EXPECT_EQ (shown.files, without.files);
    }

    RunState start;
    // The fixed time given both to the game clock and to the recorder.
    juce::Time now { 2026, 5, 10, 14, 30, 0, 0, true };
};

TEST_F (PanelLeavesTheGameAloneTest, BesideTheGameEveryFrameMessageFileAndRecordingIsAsWithoutIt)
{
    // Each run plays in its own home folder, so the files the two runs store are kept apart for
    // the comparison.
    auto shown = play ("shown", 1920, 1080, true);
    auto without = play ("without", 1920, 1080, false);
    expectSame (shown, without);
}

TEST_F (PanelLeavesTheGameAloneTest, OverTheMapEveryFrameMessageFileAndRecordingIsAsWithoutIt)
{
    auto shown = play ("shown", 800, 600, true);
    auto without = play ("without", 800, 600, false);
    expectSame (shown, without);
}
