// Play again: a new game in the same window begins exactly as a game in a freshly started window
// does, whatever the game before it left in the process, and every game of one window is kept and
// replays to its end.

#include "HeadlessWindow.h"
#include "PanelFixture.h"
#include "app/CommandTable.h"
#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/HallOfGames.h"
#include "app/NewGame.h"
#include "app/RecordingPlayer.h"
#include "app/RunState.h"
#include "app/WaitingGame.h"
#include "app/WindowCommands.h"
#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Registries.h"
#include "entities/items/Minerals.h"
#include "entities/monsters/RockMonster.h"
#include "entities/scenery/Gravestone.h"
#include "harness/QuitCommandTarget.h"
#include "records/GameFolder.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <map>

using namespace CommandTable;

namespace
{
// Creates one item of each registered kind and records whether it counts as identified. Two
// results differ when any kind's identification has changed between the calls, which the tests use
// as a fingerprint of process-wide state.
std::vector<bool> identifiedKinds()
{
    registerAllConstructors();
    std::vector<bool> known;
    auto& kinds = getItemConstructors();

    for (int i = 0; i < kinds.size(); ++i)
        known.push_back (std::unique_ptr<Item> (kinds[i].create())->isIdentified());

    return known;
}

/** What a game may leave in the process besides its counters and messages. */
void leaveTracesInTheProcess()
{
    // Each line changes a static that outlives one game. The flag is inverted so that it differs
    // from its fresh value whatever that was. The gravestone prize count and the coal count get
    // values that the new game's checks tell apart from the fresh ones, 1 and coalForTheEngine.
    RockMonster::asleep = ! RockMonster::asleep;
    Gravestone::prizesLeft = 0;
    Coal::coalNeeded = 1;
    auto& kinds = getItemConstructors();

    // The item is dropped at once, so anything kept after this loop is state shared by the kind
    // rather than by the instance.
    for (int i = 0; i < kinds.size(); ++i)
        std::unique_ptr<Item> (kinds[i].create())->setIdentified (true);
}
} // namespace

class NewGameTest : public WindowGamesTest
{
};

// A second game played in a used window, with seed 777, must match frame by frame a first game
// with the same seed in a window opened after a restart. The test runs this once after a death and
// once straight from the title.
TEST_F (NewGameTest, ANewGameInTheWindowIsTheGameOfAFreshlyStartedWindow)
{
    struct Case
    {
        const char* what;
        bool firstGameDies; // else the new game begins on the title, before any game
    };

    for (auto c : { Case { "after a death", true }, Case { "from the title", false } })
    {
        SCOPED_TRACE (c.what);

        // One window: a game, then ctrl + n and a second game.
        freshProcess ((juce::String ("again ") + c.what).toRawUTF8());
        // Captured before any game runs, as the values a fresh process has.
        const auto fresh = identifiedKinds();
        const auto asleep = RockMonster::asleep;
        AnswersWithTicks answers;
        // The same answers object serves both windows, so the same answers drive both runs.
        auto window = std::make_unique<HeadlessWindow> (20261213, answers);

        if (c.firstGameDies)
        {
            playToDeath (*window, "Depth 30 Dora");
            leaveTracesInTheProcess();
            // Guards the test itself: if the traces did not change identification, the later
            // equality check would prove nothing.
            ASSERT_NE (identifiedKinds(), fresh);
        }

        // The callback checks every trace the first game could leave: identification, statics,
        // messages, score, clock and the claimed folder. Each is compared with the fresh values or
        // the start values.
        window->newGame (777,
                         [&]
                         {
                             // Nothing of the first game is left in the process.
                             EXPECT_EQ (identifiedKinds(), fresh);
                             EXPECT_EQ (Coal::coalNeeded, Coal::coalForTheEngine);
                             EXPECT_EQ (Gravestone::prizesLeft, 1);
                             EXPECT_EQ (RockMonster::asleep, asleep);
                             EXPECT_TRUE (allMessages().isEmpty());
                             EXPECT_EQ (CounterManager::getInstance().totalScore(), 0);
                             EXPECT_EQ (GameClock::now(), startTime);
                             EXPECT_TRUE (GameFolder::getInstance().isClaimed());
                         });
        // The new game starts on the title, as a new window does.
        EXPECT_TRUE (window->panel->isTitleShown());

        // Frames recorded so far belong to the first game. outcomeOf skips them, so only Pat's
        // game is compared.
        auto framesBefore = window->frames.size();
        playAndQuit (*window, "Pat");
        auto again = outcomeOf (*window, framesBefore);
        window.reset();

        // The same first game, the window closed, the program started again.
        freshProcess ((juce::String ("fresh ") + c.what).toRawUTF8());
        window = std::make_unique<HeadlessWindow> (20261213, answers);

        if (c.firstGameDies)
        {
            playToDeath (*window, "Depth 30 Dora");
            leaveTracesInTheProcess();
        }

        // Closing the window and starting the process afresh stand in for a program restart. The
        // window made with seed 777 then gives the reference run.
        window->close();
        window.reset();
        start.startProcessAfresh();
        window = std::make_unique<HeadlessWindow> (777, answers);
        playAndQuit (*window, "Pat");
        auto freshly = outcomeOf (*window, 0);
        window.reset();

        // Sizes are asserted equal first so the loop can index both lists. More than 100 frames
        // shows that a real game was played.
        ASSERT_EQ (again.frames.size(), freshly.frames.size());
        EXPECT_GT (again.frames.size(), 100);

        for (int i = 0; i < again.frames.size(); ++i)
        {
            ASSERT_EQ (again.frames[i], freshly.frames[i]) << "frame " << i;
            ASSERT_EQ (again.texts[i], freshly.texts[i]) << "frame " << i;
        }

        EXPECT_EQ (again.messages, freshly.messages);
        EXPECT_EQ (again.state, freshly.state);
        EXPECT_EQ (again.files, freshly.files);
        EXPECT_EQ (again.files.count ("records/2026-06-10_14-30-00.recording"), 1u);
        // A high score file appears only in the case where Dora's game ended in death. Pat's quit
        // game alone leaves none.
        EXPECT_EQ (again.files.count ("high.score"), c.firstGameDies ? 1u : 0u);
    }
}

// Three games with distinct seeds are each played to death in one window. The state right after
// each death is kept to compare with the recording and with its replay.
TEST_F (NewGameTest, ThreeGamesInOneWindowLeaveThreeRecordsAndRecordingsThatReplayToTheirEnds)
{
    freshProcess ("three games");
    AnswersWithTicks answers;
    HeadlessWindow window (20261213, answers);
    const juce::int64 seeds[] = { 20261213, 5, 99 };
    const char* names[] = { "Depth 30 Dora", "Depth 30 Ed", "Depth 30 Flo" };
    juce::StringArray endStates;

    for (int game = 0; game < 3; ++game)
    {
        if (game > 0)
            window.newGame (seeds[game]);

        playToDeath (window, names[game]);
        endStates.add (GameRecorder::stateOf (*window.panel));
    }

    window.close();

    auto records = GameRecorder::getRecordsFolder();
    auto recordings = records.findChildFiles (juce::File::findFiles, false, "*.recording");
    // Sorting pairs recordings[game] with seeds[game] and names[game]. This relies on the file
    // names sorting in the order the games were played.
    recordings.sort();
    ASSERT_EQ (recordings.size(), 3);
    EXPECT_EQ (records.findChildFiles (juce::File::findFiles, false, "*.txt").size(), 3);

    for (int game = 0; game < 3; ++game)
    {
        SCOPED_TRACE (game);
        // The text record shares the recording's name with a .txt extension. It must report a
        // death and contain the name's last word, for example "Dora" from "Depth 30 Dora".
        auto record = recordings[game].withFileExtension ("txt").loadFileAsString();
        EXPECT_TRUE (record.contains ("\nKilled by ")) << record;
        EXPECT_TRUE (record.contains (juce::String (names[game]).fromLastOccurrenceOf (" ", false, false)));

        GameRecording recording;
        juce::String error;
        ASSERT_TRUE (GameRecording::read (recordings[game], recording, error)) << error;
        EXPECT_EQ (recording.seed, seeds[game]);
        EXPECT_TRUE (recording.ended);
        EXPECT_EQ (recording.endState, endStates[game]);

        // Played again as a new run of the program plays it.
        freshProcess ((juce::String ("replay ") + juce::String (game)).toRawUTF8());
        RecordingPlayer player (recording);
        ASSERT_TRUE (player.prepare());
        CounterManager::getInstance().reset();
        MainPanel replayPanel;
        // The replay panel gets its own command manager with default keys, and the player is
        // attached to both.
        juce::ApplicationCommandManager replayCommands;
        replayCommands.registerAllCommandsForTarget (&replayPanel);
        replayCommands.getKeyMappings()->resetToDefaultMappings();
        replayPanel.setCommandManager (&replayCommands);
        player.attach (replayPanel, &replayCommands);

        // step returns false at the end. After that, the replay must report no problems, stay in
        // step and reach the recorded end state.
        while (player.step())
        {
        }

        EXPECT_TRUE (player.getProblems().isEmpty()) << player.getProblems().joinIntoString ("\n");
        EXPECT_FALSE (player.isOutOfStep());
        EXPECT_EQ (GameRecorder::stateOf (replayPanel), endStates[game]);
        // The overlay runner is cleared before the panel goes out of scope at the end of this
        // iteration.
        replayPanel.setOverlayRunner (nullptr);
    }
}

class NewGameOfferTest : public PanelTest
{
};

// The title offers a new game. The name overlay, the story page and play do not. The game-over
// page does, but not while the achievements overlay is on top of it.
TEST_F (NewGameOfferTest, OnlyTheTitleAndTheGameOverPageOfferANewGameAndNeverUnderAnOverlay)
{
    EXPECT_TRUE (NewGame::isOffered (*panel));

    // Under the name entry (the title's overlay) it is not.
    bool offeredInOverlay = true;
    // This answer runs with the overlay that opens. It records the offer and then presses return
    // to close the name entry. A reference dynamic_cast throws std::bad_cast if the overlay is
    // another type.
    overlays.answers.push_back (
        [&] (juce::Component& overlay)
        {
            offeredInOverlay = NewGame::isOffered (*panel);
            dynamic_cast<EnterNameScreen&> (overlay).textEditorReturnKeyPressed (
                dynamic_cast<EnterNameScreen&> (overlay).getEditor());
        });
    perform ({ showNextMessage });
    EXPECT_FALSE (offeredInOverlay);
    EXPECT_FALSE (NewGame::isOffered (*panel)); // the story page
    perform ({ showNextMessage });
    EXPECT_FALSE (NewGame::isOffered (*panel)); // in play
    // Health far below zero, followed by one resting turn, must end the game. The assertion makes
    // sure the last checks are made on the game-over page.
    engine().player.health = -100;
    perform ({ rest });
    ASSERT_TRUE (engine().gameOver);
    EXPECT_TRUE (NewGame::isOffered (*panel));

    offeredInOverlay = true;
    // This answer only records the offer and leaves the achievements overlay open.
    overlays.answers.push_back ([&] (juce::Component&) { offeredInOverlay = NewGame::isOffered (*panel); });
    perform ({ apply }); // the achievements
    EXPECT_FALSE (offeredInOverlay);
}

TEST (NewGameCommand, CtrlNAndF2BesideQuitInTheApplicationsCategoryOnKeysNoGameCommandHas)
{
    MainPanel panel;
    QuitCommandTarget quit;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&panel);
    commands.registerAllCommandsForTarget (&quit);

    struct Case
    {
        int id;
        const char* name;
        juce::KeyPress key;
    };

    for (auto c :
         { Case { WindowCommands::newGame, "New Game", juce::KeyPress ('n', juce::ModifierKeys::ctrlModifier, 0) },
           Case { WindowCommands::pastGames, "Past Games", juce::KeyPress (juce::KeyPress::F2Key) } })
    {
        SCOPED_TRACE (c.name);

        // As the application offers it.
        juce::ApplicationCommandInfo info (c.id);
        // Registered on the same manager as the game's commands, so a key clash between the two
        // would show up in the checks below.
        WindowCommands::fillInfo (c.id, info);
        commands.registerCommand (info);
        commands.getKeyMappings()->resetToDefaultMappings();

        EXPECT_TRUE (WindowCommands::all().contains (c.id));
        EXPECT_EQ (info.shortName, c.name);
        EXPECT_EQ (info.categoryName, "Application");
        EXPECT_EQ (commands.getKeyMappings()->findCommandForKeyPress (c.key), c.id);
        // Not found in the game's command table: these commands belong to the window.
        EXPECT_EQ (CommandTable::find (c.id), nullptr);
    }

    // The game's commands keep their numbers and every one of their keys.
    for (auto& row : CommandTable::rows())
        for (auto& key : row.defaultKeys)
            EXPECT_EQ (commands.getKeyMappings()->findCommandForKeyPress (key), row.id) << row.shortName;
}

// Two runs play the same second game. One also opens the hall of past games every tenth step, and
// both must end identically.
TEST_F (NewGameTest, LookingAtTheHallInTheMiddleOfAGameChangesNothingInIt)
{
    Outcome outcomes[2];

    for (int looking = 0; looking < 2; ++looking)
    {
        freshProcess (looking == 1 ? "looking" : "not looking");
        AnswersWithTicks answers;
        auto window = std::make_unique<HeadlessWindow> (20261213, answers);
        playToDeath (*window, "Depth 30 Dora");
        window->newGame (777);
        auto framesBefore = window->frames.size();

        auto look = [&] (int i)
        {
            // Looks happen at steps 3, 13, 23 and so on, and only in the looking run.
            if (looking == 0 || i % 10 != 3)
                return;

            // The hall as the window shows it: read from the folder, every key of the hall's.
            HallOfGames hall (PastGames::read (GameRecorder::getRecordsFolder()));
            hall.setSize (800, 600);
            EXPECT_FALSE (hall.getShownRows().isEmpty());

            for (auto key : { juce::KeyPress ('s', {}, 's'), juce::KeyPress (juce::KeyPress::returnKey),
                              juce::KeyPress (juce::KeyPress::pageDownKey), juce::KeyPress ('j', {}, 'j'),
                              juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::downKey),
                              juce::KeyPress (juce::KeyPress::escapeKey) })
            {
                hall.keyPressed (key);
                hall.createComponentSnapshot (hall.getLocalBounds(), true, 1.0f);
            }
        };

        playAndQuit (*window, "Pat", look);
        outcomes[looking] = outcomeOf (*window, framesBefore);
    }

    // expectSameGame compares the run that looked with the run that did not.
    expectSameGame (outcomes[1], outcomes[0]);
}
