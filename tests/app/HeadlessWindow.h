#pragma once

// The game's parts of a window without a window, and games played in it from seeds, for the
// tests that compare whole games: play again, past games watched in the window.

#include "AnswersWithTicks.h"
#include "app/CommandTable.h"
#include "app/GameRecorder.h"
#include "app/MainPanel.h"
#include "app/NewGame.h"
#include "app/RunState.h"
#include "app/WaitingGame.h"
#include "core/MessageLog.h"
#include "harness/QuitCommandTarget.h"
#include "records/GameFolder.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <map>

inline const juce::Time startTime { 2026, 5, 10, 14, 30, 0, 0, true };

inline juce::StringArray allMessages()
{
    auto& log = MessageLog::getInstance();
    juce::StringArray messages (log.getHistory());
    messages.addArray (log.getPending());
    return messages;
}

inline juce::String fingerprint (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    juce::MemoryBlock bytes;

    for (int y = 0; y < image.getHeight(); ++y)
        bytes.append (data.getLinePointer (y), (size_t) image.getWidth() * (size_t) data.pixelStride);

    return juce::String (bytes.toBase64Encoding().hashCode64());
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
inline void playToDeath (HeadlessWindow& window, const juce::String& name)
{
    using namespace CommandTable;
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
inline void playAndQuit (HeadlessWindow& window, const juce::String& name,
                         const std::function<void (int)>& betweenCommands = {})
{
    using namespace CommandTable;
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

inline void collectFiles (const juce::File& folder, const juce::String& prefix, Outcome& outcome)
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

inline juce::File homeNamed (const char* name)
{
    auto home = juce::File (juce::String (std::getenv ("TEST_HOME_ROOT"))).getChildFile (name);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    return home;
}

/** Each test plays its games in homes of its own, as separate starts of the program. */
class WindowGamesTest : public testing::Test
{
protected:
    WindowGamesTest() { setenv ("TEST_HOME_ROOT", std::getenv ("HOME"), 1); }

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

    /** The same game played with something beside it and without: a long game, the same in
        every frame, text, message, end and file. */
    static void expectSameGame (const Outcome& with, const Outcome& without)
    {
        ASSERT_EQ (with.frames.size(), without.frames.size());
        EXPECT_GT (with.frames.size(), 100);
        EXPECT_EQ (with.frames, without.frames);
        EXPECT_EQ (with.texts, without.texts);
        EXPECT_EQ (with.messages, without.messages);
        EXPECT_EQ (with.state, without.state);
        EXPECT_EQ (with.files, without.files);
    }

    RunState start;
};
