// Benchmarks of the game's hot paths: one command in normal play with the repaint that follows
// it (the game repaints once per key press), its two halves alone, and the making of a map.
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "app/ScriptedOverlayRunner.h"
#include "engine/GameRandom.h"
#include "engine/MapMaker.h"
#include "engine/MessageLog.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
/** A game past the title and the story page, on level 1 of a fixed seed, with a frame to paint
    into. The benchmarks start a new one, outside the timing, whenever the wanderer has died,
    so every command timed is a command of normal play. */
class GameInPlay
{
public:
    GameInPlay() : frame (juce::Image::ARGB, 800, 600, true) { start(); }

    MainPanel& getPanel() { return *panel; }
    bool isOver() const { return panel->getEngine().gameOver; }

    void paintFrame()
    {
        juce::Graphics g (frame);
        panel->paintEntireComponent (g, true);
    }

    void start()
    {
        panel.reset();
        MessageLog::getInstance().clear();
        GameRandom::setSeed (12345 + starts++);
        panel = std::make_unique<MainPanel>();
        panel->setOverlayRunner (&runner);
        panel->perform (CommandTable::showNextMessage); // name entry, then the story page
        panel->perform (CommandTable::showNextMessage); // into the game
        paintFrame();
    }

    int starts = 0;

private:
    ScriptedOverlayRunner runner;
    std::unique_ptr<MainPanel> panel;
    juce::Image frame;
};

/** Starts a new game, untimed, when the wanderer has died. */
void keepPlaying (benchmark::State& state, GameInPlay& game)
{
    if (game.isOver())
    {
        state.PauseTiming();
        game.start();
        state.ResumeTiming();
    }
}

void countGames (benchmark::State& state, const GameInPlay& game)
{
    state.counters["games"] = game.starts;
}

void restWithRepaint (benchmark::State& state)
{
    GameInPlay game;

    for (auto _ : state)
    {
        keepPlaying (state, game);
        game.getPanel().perform (CommandTable::rest);
        game.paintFrame();
    }

    countGames (state, game);
}
BENCHMARK (restWithRepaint)->Unit (benchmark::kMicrosecond);

void restOnly (benchmark::State& state)
{
    GameInPlay game;

    for (auto _ : state)
    {
        keepPlaying (state, game);
        game.getPanel().perform (CommandTable::rest);

        // Without repaints nothing takes the messages off the log; they are dropped untimed.
        if (MessageLog::getInstance().pendingCount() > 1000)
        {
            state.PauseTiming();
            MessageLog::getInstance().clear();
            state.ResumeTiming();
        }
    }

    countGames (state, game);
}
BENCHMARK (restOnly)->Unit (benchmark::kMicrosecond);

void repaintOnly (benchmark::State& state)
{
    GameInPlay game;

    for (auto _ : state)
        game.paintFrame();
}
BENCHMARK (repaintOnly)->Unit (benchmark::kMicrosecond);

void makeRandomMap (benchmark::State& state)
{
    GameRandom::setSeed (12345);
    MapMaker maker;

    for (auto _ : state)
    {
        auto map = maker.makeRandomMap();
        benchmark::DoNotOptimize (map.get());
    }
}
BENCHMARK (makeRandomMap)->Unit (benchmark::kMicrosecond);

/** A fresh HOME for the game's folder ($HOME/.config/.Vusko), deleted at the end. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        const char* tmp = std::getenv ("TMPDIR");
        std::string pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vusko-bench-XXXXXX";
        std::vector<char> buffer (pattern.begin(), pattern.end());
        buffer.push_back (0);

        if (mkdtemp (buffer.data()) != nullptr)
        {
            path = buffer.data();
            setenv ("HOME", path.c_str(), 1);
        }
    }

    ~TemporaryHome()
    {
        if (! path.empty())
            juce::File (juce::String (path)).deleteRecursively();
    }

    bool isValid() const { return ! path.empty(); }

private:
    std::string path;
};
} // namespace

int main (int argc, char** argv)
{
    // Before anything of the framework's reads HOME: the game writes its high score and levels.
    TemporaryHome home;

    if (! home.isValid())
        return 1;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    {
        juce::ScopedJuceInitialiser_GUI juceSession;
        benchmark::RunSpecifiedBenchmarks();
    }

    benchmark::Shutdown();
    return 0;
}
