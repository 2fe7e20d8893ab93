// Games that wait: a game left in play (the window closed, or the process killed) continues at
// the next start exactly where it was. Each start here is what a fresh process of the game
// knows (RunState, fresh messages and counters, the lock let go), wired as the window wires it.

#include "AnswersWithTicks.h"

#include "SecondCopy.h"
#include "app/CommandTable.h"
#include "app/GameCheck.h"
#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/RecordingPlayer.h"
#include "app/RunState.h"
#include "app/TitleNotice.h"
#include "app/WaitingGame.h"
#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"
#include "harness/LadderWalk.h"
#include "harness/QuitCommandTarget.h"
#include "records/GameFolder.h"
#include "records/UnsavedLevels.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace CommandTable;

namespace
{
// The recorder is given this fixed clock, so every run of a case records the same start time and
// the whole and split records can be compared line for line.
const juce::Time startTime { 2026, 5, 10, 14, 30, 0, 0, true };

// History and pending messages are taken together, so a message not yet shown when a run ends
// still counts when two runs are compared.
juce::StringArray allMessages()
{
    auto& log = MessageLog::getInstance();
    juce::StringArray messages (log.getHistory());
    messages.addArray (log.getPending());
    return messages;
}

/** A start of the program, as far as the game can tell. */
void freshProcess (const RunState& start) { start.startProcessAfresh(); }

/** The game's window without a window: the same parts, wired in the same order as StupidWindow. */
class HeadlessWindow
{
public:
    // The order is the window's: find and prepare a waiting game, make the panel, and replay into
    // it. Only after that is the recorder attached or handed the continued game, and then the
    // answers and the state at start are taken.
    HeadlessWindow (juce::int64 seed, AnswersWithTicks& answers, const std::function<void()>& afresh)
    {
        recorder = std::make_unique<GameRecorder> (seed, [] { return startTime; });
        waiting.find();
        auto continuing = waiting.prepare();

        makePanel();
        // The replay runs only when prepare found a game to continue, so continued is true only
        // when both succeed.
        continued = continuing && waiting.replay (*panel, &commands);

        // The panel now holds a game whose replay failed part way. It is dropped, and the
        // program's state is made fresh, before a new game, recorder and panel are made.
        if (continuing && ! continued)
        {
            // The window starts afresh in a new process; here, the process's state is made fresh.
            panel.reset();
            afresh();
            WaitingGame::startNewGame();
            recorder = std::make_unique<GameRecorder> (seed, [] { return startTime; });
            makePanel();
        }

        // A continued game goes on through the waiting game's hand-over, and the tests below find
        // its later lines in the same recording. A new game has the recorder attached directly.
        if (continued)
        {
            commands.getKeyMappings()->resetToDefaultMappings();
            waiting.handOver (*recorder, *panel, &commands);
        }
        else
        {
            recorder->attach (*panel, &commands);
        }

        panel->setOverlayRunner (&answers);
        // Taken after the replay and before the first paint; a later start compares it with the
        // state the game was left in.
        stateAtStart = GameRecorder::stateOf (*panel);

        // The window paints as it opens.
        paint();
    }

    // close checks closed, so a window that was already closed or killed is not finished a second
    // time here.
    ~HeadlessWindow() { close(); }

    void makePanel()
    {
        panel = std::make_unique<MainPanel>();
        commands.registerAllCommandsForTarget (panel.get());
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);
    }

    void paint() { frame = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f); }

    /** One key press: the command, a repaint and a tick of the blink timer, as in a window. */
    void perform (int command, bool thenPaintAndTick = true)
    {
        panel->perform (command);

        // After the game's own Quit the panel is neither painted nor ticked again.
        if (thenPaintAndTick && ! panel->hasQuit())
        {
            paint();
            panel->timerCallback();
        }
    }

    /** The window closes (the close button, ctrl + q or the system's quit). */
    void close()
    {
        if (closed)
            return;

        closed = true;
        // The recorder is finished before the folder is let go, and release is told whether the
        // recorder left nothing waiting.
        recorder->finish();
        GameFolder::getInstance().release (! recorder->isLeftWaiting());
    }

    /** The process is killed: what was written stays, nothing more is. */
    void kill()
    {
        // The recording's bytes are read before close, because finishing the recorder may write
        // more. Putting them back afterwards leaves the file as a killed process would: what was
        // on disk at that moment and nothing after.
        auto file = recorder->getRecordingFile();
        juce::MemoryBlock written;
        file.loadFileAsData (written);
        close();
        file.replaceWithData (written.getData(), written.getSize());
    }

    juce::ApplicationCommandManager commands;
    QuitCommandTarget application;
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<MainPanel> panel;
    WaitingGame waiting;
    juce::Image frame;
    juce::String stateAtStart;
    bool continued = false;
    bool closed = false;
};

/** Plays like a restless player: mostly towards the ladder down, else anything at all. Its own
    random source (never the game's), so the same player makes the same choices in the same game. */
class RestlessPlayer
{
public:
    // Seeded per case, so the same game gets the same choices in the whole run and in the split
    // run.
    explicit RestlessPlayer (int seed) : random (seed) {}

    int next (MainPanel& panel, AnswersWithTicks& answers)
    {
        auto& engine = panel.getEngine();
        // A roll below 45 out of 100 heads for the ladder, so about 45% of commands do. The rest
        // pick evenly among the twenty commands below, about 2.75% each.
        auto roll = random.nextInt (100);

        if (roll < 45)
            return stepTowardsLadderDown (engine);

        static const int anything[] = { moveDown,
                                        moveUp,
                                        moveLeft,
                                        moveRight,
                                        moveDownAndLeft,
                                        moveDownAndRight,
                                        moveUpAndLeft,
                                        moveUpAndRight,
                                        rest,
                                        pickUp,
                                        look,
                                        dance,
                                        showInventory,
                                        showNextMessage,
                                        showPreviousMessage,
                                        wield,
                                        apply,
                                        drop,
                                        goUpstairs,
                                        zap };
        auto command = anything[random.nextInt ((int) std::size (anything))];

        // These five may open the rucksack, so a letter from 'a' to 'd' is queued for
        // AnswersWithTicks to press there. The draw is made for each of these commands, whether or
        // not anything opens, so the player's later draws do not depend on it.
        if (command == wield || command == apply || command == drop || command == zap || command == showInventory)
            answers.key ((juce::juce_wchar) ('a' + random.nextInt (4)));

        return command;
    }

private:
    juce::Random random;
};

/** Everything a game leaves: what is shown, what it says, where it stands, what it wrote. */
struct Outcome
{
    // state, check and messages describe the game at its end; record and recording are what it
    // wrote. An empty state marks a game that was over before the split.
    juce::String state, check, record;
    juce::StringArray messages, recording;
    juce::Image frame;
    bool over = false;
    // deepest is the level number the game ends on; bonesLeft counts the lev*.bon files still in
    // the user folder at that point.
    int deepest = 1, bonesLeft = 0;
};

// Check entries are dropped and the end state is added as a last line, so the comparison covers
// every other entry and where the game ended.
juce::StringArray entriesWithoutChecks (const juce::File& file)
{
    GameRecording recording;
    juce::String error;
    EXPECT_TRUE (GameRecording::read (file, recording, error)) << error;
    juce::StringArray lines;

    for (auto& entry : recording.entries)
        if (entry.kind != RecordingEntry::check)
            lines.add (GameRecording::lineFor (entry));

    lines.add ("end " + recording.endState);
    return lines;
}

/** The record without its high score, which is the folder's best at the game's end. */
juce::String recordWithoutHighScore (const juce::File& file)
{
    juce::StringArray lines, kept;
    lines.addLines (file.loadFileAsString());

    for (auto& line : lines)
        if (! line.containsIgnoreCase ("high score"))
            kept.add (line);

    return kept.joinIntoString ("\n");
}

// Walks a's width and height only, so both frames must be the same size; each pixel that differs
// counts once.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return count;
}

// TEST_HOME_ROOT is the test's own home, set by the fixture. Each named folder under it becomes
// HOME, so the game's files for that run lie under it, apart from every other run's.
juce::File homeNamed (const char* name)
{
    auto home = juce::File (juce::String (std::getenv ("TEST_HOME_ROOT"))).getChildFile (name);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    return home;
}

/** A bones file of a level two or deeper, as a dead wanderer's game leaves it. */
void leaveBones (int levelNumber)
{
    // A map of floor from (1,1) to (23,14), with up stairs at (2,2) and down stairs at (20,12),
    // saved as bones for that level number.
    Level level;
    level.map.setType (0);

    for (int x = 1; x < 24; ++x)
        for (int y = 1; y < 15; ++y)
            level.map.setTile (x, y, Floor);

    level.map.setUpstairs (2, 2);
    level.map.setDownstairs (20, 12);
    LevelStore().saveLevel (level, levelNumber, Bones::yes);
}

/** What another game in another window may do to the folder meanwhile. */
void meddle()
{
    // Runs between the close and the next start. The bones go, levels 1 to 5 in the user folder
    // are overwritten with text, high.score gets other bytes, and every .lev under the games
    // folder is deleted. A continued game must play on as if none of this had happened.
    auto folder = getUserFolder();

    for (auto& bones : folder.findChildFiles (juce::File::findFiles, false, "*.bon"))
        bones.deleteFile();

    for (int n = 1; n <= 5; ++n)
        folder.getChildFile ("lev" + juce::String (n) + ".lev").replaceWithText ("another game's level");

    writeBytes (folder.getChildFile ("high.score"), { 0x10, 0x27, 0, 0, 'Z', 'e', 'd', 0 });

    for (auto& level : GameFolder::getGamesFolder().findChildFiles (juce::File::findFiles, true, "*.lev"))
        level.deleteFile();
}

struct Case
{
    const char* what;
    juce::String start; // a name, or "tutorial"
    juce::int64 seed;
    int before, after; // commands before the window closes, and after the next start
    enum Leaving
    {
        closing,
        killing
    } leaving;
    // With bones set, bones files for levels 2 to 8 are left before the game starts. With meddling
    // set, meddle runs between the two starts of a split run.
    bool bones, meddling;
};
} // namespace

class ContinueGameTest : public testing::Test
{
protected:
    ContinueGameTest() { setenv ("TEST_HOME_ROOT", std::getenv ("HOME"), 1); }

    /** Plays a case in one run, or in two with the split. */
    Outcome play (const Case& c, bool split)
    {
        // The whole run and the split run of a case get folders of their own, so neither sees the
        // other's files.
        homeNamed ((juce::String (split ? "split " : "whole ") + c.what).toRawUTF8());
        freshProcess (start);

        // Seven bones files, for levels 2 to 8; the first test below counts on that number.
        if (c.bones)
            for (int n = 2; n <= 8; ++n)
                leaveBones (n);

        AnswersWithTicks answers;
        answers.name = c.start;
        RestlessPlayer player ((int) c.seed);
        auto window = std::make_unique<HeadlessWindow> (c.seed, answers, afresh());

        // A tutorial case starts with thing. Any other case passes the title and the story page
        // with two presses, and answers carries c.start for the name.
        if (c.start == "tutorial")
            window->perform (thing);
        else
            window->perform (showNextMessage), window->perform (showNextMessage);

        // A killed case's last command skips the paint and the tick, so the kill falls straight
        // after a command.
        for (int i = 0; i < c.before && ! window->panel->getEngine().gameOver; ++i)
            window->perform (player.next (*window->panel, answers),
                             ! (i == c.before - 1 && c.leaving == Case::killing));

        auto overBefore = window->panel->getEngine().gameOver;

        if (split)
        {
            if (c.leaving == Case::killing)
                window->kill();
            else
                window->close();

            window.reset();
            freshProcess (start);

            if (c.meddling)
                meddle();

            // The new start gets another seed. Its state must still match the one run, so only a
            // continued game that ignores the new seed can pass.
            window = std::make_unique<HeadlessWindow> (c.seed + 1000, answers, afresh());

            // A game that was over before the split leaves nothing to continue, and the title
            // shows. The empty Outcome tells expectSameGame to compare nothing.
            EXPECT_EQ (window->continued, ! overBefore);
            EXPECT_EQ (window->panel->isTitleShown(), overBefore);

            if (overBefore)
                return {};
        }
        else
        {
            // The next start's window paints the game as it opens.
            window->paint();
        }

        for (int i = 0; i < c.after && ! window->panel->getEngine().gameOver; ++i)
            window->perform (player.next (*window->panel, answers));

        Outcome outcome;
        outcome.state = GameRecorder::stateOf (*window->panel);
        outcome.check = GameCheck::of (*window->panel);
        outcome.messages = allMessages();
        outcome.frame = window->frame.createCopy();
        outcome.over = window->panel->getEngine().gameOver;
        outcome.deepest = window->panel->getEngine().levelNumber;
        outcome.bonesLeft = getUserFolder().findChildFiles (juce::File::findFiles, false, "lev*.bon").size();

        // The game's own Quit ends it; nothing waits after that.
        if (! outcome.over)
            window->perform (CommandTable::quit);

        window->close();
        outcome.record = recordWithoutHighScore (window->recorder->getRecordFile());
        outcome.recording = entriesWithoutChecks (window->recorder->getRecordingFile());
        EXPECT_TRUE (GameFolder::findWaiting().empty());
        return outcome;
    }

    /** Plays the case in one run and split; both must give the same game. The one run's outcome. */
    Outcome expectSameGame (const Case& c)
    {
        // Each run of the pair plays in a folder of its own. All six parts must match unless the
        // game ended before the split.
        auto whole = play (c, false);
        auto split = play (c, true);

        // Over before the split, it did not come back, as it must not.
        if (split.state.isNotEmpty())
        {
            EXPECT_EQ (split.state, whole.state);
            EXPECT_EQ (split.check, whole.check);
            EXPECT_EQ (split.messages, whole.messages);
            EXPECT_EQ (differingPixels (split.frame, whole.frame), 0);
            EXPECT_EQ (split.record, whole.record);
            EXPECT_EQ (split.recording, whole.recording);
        }

        return whole;
    }

    // Handed to each window, so a continuation that fails can make the process fresh again, as a
    // new process would be.
    std::function<void()> afresh()
    {
        return [this] { freshProcess (start); };
    }

    // The state every start goes back to through freshProcess.
    RunState start;
};

TEST_F (ContinueGameTest, ClosingAndContinuingPlaysAsOneRun)
{
    // clang-format off
    const Case cases[] = {
        { "a few commands",                 "Bob",          11,   5,  40, Case::closing, false, false },
        { "longer, across levels",          "Ann",          12, 120, 200, Case::closing, false, false },
        { "past a check of its own",        "Cy",           13, 300,  80, Case::closing, false, false },
        { "killed right after a command",   "Dee",          14,  60, 120, Case::killing, false, false },
        { "bones on the way down",          "Eve",          15, 150, 150, Case::closing, true,  false },
        { "bones, killed",                  "Fay",          16,  90, 150, Case::killing, true,  false },
        { "another game meddled between",   "Gus",          17,  80, 150, Case::closing, true,  true  },
        { "a Depth name",                   "Hal Depth 12", 18,  40,  80, Case::closing, false, false },
        { "a Depth name, killed, meddled",  "Ida Depth 30", 19,  30,  80, Case::killing, false, true  },
        { "the tutorial",                   "tutorial",     20,  25,  40, Case::closing, false, false },
        { "the tutorial, killed",           "tutorial",     21,  10,  60, Case::killing, false, false },
    };
    // clang-format on

    int deepest = 1;
    bool bonesMet = false;

    // Each case's one-run outcome feeds the two checks after the loop.
    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto whole = expectSameGame (c);
        deepest = juce::jmax (deepest, whole.deepest);
        // Seven bones files were left at the start; fewer than seven at the end shows that one of
        // them was gone by then.
        bonesMet = bonesMet || (c.bones && whole.bonesLeft < 7);
    }

    // The cases did go down several levels and did meet bones.
    EXPECT_GE (deepest, 4);
    EXPECT_TRUE (bonesMet);
}

TEST_F (ContinueGameTest, ClosingAnywhereInManyGamesPlaysAsOneRun)
{
    // Twelve games, seeds 40 to 51, each closed at another point: before = 3 + (seed × 37) mod
    // 160. For seed 40 that is 3 + 40 = 43, since 1480 mod 160 = 40. The value ranges from 3 to
    // 162.
    for (int seed = 40; seed < 52; ++seed)
    {
        auto before = 3 + (seed * 37) % 160;
        auto what = "seed " + juce::String (seed) + ", closed after " + juce::String (before);
        SCOPED_TRACE (what);
        // Seeds divisible by 3 play the tutorial (42, 45, 48, 51). Even seeds close and odd seeds
        // are killed. Seeds 41, 45 and 49 meet bones, and 42 and 47 are meddled with.
        expectSameGame ({ what.toRawUTF8(), seed % 3 == 0 ? "tutorial" : "Jo", seed, before, 25,
                          seed % 2 == 0 ? Case::closing : Case::killing, seed % 4 == 1, seed % 5 == 2 });
    }
}

namespace
{
// Only a single entry named "<recording>.<why>-..." counts. None, or several, gives an empty File,
// which does not exist.
juce::File keptAside (const juce::File& recording, const char* why)
{
    auto found = recording.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false,
                                                                recording.getFileName() + "." + why + "-*");
    return found.size() == 1 ? found[0] : juce::File();
}

// ASSERT_TRUE leaves the function when the text is missing, so nothing is written then. Only the
// first occurrence changes, and lines are written ending in "\n".
void replaceLine (const juce::File& file, const juce::String& from, const juce::String& to)
{
    auto text = file.loadFileAsString();
    ASSERT_TRUE (text.contains (from)) << from;
    file.replaceWithText (text.replaceFirstOccurrenceOf (from, to), false, false, "\n");
}
} // namespace

class WaitingGameTest : public ContinueGameTest
{
protected:
    /** A game of a few commands left waiting by a closed window; its recording. */
    juce::File leaveAGameWaiting (int commands = 20)
    {
        // A fresh process, a game of seed 77 and a player of seed 5, so every test here starts
        // from the same waiting game.
        freshProcess (start);
        RestlessPlayer player (5);
        HeadlessWindow window (77, answers, afresh());
        window.perform (showNextMessage);
        window.perform (showNextMessage);

        for (int i = 0; i < commands; ++i)
            window.perform (player.next (*window.panel, answers));

        EXPECT_FALSE (window.panel->getEngine().gameOver);
        window.close();
        EXPECT_EQ (GameFolder::findWaiting().size(), 1u);
        return window.recorder->getRecordingFile();
    }

    // The amazing Zed cannot die, so that a game always waits.
    WaitingGameTest() { answers.name = "Zed"; }

    AnswersWithTicks answers;
};

TEST_F (WaitingGameTest, AGameThatCannotBeContinuedIsKeptAsideAndTheTitleShows)
{
    using P = WaitingGame::Problem;

    struct Damage
    {
        const char* what;
        std::function<void (const juce::File&)> damage;
        P problem;
        const char* notice;
        bool keptAside;
    };

    // Keeps the first lines of the recording and adds rest after a newline, with line endings left
    // as they are. cutAfterLines (2, "seed 12") leaves two lines and a third that stops at "seed
    // 12".
    auto cutAfterLines = [] (int lines, const char* rest)
    {
        return [=] (const juce::File& file)
        {
            juce::StringArray all;
            all.addLines (file.loadFileAsString());
            all.removeRange (lines, all.size());
            file.replaceWithText (all.joinIntoString ("\n") + "\n" + rest, false, false, nullptr);
        };
    };

    const Damage cases[] = {
        { "truncated in the header", cutAfterLines (2, ""), P::cutShort,
          "Your last game cannot be continued: its recording is cut short.", true },
        { "cut in its seed line", cutAfterLines (2, "seed 12"), P::cutShort,
          "Your last game cannot be continued: its recording is cut short.", true },
        { "cut before its game line", cutAfterLines (1, ""), P::cutShort,
          "Your last game cannot be continued: its recording is cut short.", true },
        { "damaged bytes", [] (const juce::File& f) { replaceLine (f, "\ncommand ", "\ncomXand "); }, P::damaged,
          "Your last game cannot be continued: its recording is damaged.", true },
        { "not UTF-8",
          [] (const juce::File& f)
          {
              auto bytes = readBytes (f);
              // 0xff never occurs in UTF-8, so changing the middle byte makes the file invalid
              // text.
              bytes[bytes.size() / 2] = 0xff;
              writeBytes (f, bytes);
          },
          P::damaged, "Your last game cannot be continued: its recording is damaged.", true },
        { "another version", [] (const juce::File& f) { replaceLine (f, "\ngame 0.10\n", "\ngame 0.9\n"); },
          P::otherVersion, "Your last game cannot be continued: another version played it.", true },
        { "out of step", [] (const juce::File& f) { replaceLine (f, "\nseed 77\n", "\nseed 78\n"); }, P::outOfStep,
          "Your last game cannot be continued: it plays differently now.", true },
        { "out of step by one command",
          [] (const juce::File& f)
          {
              // A "command 9" line is put in before the last command line, so the recording holds
              // one command more than the game played.
              auto text = f.loadFileAsString();
              auto last = text.lastIndexOf ("\ncommand ");
              f.replaceWithText (text.substring (0, last) + "\ncommand 9" + text.substring (last), false, false,
                                 nullptr);
          },
          P::outOfStep, "Your last game cannot be continued: it plays differently now.", true },
        { "unreadable (a pipe)",
          [] (const juce::File& f)
          {
              f.deleteFile();
              // The recording becomes a named pipe, which is not a regular file, so no bytes are
              // kept for comparison below.
              mkfifo (f.getFullPathName().toRawUTF8(), 0644);
          },
          P::unreadable, "Your last game cannot be continued: its recording cannot be read.", true },
        { "a folder in the way",
          [] (const juce::File& f)
          {
              f.deleteFile();
              // Creating a file inside the recording's name turns that name into a folder.
              f.getChildFile ("inside").create();
          },
          P::missing, "Your last game cannot be continued: its recording is gone.", true },
        { "gone", [] (const juce::File& f) { f.deleteFile(); }, P::missing,
          "Your last game cannot be continued: its recording is gone.", false },
    };

    // Each damage case plays in its own home, "case1", "case2" and so on, so no case sees
    // another's recording.
    int n = 0;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        homeNamed (("case" + juce::String (++n)).toRawUTF8());
        auto recording = leaveAGameWaiting();
        c.damage (recording);
        struct stat info;
        // Only a regular file is read here; opening a pipe that has no writer for reading would
        // block.
        auto regular = stat (recording.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
        auto damaged = regular ? readBytes (recording) : std::vector<unsigned char>();
        // A high score is written before the start and must come out byte for byte the same, so a
        // failed continuation leaves it alone.
        writeBytes (getUserFolder().getChildFile ("high.score"), { 1, 0, 0, 0, 'A', 0 });

        freshProcess (start);
        // CapturedErrors gathers the errors written during the start, and the problem must be
        // named among them.
        CapturedErrors errors;
        HeadlessWindow window (78, answers, afresh());

        EXPECT_FALSE (window.continued);
        EXPECT_EQ (window.waiting.getProblem(), c.problem);
        EXPECT_EQ (window.waiting.getNotice(), juce::String (c.notice));
        EXPECT_TRUE (window.panel->isTitleShown());
        EXPECT_TRUE (
            errors.text().find ("cannot be continued (" + std::string (WaitingGame::describe (c.problem)) + ")")
            != std::string::npos)
            << errors.text();

        // Kept aside under a name that says why, as it was; nothing waits any more.
        auto aside = keptAside (recording, WaitingGame::describe (c.problem));
        EXPECT_EQ (aside.exists(), c.keptAside);
        EXPECT_FALSE (recording.exists());

        // A gone or piped recording has no bytes to compare; a file that was kept aside must hold
        // exactly the bytes it had after the damage.
        if (aside.existsAsFile() && ! damaged.empty())
        {
            EXPECT_EQ (readBytes (aside), damaged);
        }

        EXPECT_TRUE (GameFolder::findWaiting().empty());
        EXPECT_EQ (readBytes (getUserFolder().getChildFile ("high.score")),
                   (std::vector<unsigned char> { 1, 0, 0, 0, 'A', 0 }));

        // A new game starts and plays; at the next start nothing waits from the old one.
        window.perform (showNextMessage);
        window.perform (showNextMessage);
        window.perform (rest);
        EXPECT_FALSE (window.panel->isTitleShown());
        window.perform (CommandTable::quit);
        window.close();

        freshProcess (start);
        HeadlessWindow next (79, answers, afresh());
        EXPECT_FALSE (next.continued);
        EXPECT_TRUE (next.waiting.getNotice().isEmpty());
        EXPECT_TRUE (next.panel->isTitleShown());
    }
}

TEST_F (WaitingGameTest, OnlyOneCopyContinuesAGameAndANewGameBesideItHarmsItNot)
{
    auto recording = leaveAGameWaiting (40);
    auto waitingId = GameFolder::findWaiting().front().id;
    // Copies of the recording and of its waiting file, to show that the game played beside it
    // changes neither.
    auto bytes = readBytes (recording);
    auto pointer = readBytes (GameFolder::waitingFileOf (waitingId));

    // Another window has it open.
    auto copy = startSecondCopy ("hold", waitingId);
    // The second copy is told to hold the game. The test goes on only once "held" names the
    // waiting game's id.
    ASSERT_NE (copy, nullptr);
    ASSERT_EQ (waitForClaim (getUserFolder().getChildFile ("held")), waitingId);

    {
        freshProcess (start);
        HeadlessWindow window (80, answers, afresh());
        EXPECT_FALSE (window.continued);
        EXPECT_TRUE (window.panel->isTitleShown());
        EXPECT_EQ (window.waiting.getNotice(), juce::String ("Your last game is open in another window."));

        // A new game here, down a level, and quit.
        answers.name = "Other";
        window.perform (showNextMessage);
        window.perform (showNextMessage);
        auto& engine = window.panel->getEngine();
        // The player is put on the down stairs, so the new game also changes levels beside the
        // waiting one.
        engine.player.moveTo (engine.level.map.downstairsX, engine.level.map.downstairsY, nullptr);
        window.perform (goDownstairs);
        EXPECT_EQ (engine.levelNumber, 2);
        window.perform (CommandTable::quit);
        window.close();
    }

    EXPECT_EQ (readBytes (recording), bytes);
    EXPECT_EQ (readBytes (GameFolder::waitingFileOf (waitingId)), pointer);

    // The other window is gone (killed): the next start continues the game.
    copy->kill();
    // Waits up to ten seconds for the killed copy to end before the next start.
    copy->waitForProcessToFinish (10000);
    freshProcess (start);
    HeadlessWindow window (81, answers, afresh());
    EXPECT_TRUE (window.continued);
    EXPECT_FALSE (window.panel->isTitleShown());
    // The name is Zed, not Other: the game continued is the one left waiting, not the one played
    // beside it.
    EXPECT_EQ (window.panel->getEngine().player.name, "Zed");
}

TEST_F (WaitingGameTest, ARecordingCutInTheMiddleOfALineContinuesFromItsLastWholeLine)
{
    auto recording = leaveAGameWaiting (30);
    auto text = recording.loadFileAsString();

    // The last line half written: "comm" of a command that never finished.
    recording.replaceWithText (text + "comm", false, false, nullptr);

    freshProcess (start);
    HeadlessWindow window (82, answers, afresh());
    ASSERT_TRUE (window.continued);
    RestlessPlayer player (6);

    for (int i = 0; i < 30 && ! window.panel->getEngine().gameOver; ++i)
        window.perform (player.next (*window.panel, answers));

    auto state = GameRecorder::stateOf (*window.panel);
    window.close();

    // The half line is gone, and the whole recording plays again to where the game is now.
    EXPECT_TRUE (recording.loadFileAsString().startsWith (text));
    // The continued game's own lines must not be joined onto the cut "comm".
    EXPECT_FALSE (recording.loadFileAsString().contains ("\ncommcommand"));

    freshProcess (start);
    HeadlessWindow again (83, answers, afresh());
    ASSERT_TRUE (again.continued);
    // A third start replays the recording with its new commands and must reach the state the
    // second window ended in.
    EXPECT_EQ (again.stateAtStart, state);
}

TEST_F (WaitingGameTest, ARecordingThatStopsInTheRucksackContinuesWithItClosed)
{
    auto recording = leaveAGameWaiting (10);

    // The rucksack was open when the process was killed, its answer never written.
    recording.replaceWithText (recording.loadFileAsString() + "command 20\npaint 1\n", false, false, nullptr);

    freshProcess (start);
    auto turns = 0;
    {
        HeadlessWindow window (84, answers, afresh());
        ASSERT_TRUE (window.continued);
        turns = window.panel->getEngine().player.turns;
        window.perform (rest);
        window.close();
    }

    EXPECT_TRUE (recording.loadFileAsString().contains ("command 20\npaint 1\nchoose escape\n"));

    // The whole game plays again as a replay does, without a word of complaint.
    GameRecording game;
    juce::String error;
    ASSERT_TRUE (GameRecording::read (recording, game, error)) << error;
    homeNamed ("replay");
    freshProcess (start);
    RecordingPlayer player (game);
    ASSERT_TRUE (player.prepare());
    CounterManager::getInstance().reset();
    MainPanel panel;
    player.attach (panel, nullptr);

    // step runs until there is nothing left to replay.
    while (player.step())
    {
    }

    EXPECT_TRUE (player.getProblems().isEmpty()) << player.getProblems().joinIntoString ("\n");
    // One turn more than at the continued start, from the rest played after it.
    EXPECT_EQ (panel.getEngine().player.turns, turns + 1);
    panel.setOverlayRunner (nullptr);
}

TEST_F (WaitingGameTest, NothingWaitsAfterTheTitleTheStoryOrTheGamesEnd)
{
    struct Leaving
    {
        const char* what;
        std::vector<int> commands;
    };

    // Leaving at the title, on the story page, or through the game's own Quit must leave nothing
    // waiting for the next start.
    const Leaving cases[] = {
        { "the title", {} },
        { "the story page", { showNextMessage } },
        { "the game's own Quit", { showNextMessage, showNextMessage, rest, CommandTable::quit } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        freshProcess (start);
        {
            HeadlessWindow window (85, answers, afresh());

            for (auto command : c.commands)
                window.perform (command);

            window.close();
            EXPECT_FALSE (window.recorder->isLeftWaiting());
        }

        EXPECT_TRUE (GameFolder::findWaiting().empty());
        freshProcess (start);
        HeadlessWindow next (86, answers, afresh());
        EXPECT_FALSE (next.continued);
        EXPECT_TRUE (next.panel->isTitleShown());
    }
}

TEST_F (WaitingGameTest, TheTitleSaysWhyInTheMessageLineUntilItIsLeft)
{
    // Two panels on the title, one with the notice. Rows from 560 down on the 800 by 600 snapshots
    // are taken as the message line.
    MainPanel plain, noted;
    TitleNotice notice (noted, "Your last game is open in another window.");
    auto before = plain.createComponentSnapshot (plain.getLocalBounds(), true, 1.0f);
    auto shown = noted.createComponentSnapshot (noted.getLocalBounds(), true, 1.0f);

    // Only the message line differs, and it has black letters on it.
    int above = 0, inLine = 0;

    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (before.getPixelAt (x, y) != shown.getPixelAt (x, y))
                (y < 560 ? above : inLine)++;

    EXPECT_EQ (above, 0);
    EXPECT_GT (inLine, 200);

    AnswersWithTicks names;
    noted.setOverlayRunner (&names);
    plain.setOverlayRunner (&names);
    // The same command on both leaves the title. After that the notice must be gone, so the two
    // panels draw alike.
    noted.perform (thing);
    plain.perform (thing);
    EXPECT_EQ (differingPixels (noted.createComponentSnapshot (noted.getLocalBounds(), true, 1.0f),
                                plain.createComponentSnapshot (plain.getLocalBounds(), true, 1.0f)),
               0);
}
