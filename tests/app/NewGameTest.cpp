// Play again: a new game in the same window begins exactly as a game in a freshly started window
// does, whatever the game before it left in the process, and every game of one window is kept and
// replays to its end.

#include "AnswersWithTicks.h"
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
const juce::Time startTime { 2026, 5, 10, 14, 30, 0, 0, true };

juce::StringArray allMessages()
{
    auto& log = MessageLog::getInstance();
    juce::StringArray messages (log.getHistory());
    messages.addArray (log.getPending());
    return messages;
}

juce::String fingerprint (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    juce::MemoryBlock bytes;

    for (int y = 0; y < image.getHeight(); ++y)
        bytes.append (data.getLinePointer (y), (size_t) image.getWidth() * (size_t) data.pixelStride);

    return juce::String (bytes.toBase64Encoding().hashCode64());
}

std::vector<bool> identifiedKinds()
{
    registerAllConstructors();
    std::vector<bool> known;
    auto& kinds = getItemConstructors();

    for (int i = 0; i < kinds.size(); ++i)
        known.push_back (std::unique_ptr<Item> (kinds[i].create())->isIdentified());

    return known;
}

/** The game's parts of the window, without a window, wired as StupidWindow wires them: the
    recorder first, then a folder of the game's own, then the panel. */
class HeadlessWindow
{
public:
    HeadlessWindow (juce::int64 seed, AnswersWithTicks& overlayAnswers) : answers (overlayAnswers)
    {
        recorder = std::make_unique<GameRecorder> (seed, [] { return startTime; });
        WaitingGame::startNewGame();
        makePanel();
    }

    ~HeadlessWindow() { close(); }

    /** What ctrl + n does in the window; the check sees the process before the new panel. */
    void newGame (juce::int64 seed, const std::function<void()>& beforePanel = {})
    {
        ASSERT_TRUE (NewGame::isOffered (*panel));
        recorder = NewGame::begin (
            *recorder, [this] { panel.reset(); }, freshStart, seed, [] { return startTime; });

        if (beforePanel)
            beforePanel();

        makePanel();
    }

    /** One key press: the command, a repaint and a tick of the blink timer, as in a window. */
    void perform (int command)
    {
        panel->perform (command);

        if (panel->hasQuit())
            return;

        frame = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
        frames.add (fingerprint (frame));
        juce::String shownTexts;

        for (auto& text : panel->getTexts())
            shownTexts << text.area.toString() << ":" << text.text << "|";

        texts.add (shownTexts);
        panel->timerCallback();
    }

    void close()
    {
        if (closed)
            return;

        closed = true;
        recorder->finish();
        GameFolder::getInstance().release (! recorder->isLeftWaiting());
    }

    RunState freshStart; // as the window keeps it, from before any game
    AnswersWithTicks& answers;
    juce::ApplicationCommandManager commands;
    QuitCommandTarget application;
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<MainPanel> panel;
    juce::Image frame;
    juce::StringArray frames, texts;
    bool closed = false;

private:
    void makePanel()
    {
        panel = std::make_unique<MainPanel>();
        commands.registerAllCommandsForTarget (panel.get());
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);
        panel->setOverlayRunner (&answers);
        recorder->attach (*panel, &commands);
        frame = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
    }
};

/** From the title into a deep level, then resting and picking up until the wanderer dies; the
    rucksack is looked at on the game-over page, which identifies everything in it. */
void playToDeath (HeadlessWindow& window, const juce::String& name)
{
    window.answers.name = name;
    window.perform (showNextMessage);
    window.perform (showNextMessage);

    for (int i = 0; i < 3000 && ! window.panel->getEngine().gameOver; ++i)
        window.perform (i % 5 == 4 ? pickUp : rest);

    ASSERT_TRUE (window.panel->getEngine().gameOver);
    ASSERT_LE (window.panel->getEngine().player.health, 0);
    window.perform (showInventory);
}

/** A short game of every kind of command, ended by the game's own Quit; between commands the
    hall may be looked at. */
void playAndQuit (HeadlessWindow& window, const juce::String& name,
                  const std::function<void (int)>& betweenCommands = {})
{
    window.answers.name = name;
    window.perform (showNextMessage);
    window.perform (showNextMessage);

    // clang-format off
    const int script[] = { moveRight, moveRight, moveDown, moveDownAndRight, rest, pickUp, moveLeft, look,
                           moveUp, moveUpAndLeft, moveDownAndLeft, moveUpAndRight, rest, goDownstairs,
                           showPreviousMessage, showInventory, moveDown, apply, dance, moveRight, wield };
    // clang-format on

    for (int i = 0; i < 150 && ! window.panel->getEngine().gameOver; ++i)
    {
        auto command = script[(i * 7 + i / 20) % (int) std::size (script)];

        if (command == apply || command == wield || command == showInventory)
            window.answers.key ((juce::juce_wchar) ('a' + i % 3));

        window.perform (command);

        if (betweenCommands)
            betweenCommands (i);
    }

    window.perform (CommandTable::quit);
}

/** A game's end as the window left it, and everything the game's folder holds. */
struct Outcome
{
    juce::StringArray frames, texts, messages;
    juce::String state;
    std::map<juce::String, std::vector<unsigned char>> files;
};

void collectFiles (const juce::File& folder, const juce::String& prefix, Outcome& outcome)
{
    for (auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        auto name = prefix + entry.getFile().getFileName();

        // The running games' folders are named at random, and each window's is its own.
        if (name == "games")
            continue;

        if (entry.isDirectory())
            collectFiles (entry.getFile(), name + "/", outcome);
        else
            outcome.files[name] = readBytes (entry.getFile());
    }
}

juce::File homeNamed (const char* name)
{
    auto home = juce::File (juce::String (std::getenv ("TEST_HOME_ROOT"))).getChildFile (name);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    return home;
}

/** What a game may leave in the process besides its counters and messages. */
void leaveTracesInTheProcess()
{
    RockMonster::asleep = ! RockMonster::asleep;
    Gravestone::prizesLeft = 0;
    Coal::coalNeeded = 1;
    auto& kinds = getItemConstructors();

    for (int i = 0; i < kinds.size(); ++i)
        std::unique_ptr<Item> (kinds[i].create())->setIdentified (true);
}
} // namespace

class NewGameTest : public testing::Test
{
protected:
    NewGameTest() { setenv ("TEST_HOME_ROOT", std::getenv ("HOME"), 1); }

    /** A program just started in its own home. */
    void freshProcess (const char* homeName)
    {
        homeNamed (homeName);
        start.startProcessAfresh();
    }

    static Outcome outcomeOf (HeadlessWindow& window, int framesBefore)
    {
        Outcome outcome;
        outcome.frames = juce::StringArray (window.frames.begin() + framesBefore, window.frames.size() - framesBefore);
        outcome.texts = juce::StringArray (window.texts.begin() + framesBefore, window.texts.size() - framesBefore);
        outcome.messages = allMessages();
        outcome.state = GameRecorder::stateOf (*window.panel);
        window.close();
        collectFiles (getUserFolder(), "", outcome);
        return outcome;
    }

    RunState start;
};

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
        const auto fresh = identifiedKinds();
        const auto asleep = RockMonster::asleep;
        AnswersWithTicks answers;
        auto window = std::make_unique<HeadlessWindow> (20261213, answers);

        if (c.firstGameDies)
        {
            playToDeath (*window, "Depth 30 Dora");
            leaveTracesInTheProcess();
            ASSERT_NE (identifiedKinds(), fresh);
        }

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
        EXPECT_TRUE (window->panel->isTitleShown());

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

        window->close();
        window.reset();
        start.startProcessAfresh();
        window = std::make_unique<HeadlessWindow> (777, answers);
        playAndQuit (*window, "Pat");
        auto freshly = outcomeOf (*window, 0);
        window.reset();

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
        EXPECT_EQ (again.files.count ("high.score"), c.firstGameDies ? 1u : 0u);
    }
}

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
    recordings.sort();
    ASSERT_EQ (recordings.size(), 3);
    EXPECT_EQ (records.findChildFiles (juce::File::findFiles, false, "*.txt").size(), 3);

    for (int game = 0; game < 3; ++game)
    {
        SCOPED_TRACE (game);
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
        juce::ApplicationCommandManager replayCommands;
        replayCommands.registerAllCommandsForTarget (&replayPanel);
        replayCommands.getKeyMappings()->resetToDefaultMappings();
        replayPanel.setCommandManager (&replayCommands);
        player.attach (replayPanel, &replayCommands);

        while (player.step())
        {
        }

        EXPECT_TRUE (player.getProblems().isEmpty()) << player.getProblems().joinIntoString ("\n");
        EXPECT_FALSE (player.isOutOfStep());
        EXPECT_EQ (GameRecorder::stateOf (replayPanel), endStates[game]);
        replayPanel.setOverlayRunner (nullptr);
    }
}

class NewGameOfferTest : public PanelTest
{
};

TEST_F (NewGameOfferTest, OnlyTheTitleAndTheGameOverPageOfferANewGameAndNeverUnderAnOverlay)
{
    EXPECT_TRUE (NewGame::isOffered (*panel));

    // Under the name entry (the title's overlay) it is not.
    bool offeredInOverlay = true;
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
    engine().player.health = -100;
    perform ({ rest });
    ASSERT_TRUE (engine().gameOver);
    EXPECT_TRUE (NewGame::isOffered (*panel));

    offeredInOverlay = true;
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
        WindowCommands::fillInfo (c.id, info);
        commands.registerCommand (info);
        commands.getKeyMappings()->resetToDefaultMappings();

        EXPECT_TRUE (WindowCommands::all().contains (c.id));
        EXPECT_EQ (info.shortName, c.name);
        EXPECT_EQ (info.categoryName, "Application");
        EXPECT_EQ (commands.getKeyMappings()->findCommandForKeyPress (c.key), c.id);
        EXPECT_EQ (CommandTable::find (c.id), nullptr);
    }

    // The game's commands keep their numbers and every one of their keys.
    for (auto& row : CommandTable::rows())
        for (auto& key : row.defaultKeys)
            EXPECT_EQ (commands.getKeyMappings()->findCommandForKeyPress (key), row.id) << row.shortName;
}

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

    auto& without = outcomes[0];
    auto& with = outcomes[1];
    ASSERT_EQ (with.frames.size(), without.frames.size());
    EXPECT_GT (with.frames.size(), 100);
    EXPECT_EQ (with.frames, without.frames);
    EXPECT_EQ (with.texts, without.texts);
    EXPECT_EQ (with.messages, without.messages);
    EXPECT_EQ (with.state, without.state);
    EXPECT_EQ (with.files, without.files);
}
