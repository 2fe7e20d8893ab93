// Continuing a game that waited: the whole start of the window's game (finding the game,
// reading its recording, playing it again without drawing, handing it to the recorder) for a
// long game of 20,000 and of 100,000 commands across 30 levels. The counters say how many
// commands and levels the game had and how large its recording is per 1,000 commands.
//
// The games are made once per run, outside the timing, by the amazing Zed (who cannot die):
// down a level every so often, and looking, dancing, resting and walking about in between, with
// a paint after every command and a tick of the blink timer after every second, as in a window.

#include "app/CommandTable.h"
#include "app/EnterNameScreen.h"
#include "app/GameRecorder.h"
#include "app/MainPanel.h"
#include "app/RunState.h"
#include "app/WaitingGame.h"
#include "harness/LadderWalk.h"
#include "harness/QuitCommandTarget.h"
#include "records/GameFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

namespace
{
constexpr int levelsCrossed = 30;

/** Names the wanderer Zed; every other overlay closes unanswered. */
class NameZed final : public OverlayRunner
{
public:
    void run (juce::Component&, juce::Component& overlay) override
    {
        if (auto* screen = dynamic_cast<EnterNameScreen*> (&overlay))
        {
            screen->getEditor().setText ("Zed");
            screen->textEditorReturnKeyPressed (screen->getEditor());
        }
    }
};

/** A panel with the window's commands and keys. */
struct Window
{
    Window()
    {
        commands.registerAllCommandsForTarget (&panel);
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
        panel.setCommandManager (&commands);
    }

    /** What a paint changes in the game, without the drawing. */
    void paint()
    {
        juce::Graphics g (frame);
        g.excludeClipRegion (frame.getBounds());
        panel.paint (g);
    }

    MainPanel panel;
    QuitCommandTarget application;
    juce::ApplicationCommandManager commands;
    juce::Image frame { juce::Image::ARGB, 8, 8, true };
};

struct WaitingLongGame
{
    juce::File home;
    int commands = 0, levels = 0;
    juce::int64 bytes = 0;
};

const RunState& processStart()
{
    static RunState start;
    return start;
}

void useHome (const juce::File& home) { setenv ("HOME", home.getFullPathName().toRawUTF8(), 1); }

/** A game of about this many commands, left waiting in a home of its own. */
const WaitingLongGame& waitingGame (int commands)
{
    static std::map<int, WaitingLongGame> made;

    if (auto found = made.find (commands); found != made.end())
        return found->second;

    WaitingLongGame game;
    game.home = juce::File::createTempFile ("vusko-continue-bench");
    game.home.createDirectory();
    useHome (game.home);
    processStart().startProcessAfresh();
    WaitingGame::startNewGame();

    {
        GameRecorder recorder (20261213);
        Window window;
        NameZed names;
        window.panel.setOverlayRunner (&names);
        recorder.attach (window.panel, &window.commands);
        juce::Random choices (7);
        auto& engine = window.panel.getEngine();

        auto perform = [&] (int command)
        {
            window.panel.perform (command);
            window.paint();

            if (++game.commands % 2 == 0)
                window.panel.timerCallback();
        };

        perform (CommandTable::showNextMessage);
        perform (CommandTable::showNextMessage);

        while (game.commands < commands && ! engine.gameOver)
        {
            auto due = game.commands * levelsCrossed / commands + 1;

            if (engine.levelNumber < due)
                perform (stepTowardsLadderDown (engine));
            else
                perform ((int) std::initializer_list<int> { CommandTable::look, CommandTable::dance, CommandTable::rest,
                                                            CommandTable::moveLeft, CommandTable::moveRight,
                                                            CommandTable::showNextMessage }
                             .begin()[choices.nextInt (6)]);

            game.levels = juce::jmax (game.levels, engine.levelNumber);
        }

        recorder.finish();
        game.bytes = recorder.getRecordingFile().getSize();
    }

    GameFolder::getInstance().release (false);
    return made[commands] = game;
}

/** The game's length, cut to VUSKO_LONG_GAME_COMMANDS where that is set (the test that only
    checks the benchmarks run). */
int gameLength (benchmark::State& state)
{
    auto commands = (int) state.range (0);

    if (auto* text = std::getenv ("VUSKO_LONG_GAME_COMMANDS"); text != nullptr && std::atoi (text) > 0)
        return juce::jmin (commands, std::atoi (text));

    return commands;
}

void ContinueALongGame (benchmark::State& state)
{
    auto& game = waitingGame (gameLength (state));
    bool continued = true;

    for (auto _ : state)
    {
        state.PauseTiming();
        useHome (game.home);
        processStart().startProcessAfresh();
        state.ResumeTiming();

        GameRecorder recorder (1);
        WaitingGame waiting;
        waiting.find();
        auto prepared = waiting.prepare();
        Window window;
        continued = continued && prepared && waiting.replay (window.panel, &window.commands)
                    && waiting.handOver (recorder, window.panel, &window.commands);

        state.PauseTiming();
        recorder.finish();
        GameFolder::getInstance().release (false);
        state.ResumeTiming();
    }

    if (! continued)
        state.SkipWithError ("the game could not be continued");

    state.counters["commands"] = game.commands;
    state.counters["levels"] = game.levels;
    state.counters["recording_bytes_per_1000_commands"] = (double) game.bytes * 1000.0 / game.commands;
}
} // namespace

BENCHMARK (ContinueALongGame)->Arg (20000)->Arg (100000)->Unit (benchmark::kMillisecond);
