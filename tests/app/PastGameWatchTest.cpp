// Past games watched in the window: a kept game played again over the game in play, which is set
// aside meanwhile and goes on afterwards exactly as if nothing had been watched; the frames the
// watch shows are the replay tool's.

#include "HeadlessWindow.h"
#include "app/GameRecording.h"
#include "app/HallOfGames.h"
#include "app/PastGameWatch.h"
#include "app/PastGames.h"
#include "core/CounterManager.h"

#include <gtest/gtest.h>

namespace
{
/** The kept games as the hall lists them, the newest first. */
std::vector<PastGame> keptGames (HeadlessWindow& window)
{
    return PastGames::read (GameRecorder::getRecordsFolder(), window.recorder->getRecordingFile());
}

/** Dora's game, kept in the records folder. */
PastGame doraOf (HeadlessWindow& window)
{
    for (auto& game : keptGames (window))
        if (game.name == "Depth 30 Dora")
            return game;

    ADD_FAILURE() << "Dora's game is not kept";
    return {};
}

juce::String endStateOf (const PastGame& game)
{
    GameRecording recording;
    juce::String error;
    return GameRecording::read (game.recording, recording, error) ? recording.endState : error;
}
} // namespace

class PastGameWatchTest : public WindowGamesTest
{
protected:
    /** Dora dies deep down, then a second game begins in the same window: Dora's is kept. */
    std::unique_ptr<HeadlessWindow> windowAfterADeath (const char* home)
    {
        freshProcess (home);
        auto window = std::make_unique<HeadlessWindow> (20261213, answers);
        playToDeath (*window, "Depth 30 Dora");
        window->newGame (777);
        return window;
    }

    AnswersWithTicks answers;
};

TEST_F (PastGameWatchTest, WatchingKeptGamesInTheMiddleOfAGameChangesNothingInIt)
{
    Outcome outcomes[2];
    int watched = 0;

    for (int watching = 0; watching < 2; ++watching)
    {
        auto window = windowAfterADeath (watching == 1 ? "watching" : "not watching");
        auto framesBefore = window->frames.size();

        auto watch = [&] (int i)
        {
            if (watching == 0 || (i != 40 && i != 90))
                return;

            // The list: the game in play, then Dora's. Dora's is watched to its end, stepped and
            // jumped; the game in play (its recording up to now) too.
            auto games = keptGames (*window);
            ASSERT_EQ (games.size(), 2u);
            auto& game = games[i == 40 ? 1 : 0];
            juce::String whyNot;
            auto pastGame = PastGameWatch::open (game, window->freshStart, whyNot);
            ASSERT_NE (pastGame, nullptr) << whyNot;
            EXPECT_EQ (whyNot, "");

            auto folder = pastGame->getFolder();
            auto& view = pastGame->getView();
            auto& player = pastGame->getPlayer();
            view.setSize (1024, 800);
            view.stepOneCommand();
            view.stepOneCommand();
            view.jumpToNextLevel();
            view.createComponentSnapshot (view.getLocalBounds(), true, 1.0f);

            while (! player.isFinished())
                view.jumpToNextLevel();

            EXPECT_TRUE (player.getProblems().isEmpty()) << player.getProblems().joinIntoString ("\n");
            EXPECT_FALSE (player.isOutOfStep());

            if (i == 40)
            {
                EXPECT_EQ (GameRecorder::stateOf (*player.getPanel()), endStateOf (game));
            }

            // The watched game's files stayed in its own folder, which goes with it.
            EXPECT_TRUE (folder.isDirectory());
            EXPECT_TRUE (folder.isAChildOf (juce::File::getSpecialLocation (juce::File::tempDirectory)));
            pastGame.reset();
            EXPECT_FALSE (folder.exists());
            ++watched;
        };

        playAndQuit (*window, "Pat", watch);
        outcomes[watching] = outcomeOf (*window, framesBefore);
    }

    EXPECT_EQ (watched, 2);
    expectSameGame (outcomes[1], outcomes[0]);
}

TEST_F (PastGameWatchTest, AGameWithoutARecordingOrWithADamagedOneIsNotWatchedAndTheHallSaysWhy)
{
    auto window = windowAfterADeath ("cannot watch");
    auto dora = doraOf (*window);
    auto scoreBefore = CounterManager::getInstance().getHighScore();

    struct Case
    {
        const char* what;
        std::function<void (PastGame&)> spoil;
        const char* notice;
    };

    const Case cases[] = {
        { "no recording", [] (PastGame& game) { game.recording = juce::File(); },
          "This game has no recording to watch." },
        { "a damaged recording",
          [] (PastGame& game) { game.recording.replaceWithText ("Vusko recording 1\nnot a line of a recording\n"); },
          "This game's recording cannot be watched: it is damaged." },
        { "a folder in its place",
          [] (PastGame& game)
          {
              game.recording.deleteFile();
              game.recording.createDirectory();
          },
          "This game's recording cannot be watched: it is damaged." },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto game = dora;
        c.spoil (game);

        HallOfGames hall ({ game });
        hall.setSize (800, 600);
        hall.onWatch = [&] (const PastGame& chosen)
        {
            juce::String whyNot;
            EXPECT_EQ (PastGameWatch::open (chosen, window->freshStart, whyNot), nullptr);
            return whyNot;
        };
        hall.keyPressed (juce::KeyPress ('w', {}, 'w'));
        EXPECT_EQ (hall.getNotice(), c.notice);
        hall.createComponentSnapshot (hall.getLocalBounds(), true, 1.0f);

        // The next key takes the notice away; the game in play is as it was.
        hall.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
        EXPECT_EQ (hall.getNotice(), "");
        EXPECT_EQ (CounterManager::getInstance().getHighScore(), scoreBefore);
        EXPECT_TRUE (GameFolder::getInstance().isClaimed());
        EXPECT_TRUE (window->panel->isTitleShown());
    }
}

#ifdef VUSKO_REPLAY_BINARY
namespace
{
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
} // namespace

TEST_F (PastGameWatchTest, TheWatchShowsTheReplayToolsFramesWithEveryAnswerOfTheRucksackBetween)
{
    auto window = windowAfterADeath ("frames");
    playAndQuit (*window, "Pat");
    window->close(); // its recording written to its end, as the window does
    PastGame pat;

    for (auto& game : keptGames (*window))
        if (game.name == "Pat")
            pat = game;

    ASSERT_TRUE (pat.recording.existsAsFile());

    // The replay tool's frames, every one of them.
    auto frames = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("frames", {});
    juce::ChildProcess tool;
    ASSERT_TRUE (tool.start (juce::StringArray { VUSKO_REPLAY_BINARY, "--recording", pat.recording.getFullPathName(),
                                                 "--frames", frames.getFullPathName() }));
    auto output = tool.readAllProcessOutput();
    ASSERT_EQ (tool.getExitCode(), 0u) << output;

    juce::String whyNot;
    auto pastGame = PastGameWatch::open (pat, window->freshStart, whyNot);
    ASSERT_NE (pastGame, nullptr) << whyNot;
    auto& view = pastGame->getView();
    auto& player = pastGame->getPlayer();
    view.setSize (800, 600 + RecordingWatch::stripHeightFor (600));

    auto expectToolsFrame = [&]
    {
        auto number = player.getFramesPainted() - 1;
        auto file = frames.getChildFile ("frame-" + juce::String (number).paddedLeft ('0', 4) + ".png");
        auto expected = juce::ImageFileFormat::loadFrom (file).convertedToFormat (juce::Image::ARGB);
        ASSERT_TRUE (expected.isValid()) << file.getFullPathName();
        EXPECT_EQ (differingPixels (view.getShownFrame(), expected), 0) << "frame " << number;
    };

    // The title, then one command at a time, each overlay's answer shown before the command's
    // frame; then Down plays on to the next level.
    expectToolsFrame();
    juce::StringArray captions;

    while (! player.isFinished() && player.getPanel()->getEngine().levelNumber == 1)
    {
        view.stepOneCommand();
        EXPECT_TRUE (view.isPaused());

        if (view.getCaption().isNotEmpty())
        {
            captions.add (view.getCaption());
            EXPECT_TRUE (view.getStripText().endsWith (view.getCaption())) << view.getStripText();
        }
        else
            expectToolsFrame();
    }

    ASSERT_FALSE (captions.isEmpty());
    EXPECT_EQ (captions[0], "Name: Pat");
    ASSERT_GT (captions.size(), 1);

    // Pat chose with c, where the rucksack held the plaster, at every choice of the first level.
    for (int i = 1; i < captions.size(); ++i)
        EXPECT_EQ (captions[i], "Rucksack: c, Plaster") << i;

    auto level = player.getPanel()->getEngine().levelNumber;
    view.jumpToNextLevel();
    EXPECT_TRUE (player.isFinished() || player.getPanel()->getEngine().levelNumber != level);
    expectToolsFrame();

    while (! player.isFinished())
        view.jumpToNextLevel();

    expectToolsFrame();
    EXPECT_EQ (view.getCaption(), "");
    auto total = juce::String (player.getCommandsInRecording());
    EXPECT_TRUE (view.getStripText().startsWith ("Command " + total + " of " + total)) << view.getStripText();
    EXPECT_TRUE (view.getStripText().endsWith ("The end")) << view.getStripText();
    frames.deleteRecursively();
}
#endif
