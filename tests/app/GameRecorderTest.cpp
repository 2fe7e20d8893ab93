// Games kept and played again: a game played through the game panel is recorded as the window
// records it, then replayed in a fresh home from its recording alone, and must end with the same
// messages, state and frame. The record written at its end is checked word for word.

#include "AnswersWithTicks.h"
#include "app/CommandTable.h"
#include "app/EnterNameScreen.h"
#include "app/GameRecord.h"
#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/InventoryDisplay.h"
#include "app/MainPanel.h"
#include "app/RecordingPlayer.h"
#include "app/RunState.h"
#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Registries.h"
#include "entities/items/Minerals.h"
#include "entities/monsters/RockMonster.h"
#include "entities/scenery/Gravestone.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace CommandTable;

namespace
{
// The history comes first, then the pending messages, so messages not yet shown also count when
// the two runs are compared.
juce::StringArray allMessages()
{
    auto& log = MessageLog::getInstance();
    juce::StringArray messages (log.getHistory());
    messages.addArray (log.getPending());
    return messages;
}

// Returns −1 when the sizes differ, which no pixel count can be. Otherwise it counts the pixels
// whose full ARGB values differ.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return -1;

    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                ++count;

    return count;
}

juce::String readText (const juce::File& file) { return file.loadFileAsString(); }

/** The folder of the tests' own expected files. */
juce::File goldenFile (const juce::String& name)
{
    return juce::File (VUSKO_TESTS_DIR).getChildFile ("app/golden").getChildFile (name);
}
} // namespace

// Records a game through a MainPanel and then replays its recording. setups maps a 1-based command
// count to a change made to the engine. It is applied after that command in the recording run by
// perform and in the replay by onCommand, so both runs see the change at the same moment.
class RecordedGameTest : public testing::Test
{
protected:
    using Setup = std::function<void (GameEngine&)>;

    // The recorder is built first, with the seed and a clock that reads now at each call, so a
    // test can move the time mid-game. The panel then gets its overlay runner and its command
    // manager with default keys before the recorder is attached to both.
    void startRecording (juce::int64 seed)
    {
        recorder = std::make_unique<GameRecorder> (seed, [this] { return now; });
        panel = std::make_unique<MainPanel>();
        panel->setOverlayRunner (&overlays);
        commands.registerAllCommandsForTarget (panel.get());
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);
        recorder->attach (*panel, &commands);

        // The window shows the title before the first key.
        paint();
    }

    // A snapshot of the whole panel at scale 1. The last one taken is the frame the replay must
    // match pixel for pixel.
    void paint() { lastFrame = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f); }

    /** One key press in the window: the command, a repaint, and a tick of the blink timer. */
    void perform (int command)
    {
        // The count goes up before setups is searched, so setups[2] runs just after the second
        // command.
        panel->perform (command);
        ++commandsPerformed;

        if (auto setup = setups.find (commandsPerformed); setup != setups.end())
            setup->second (panel->getEngine());

        // Once the panel has quit, no frame is taken and the timer does not tick.
        if (! panel->hasQuit())
        {
            paint();
            panel->timerCallback();
        }
    }

    void perform (std::initializer_list<int> list)
    {
        for (auto command : list)
            perform (command);
    }

    /** The game over page's messages, then space until the game quits. */
    void leaveGameOver()
    {
        // At most 100 presses, so a page that never lets go fails the assertion instead of looping
        // forever.
        for (int i = 0; i < 100 && ! panel->hasQuit(); ++i)
            perform (showNextMessage);

        ASSERT_TRUE (panel->hasQuit());
    }

    void finishRecording()
    {
        // finish comes first. The messages, the state, the file names and the record's text are
        // all read after it.
        recorder->finish();
        recordedMessages = allMessages();
        recordedState = GameRecorder::stateOf (*panel);
        recordingFile = recorder->getRecordingFile();
        recordText = readText (recorder->getRecordFile());
        ASSERT_TRUE (recordingFile.existsAsFile());
    }

    // ended and recordedEnd come from the recording file itself; messages, state, frame and
    // problems come from the replaying panel and player.
    struct Replay
    {
        juce::StringArray messages, problems;
        juce::String state;
        juce::Image frame;
        bool ended = false;
        juce::String recordedEnd;
    };

    /** Plays the recording in a fresh home, as a new run of the program would. */
    Replay replay (const juce::File& file)
    {
        GameRecording recording;
        juce::String error;
        // EXPECT rather than ASSERT, because this function returns a value. A failed read is
        // reported and the replay goes on with what was read.
        EXPECT_TRUE (GameRecording::read (file, recording, error)) << error;

        // In the cut-off test the recorder is still open at this point. It is finished and the
        // first panel dropped before the home is changed.
        if (recorder != nullptr)
            recorder->finish();

        panel.reset();
        // replay-home sits inside the current HOME and is wiped, then HOME is pointed at it for
        // the whole process. Files looked up under HOME after this start from nothing.
        auto home = juce::File (juce::String (std::getenv ("HOME"))).getChildFile ("replay-home");
        home.deleteRecursively();
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        start.restore();
        // The clock is the system clock again, instead of the now lambda of the recording run.
        GameClock::useSystemClock();
        MessageLog::getInstance().clear();

        RecordingPlayer player (recording);
        EXPECT_TRUE (player.prepare());
        CounterManager::getInstance().reset();

        MainPanel replayPanel;
        juce::ApplicationCommandManager replayCommands;
        replayCommands.registerAllCommandsForTarget (&replayPanel);
        replayCommands.getKeyMappings()->resetToDefaultMappings();
        replayPanel.setCommandManager (&replayCommands);
        player.attach (replayPanel, &replayCommands);

        int commandsSeen = 0;
        // The count is raised before the lookup, as in perform, so each setup hits the same
        // command in both runs.
        player.onCommand = [&] (int)
        {
            if (auto setup = setups.find (++commandsSeen); setup != setups.end())
                setup->second (replayPanel.getEngine());
        };

        while (player.step())
        {
        }

        Replay result;
        result.messages = allMessages();
        result.state = GameRecorder::stateOf (replayPanel);
        // createCopy gives a separate image rather than one that shares its pixels with the
        // player's frame, and the player ends with this function.
        result.frame = player.getFrame().createCopy();
        result.problems = player.getProblems();
        result.ended = recording.ended;
        result.recordedEnd = recording.endState;
        replayPanel.setOverlayRunner (nullptr);
        return result;
    }

    void expectReplayedExactly()
    {
        auto replayed = replay (recordingFile);
        EXPECT_TRUE (replayed.problems.isEmpty()) << replayed.problems.joinIntoString ("\n");
        EXPECT_TRUE (replayed.ended);
        // Both the end state written in the recording and the state reached by the replay must
        // equal the state taken when recording finished.
        EXPECT_EQ (replayed.recordedEnd, recordedState);
        EXPECT_EQ (replayed.state, recordedState);
        EXPECT_EQ (replayed.messages, recordedMessages);
        EXPECT_EQ (differingPixels (replayed.frame, lastFrame), 0);
    }

    RunState start;
    juce::Time now { 2026, 5, 10, 14, 30, 0, 0, true }; // 10 June 2026: no day of the calendar's
    AnswersWithTicks overlays;
    juce::ApplicationCommandManager commands;
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<MainPanel> panel;
    // Keyed by the 1-based number of the command after which the change is made.
    std::map<int, Setup> setups;
    int commandsPerformed = 0;

    juce::Image lastFrame;
    juce::StringArray recordedMessages;
    juce::String recordedState, recordText;
    juce::File recordingFile;
};

TEST_F (RecordedGameTest, ADeathIsRecordedAndReplaysToTheSameEnd)
{
    startRecording (20261213);
    overlays.name = "Depth 30 Dora";
    perform ({ showNextMessage, showNextMessage });

    for (int i = 0; i < 3000 && ! panel->getEngine().gameOver; ++i)
        perform (i % 5 == 4 ? pickUp : rest);

    ASSERT_TRUE (panel->getEngine().gameOver);
    // The game ended in a death and not a quit.
    ASSERT_LE (panel->getEngine().player.health, 0);
    // A command on the game over page is recorded like any other.
    perform (showInventory);
    leaveGameOver();
    finishRecording();

    EXPECT_TRUE (recordText.contains ("\nKilled by "));
    expectReplayedExactly();

    // One seeded game's record, word for word.
    auto expected = goldenFile ("death-record.txt");

    // With this variable set, the expected file is rewritten from this run, and the comparison
    // below then checks the text just written.
    if (std::getenv ("VUSKO_WRITE_GOLDEN") != nullptr)
        expected.replaceWithText (recordText, false, false, "\n");

    EXPECT_EQ (recordText, readText (expected));
}

TEST_F (RecordedGameTest, AWinThroughTheEngineRoomIsRecordedAndReplays)
{
    startRecording (7);
    overlays.name = "Depth 50 Carol";

    // The coal of a long way down, and the ladder of the kept first level, are given by the test
    // at the same moments of both runs; everything else is played with keys.
    setups[2] = [] (GameEngine& engine)
    {
        for (int i = 0; i < Coal::coalForTheEngine; ++i)
            engine.player.inventory.add (new Coal());
    };

    perform ({ showNextMessage, showNextMessage });
    ASSERT_EQ (panel->getEngine().levelNumber, 50);

    for (int i = 0; i < Coal::coalForTheEngine; ++i)
    {
        auto& rucksack = panel->getEngine().player.inventory;
        int coal = 0;

        // Finds the first coal in the rucksack. The answer key is 'a' plus its index: coal at
        // index 3 is chosen with 'd'.
        while (dynamic_cast<Coal*> (rucksack[coal]) == nullptr)
            ++coal;

        overlays.key ((juce::juce_wchar) ('a' + coal));
        // The apply command takes the coal chosen by the key above.
        perform ({ apply, moveLeft });
    }

    ASSERT_TRUE (panel->getEngine().player.engineRestarted);

    // Runs after the next command: it puts the wanderer on the ladder up, so the goUpstairs
    // presses climb from the first one.
    setups[commandsPerformed + 1] = [] (GameEngine& engine)
    {
        engine.player.x = engine.level.map.upstairsX;
        engine.player.y = engine.level.map.upstairsY;
    };

    for (int i = 0; i < 60 && ! panel->getEngine().gameOver; ++i)
        perform (goUpstairs);

    ASSERT_TRUE (panel->getEngine().gameOver);
    leaveGameOver();
    finishRecording();

    EXPECT_TRUE (recordText.contains ("\nWon: the Planetary Engine turns again and the wanderer has climbed out.\n"))
        << recordText;
    // The record keeps the deepest level reached apart from the level the game ended on.
    EXPECT_TRUE (recordText.contains ("Level: 1, the deepest reached: 50\n")) << recordText;
    expectReplayedExactly();
}

TEST_F (RecordedGameTest, AQuitOverMidnightIntoChristmasReplaysWithTheSameDays)
{
    // now is set before recording starts, and the recorder's clock reads it from its first call.
    now = juce::Time (2026, 11, 24, 23, 59, 0, 0, true);
    startRecording (99);
    overlays.name = "Quentin";
    perform ({ showNextMessage, showNextMessage, moveLeft, moveDown, rest, pickUp });

    // The clock passes midnight: from now on the map has its Christmas look.
    now = juce::Time (2026, 11, 25, 0, 0, 5, 0, true);
    // Each key given to overlays answers an overlay opened by the commands after it: ' ' for
    // showInventory, 'a' for drop.
    overlays.key (' ');
    perform ({ showInventory, moveRight, look, dance });
    overlays.key ('a');
    perform ({ drop, rest, showPreviousMessage, CommandTable::quit });
    finishRecording();

    // The recording carries the moved time as a clock entry.
    EXPECT_TRUE (readText (recordingFile).contains ("\nclock 2026-12-25T00:00:05\n"));
    EXPECT_TRUE (recordText.contains ("\nQuit on level 1.\n")) << recordText;
    expectReplayedExactly();
}

TEST_F (RecordedGameTest, AQuitGamesRecordShowsTheStoredHighScoreAndLeavesItAlone)
{
    // 500 by Zed, as the game stores it: four bytes little-endian and the name with a zero byte.
    const std::vector<unsigned char> stored { 0xf4, 0x01, 0, 0, 'Z', 'e', 'd', 0 };
    // The high score file is written before the game starts. It is read back byte for byte at the
    // end to show that writing the record left it as it was.
    writeBytes (CounterManager::getHighScoreFile(), stored);
    CounterManager::getInstance().reset();

    startRecording (99);
    overlays.name = "Quentin";
    perform ({ showNextMessage, showNextMessage, moveLeft, rest, CommandTable::quit });
    finishRecording();

    EXPECT_TRUE (recordText.contains ("\nQuit on level 1.\nScore: ")) << recordText;
    EXPECT_TRUE (recordText.contains ("\nHigh score: 500 (Zed)\n")) << recordText;
    EXPECT_EQ (readBytes (CounterManager::getHighScoreFile()), stored);
}

TEST_F (RecordedGameTest, TheLastPictureOfAGameThatEndedIsKeptBesideItsRecord)
{
    // Two bands: green above row 512, the light colour from row 512 to 599. The points checked
    // below, 10,10 and 10,590, fall one in each.
    juce::Image shown (juce::Image::ARGB, 800, 600, true);
    shown.clear ({ 0, 0, 800, 512 }, juce::Colours::darkgreen);
    shown.clear ({ 0, 512, 800, 88 }, juce::Colour (0xffeeece1));
    int asked = 0;

    startRecording (20261213);
    recorder->setPictureSource (
        [&]
        {
            ++asked;
            return shown;
        });
    overlays.name = "Depth 30 Dora";
    perform ({ showNextMessage, showNextMessage });

    for (int i = 0; i < 3000 && ! panel->getEngine().gameOver; ++i)
        perform (i % 5 == 4 ? pickUp : rest);

    ASSERT_TRUE (panel->getEngine().gameOver);
    // Neither the game's end nor the frames painted before it ask for the picture.
    EXPECT_EQ (asked, 0) << "the picture is taken when the game is left, the last one shown";
    // The picture takes the recording's name with a png extension.
    auto png = recorder->getRecordingFile().withFileExtension ("png");
    EXPECT_FALSE (png.exists());
    leaveGameOver();
    finishRecording();

    // Leaving the game asks for the picture exactly once.
    EXPECT_EQ (asked, 1);
    ASSERT_TRUE (png.existsAsFile());
    auto kept = juce::ImageFileFormat::loadFrom (png);
    ASSERT_TRUE (kept.isValid());
    EXPECT_EQ (kept.getWidth(), 800);
    EXPECT_EQ (kept.getHeight(), 600);
    EXPECT_EQ (kept.getPixelAt (10, 10).getARGB(), juce::Colours::darkgreen.getARGB());
    EXPECT_EQ (kept.getPixelAt (10, 590).getARGB(), 0xffeeece1u);

    // The game itself played and was recorded as without a picture.
    expectReplayedExactly();
}

TEST_F (RecordedGameTest, AGameThatNeverBeganLeavesNoPicture)
{
    int asked = 0;
    startRecording (7);
    recorder->setPictureSource (
        [&]
        {
            ++asked;
            return juce::Image (juce::Image::ARGB, 800, 600, true);
        });
    // Finished with no game played: the picture source must not be asked.
    recorder->finish();
    EXPECT_EQ (asked, 0);
    EXPECT_TRUE (GameRecorder::getRecordsFolder().findChildFiles (juce::File::findFiles, false, "*.png").isEmpty());
}

TEST_F (RecordedGameTest, TheTutorialToItsEndReplays)
{
    startRecording (3);
    // The thing command starts the tutorial, as the assertion checks.
    perform (thing);
    ASSERT_TRUE (panel->getEngine().tutorial);

    // Read the first sign, walk to the ladder down, and take the second level's ladder up.
    auto& engine = panel->getEngine();
    perform ({ moveLeft, moveLeft, look, showNextMessage });

    for (int i = 0; i < 60 && ! engine.gameOver; ++i)
    {
        // Moves along x first, then y. On the ladder it goes down and at once up again, until the
        // game is over or 60 rounds pass.
        auto dx = engine.level.map.downstairsX - engine.player.x;
        auto dy = engine.level.map.downstairsY - engine.player.y;

        if (dx == 0 && dy == 0)
            perform ({ goDownstairs, goUpstairs });
        else if (dx != 0)
            perform (dx < 0 ? moveLeft : moveRight);
        else
            perform (dy < 0 ? moveUp : moveDown);
    }

    ASSERT_TRUE (engine.gameOver);
    leaveGameOver();
    finishRecording();

    EXPECT_TRUE (recordText.contains ("\nFinished the tutorial.\n")) << recordText;
    expectReplayedExactly();
}

TEST_F (RecordedGameTest, NothingIsRecordedUntilAGameStarts)
{
    startRecording (1);
    perform (moveUp); // the key setup, closed at once
    perform (CommandTable::quit);
    recorder->finish();

    // Not even the records folder is made.
    EXPECT_FALSE (GameRecorder::getRecordsFolder().exists());
}

TEST_F (RecordedGameTest, AGameCutOffReplaysUpToItsLastCommand)
{
    startRecording (5);
    perform ({ showNextMessage, showNextMessage, rest, moveLeft, rest });
    auto turns = panel->getEngine().player.turns;
    // The recording as flushed after the last command. The "comm" added below imitates a line cut
    // off halfway.
    auto bytes = readText (recorder->getRecordingFile());

    // As if the game had been killed here: what was flushed after the last command is all there is.
    auto cut = GameRecorder::getRecordsFolder().getChildFile ("cut.recording");
    cut.replaceWithText (bytes + "comm");

    auto replayed = replay (cut);
    // A cut recording replays without problems but does not count as ended; the state must show
    // the turn reached when the bytes were read.
    EXPECT_FALSE (replayed.ended);
    EXPECT_TRUE (replayed.problems.isEmpty());
    EXPECT_TRUE (replayed.state.startsWith ("play; Bob the wanderer; turn " + juce::String (turns) + ";"))
        << replayed.state;
}

namespace
{
/** Every file of the user folder but the records, by name, with its bytes. */
std::map<juce::String, std::vector<unsigned char>> gameFiles()
{
    // Lists only the top level of the user folder, so files in its subfolders are left out.
    std::map<juce::String, std::vector<unsigned char>> files;

    for (auto& entry : juce::RangedDirectoryIterator (getUserFolder(), false, "*", juce::File::findFiles))
        files[entry.getFile().getFileName()] = readBytes (entry.getFile());

    return files;
}
} // namespace

TEST_F (RecordedGameTest, TheGamesOwnFilesAreByteForByteAsWithoutRecording)
{
    // A game that leaves levels, bones and a high score behind, once recorded...
    auto play = [this]
    {
        overlays.name = "Depth 30 Ann";
        perform ({ showNextMessage, showNextMessage });

        for (int i = 0; i < 3000 && ! panel->getEngine().gameOver; ++i)
            perform (i % 3 == 2 ? goUpstairs : rest);

        leaveGameOver();
    };

    startRecording (424242);
    play();
    recorder->finish();
    auto recorded = gameFiles();
    ASSERT_TRUE (GameRecorder::getRecordsFolder().isDirectory());
    EXPECT_GE (recorded.size(), 2u); // the first level kept by the jump, and the high score
    EXPECT_EQ (recorded.count ("high.score"), 1u);

    // ... and once more in a fresh home without a recorder: the same seed and day, the same files.
    recorder.reset();
    panel.reset();
    auto home = juce::File (juce::String (std::getenv ("HOME"))).getChildFile ("plain-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    start.restore();
    MessageLog::getInstance().clear();
    CounterManager::getInstance().reset();
    // The seed and the clock are set by hand to the values the recorder set up in the first run,
    // and the command count starts again.
    GameRandom::setSeed (424242);
    GameClock::setFixed (now);
    commandsPerformed = 0;

    // This panel gets no command manager and no recorder.
    panel = std::make_unique<MainPanel>();
    panel->setOverlayRunner (&overlays);
    paint();
    play();

    EXPECT_FALSE (GameRecorder::getRecordsFolder().exists());
    // Every file the game left, by name and by bytes, must equal what the recorded run left.
    EXPECT_EQ (gameFiles(), recorded);
}

TEST (GameRecorderFiles, OnlyTheNewestHundredOfEachAreKept)
{
    auto folder = GameRecorder::getRecordsFolder();
    folder.createDirectory();

    // 103 recordings and 103 records, a minute apart, so names sort in the order of their times.
    for (int i = 0; i < 103; ++i)
    {
        auto stamp = juce::Time (2026, 0, 1, 0, 0, 0, 0, true) + juce::RelativeTime::minutes (i);
        folder.getChildFile (stamp.formatted ("%Y-%m-%d_%H-%M-%S") + ".recording").replaceWithText ("x");
        folder.getChildFile (stamp.formatted ("%Y-%m-%d_%H-%M-%S") + ".txt").replaceWithText ("x");
    }

    // Only *.recording files fall under the pattern, so the records stay at 103. The three oldest
    // recordings, minutes 0 to 2, are removed and minutes 3 to 102 are kept.
    GameRecorder::keepNewest (folder, "*.recording", GameRecorder::filesKept);

    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.recording"), 100);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.txt"), 103);
    EXPECT_FALSE (folder.getChildFile ("2026-01-01_00-02-00.recording").exists());
    EXPECT_TRUE (folder.getChildFile ("2026-01-01_00-03-00.recording").exists());
    EXPECT_TRUE (folder.getChildFile ("2026-01-01_01-42-00.recording").exists());
}

TEST (GameRecordingFormat, QuotedTextsComeBackAsWritten)
{
    // The texts include the empty string, quotes and backslashes, line breaks and tabs, control
    // characters and non-ASCII UTF-8.
    for (auto text :
         { juce::String(), juce::String ("Bob"), juce::String ("a \"b\" \\ c"), juce::String ("line\nbreak\ttab"),
           juce::String ("\x01 bell \x7f"), juce::String (juce::CharPointer_UTF8 ("M\xc3\xa4rta \xf0\x9f\x90\x91")) })
    {
        RecordingEntry entry;
        entry.kind = RecordingEntry::name;
        entry.text = text;

        // A three-line header and then the single entry being tested.
        auto bytes = "Vusko recording 1\ngame 0.10\nseed 1\n" + GameRecording::lineFor (entry) + "\n";
        GameRecording recording;
        juce::String error;
        ASSERT_TRUE (
            GameRecording::parse (juce::MemoryBlock (bytes.toRawUTF8(), bytes.getNumBytesAsUTF8()), recording, error))
            << error;
        ASSERT_EQ (recording.entries.size(), 1u);
        EXPECT_EQ (recording.entries[0].text, text);
    }
}

TEST (GameRecordingFormat, EverySeedReadsBack)
{
    // Both ends of the 64-bit range, together with −1 and 0.
    for (auto seed : { std::numeric_limits<juce::int64>::min(), (juce::int64) -1, (juce::int64) 0,
                       std::numeric_limits<juce::int64>::max() })
    {
        auto bytes = "Vusko recording 1\ngame 0.10\nseed " + juce::String (seed) + "\n";
        GameRecording recording;
        juce::String error;
        ASSERT_TRUE (
            GameRecording::parse (juce::MemoryBlock (bytes.toRawUTF8(), bytes.getNumBytesAsUTF8()), recording, error))
            << error;
        EXPECT_EQ (recording.seed, seed);
    }
}

TEST (GameRecordingFormat, DamagedRecordingsAreRefusedWithAClearReason)
{
    const juce::String header ("Vusko recording 1\ngame 0.10\nseed 1\n");

    struct Case
    {
        std::string bytes;
        const char* error;
    };

    const Case cases[] = {
        { "", "the file is empty" },
        { "<?xml version=\"1.0\"?><levels/>",
          "this is not a Vusko recording (its first line is not \"Vusko recording 1\")" },
        { "Vusko recording 2\ngame 9\n", "this recording is of version \"2\"; this replay reads version 1 only" },
        { "Vusko recording 1", "the recording is cut off before its header ends (no \"game\" line)" },
        { "Vusko recording 1\nseed 1\n", "the recording is cut off before its header ends (no \"game\" line)" },
        { std::string ("Vusko recording 1\ngame 0.10\nseed \xff\xfe\n"),
          "the file is not text (it holds bytes that are no UTF-8)" },
        { std::string ("Vusko recording 1\ngame 0.10\0seed 1\n", 37),
          "the file is not text (it holds bytes that are no UTF-8)" },
        { (header + "seed 99999999999999999999999\n").toStdString(),
          "line 4: the seed \"99999999999999999999999\" is no whole number" },
        { (header + "seed -9223372036854775809\n").toStdString(),
          "line 4: the seed \"-9223372036854775809\" is no whole number" },
        { (header + "command 12x\n").toStdString(), "line 4: \"12x\" is no count for command" },
        { (header + "tick 0\n").toStdString(), "line 4: \"0\" is no count for tick" },
        { (header + "paint 100000000\n").toStdString(), "line 4: \"100000000\" is no count for paint" },
        { (header + "tick 600000\ntick 600000\n").toStdString(), "line 5: too many ticks in a row" },
        { (header + "choose ab\n").toStdString(), "line 4: \"ab\" is no key for the rucksack" },
        { (header + "name Bob\n").toStdString(), "line 4: the name is not one quoted text" },
        { (header + "name \"Bob\n").toStdString(), "line 4: the name is not one quoted text" },
        { (header + "name \"B\\qb\"\n").toStdString(), "line 4: the name is not one quoted text" },
        { (header + "name \"B\\u0000b\"\n").toStdString(), "line 4: the name is not one quoted text" },
        { (header + "clock 2026-13-01T00:00:00\n").toStdString(),
          "line 4: \"2026-13-01T00:00:00\" is no date and time like 2026-12-13T04:15:00" },
        { (header + "key 1 \"j\"\n").toStdString(), "line 4: a key outside a list of keys" },
        { (header + "keys\nkey x \"j\"\n").toStdString(), "line 5: a key is written as: key <command> \"<key>\"" },
        { (header + "file ../../.bashrc ZWNobw==\n").toStdString(),
          "line 4: \"../../.bashrc\" is no file of the game's" },
        { (header + "file .hidden ZWNobw==\n").toStdString(), "line 4: \".hidden\" is no file of the game's" },
        { (header + "file high.score !!!\n").toStdString(), "line 4: the contents of high.score are damaged" },
        { (header + "end play\ncommand 1\n").toStdString(), "line 5: there is more after the end" },
        { (header + "rm -rf /\n").toStdString(), "line 4: \"rm -rf /\" is no entry of a recording" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.bytes);
        GameRecording recording;
        juce::String error;
        // The MemoryBlock is built from the data and its size, so zero bytes reach the parser.
        EXPECT_FALSE (GameRecording::parse (juce::MemoryBlock (c.bytes.data(), c.bytes.size()), recording, error));
        EXPECT_EQ (error, c.error);
    }
}

TEST (GameRecordingFormat, AFileTooLargeOrMissingIsRefusedUnread)
{
    GameRecording recording;
    juce::String error;
    auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    EXPECT_FALSE (GameRecording::read (folder.getChildFile ("none.recording"), recording, error));
    EXPECT_EQ (error, "there is no file " + folder.getChildFile ("none.recording").getFullPathName());

    // A folder is refused as well; its message is not checked.
    EXPECT_FALSE (GameRecording::read (folder, recording, error));

    auto big = folder.getChildFile ("big.recording");
    {
        juce::FileOutputStream out (big);
        // One byte more than maxFileBytes is enough to be refused, and the refusal must come as
        // the message below.
        out.writeRepeatedByte ('x', (size_t) GameRecording::maxFileBytes + 1);
    }

    EXPECT_FALSE (GameRecording::read (big, recording, error));
    EXPECT_EQ (error, "the file is larger than any recording (64 MB)");
}

TEST (GameRecordingFormat, AnOverlayWithoutItsAnswerIsReportedNotHung)
{
    // After the three-line header, "choose a" is entry 3; entries are counted from 1.
    const std::string bytes = "Vusko recording 1\ngame 0.10\nseed 1\ncommand 20\ncommand 9\nchoose a\nend play\n";
    GameRecording recording;
    juce::String error;
    ASSERT_TRUE (GameRecording::parse (juce::MemoryBlock (bytes.data(), bytes.size()), recording, error)) << error;

    RecordingPlayer player (recording);
    ASSERT_TRUE (player.prepare());
    MainPanel panel; // on the title, where both commands do nothing
    player.attach (panel, nullptr);

    // step must come to an end even though the choice finds nothing to answer. The problem is
    // reported instead.
    while (player.step())
    {
    }

    EXPECT_EQ (player.getProblems(), juce::StringArray ("entry 3: \"choose a\" answers no open overlay"));
    panel.setOverlayRunner (nullptr);
}

TEST_F (RecordedGameTest, TheGameJustPlayedOutlivesHundredEarlierGamesWhateverTheirNames)
{
    // Earlier games whose names or file dates went wrong: a clock that was once years ahead, or
    // one that lost its time. Whatever they say, the game just played is kept, and of the others
    // the one written longest ago goes.
    struct Case
    {
        // Each case fills the folder with filesKept earlier games whose names and write times both
        // rise a minute at a time, then plays a short game. The count must stay at filesKept and
        // the new game must be kept. earlier[0], oldest by name and by write time, must go while
        // earlier[1] stays.
        const char* what;
        juce::Time firstName;  // the first earlier game's name; each next one a minute later
        juce::Time firstWrite; // when the first earlier game was written; each next one a minute later
    };

    // Write times are set on real files, so they are taken from the real clock and not from now.
    auto realNow = juce::Time::getCurrentTime();

    // clang-format off
    const Case cases[] = {
        { "named in a later year, written before",    juce::Time (2099, 0, 1, 0, 0, 0, 0, true), realNow - juce::RelativeTime::days (2) },
        { "named and written in a later year",        juce::Time (2099, 0, 1, 0, 0, 0, 0, true), juce::Time (2099, 0, 1, 0, 0, 0, 0, true) },
        { "named in a year long past, written before", juce::Time (1980, 0, 1, 0, 0, 0, 0, true), realNow - juce::RelativeTime::days (2) },
        { "named and written before, as usual",       juce::Time (2026, 0, 1, 0, 0, 0, 0, true), realNow - juce::RelativeTime::days (200) },
    };
    // clang-format on

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto folder = GameRecorder::getRecordsFolder();
        // Each case starts from an empty records folder.
        folder.deleteRecursively();
        ASSERT_TRUE (folder.createDirectory());
        juce::StringArray earlier;

        for (int i = 0; i < GameRecorder::filesKept; ++i)
        {
            auto name = (c.firstName + juce::RelativeTime::minutes (i)).formatted ("%Y-%m-%d_%H-%M-%S");
            earlier.add (name);

            for (auto extension : { ".recording", ".txt" })
            {
                auto file = folder.getChildFile (name + extension);
                ASSERT_TRUE (file.replaceWithText ("an earlier game"));
                // In the second case the write times lie ahead of the real clock, while the first
                // case's names lie ahead and its write times behind.
                ASSERT_TRUE (file.setLastModificationTime (c.firstWrite + juce::RelativeTime::minutes (i)));
            }
        }

        startRecording (77);
        perform ({ showNextMessage, showNextMessage, rest, CommandTable::quit });
        leaveGameOver();
        finishRecording();

        EXPECT_TRUE (recorder->getRecordingFile().existsAsFile());
        EXPECT_TRUE (recorder->getRecordFile().existsAsFile());
        EXPECT_TRUE (recordText.contains ("\nQuit on level 1.\n")) << recordText;
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.recording"), GameRecorder::filesKept);
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*.txt"), GameRecorder::filesKept);

        for (auto extension : { ".recording", ".txt" })
        {
            EXPECT_FALSE (folder.getChildFile (earlier[0] + extension).exists()) << extension;
            EXPECT_TRUE (folder.getChildFile (earlier[1] + extension).exists()) << extension;
        }
    }
}
