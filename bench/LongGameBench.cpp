// Benchmarks of a long game: one command with the repaint that follows it, timed early in a game
// and again late in the same game, for two ways of playing: a script of looking, dancing, the
// rucksack and the messages (dancing brings Bikini Whales that crowd one cell), and ordinary play
// (moves, rests, picking up, stairs). A game that does not grow slower shows the same cost late
// as early; the "late/early" counter says by how much it does. The last row reports the peak
// memory of the process once the first game has had 100,000 commands.
//
// The lengths scale with VUSKO_LONG_GAME_COMMANDS (default 40000: commands played before the
// late rows; the early and late rows time 1/20 of that each, the memory row plays to 2.5 times).

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "core/GameRandom.h"
#include "harness/ScriptedOverlayRunner.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <sys/resource.h>

namespace
{
int longGameLength()
{
    if (auto* text = std::getenv ("VUSKO_LONG_GAME_COMMANDS"); text != nullptr && std::atoi (text) > 0)
        return std::atoi (text);

    return 40000;
}

double processSeconds() { return (double) std::clock() / CLOCKS_PER_SEC; }

enum class Play
{
    lookAndDance,
    ordinary
};

/** One game played on command by command, as a player at the keyboard: each command is followed
    by one paint of the frame. A wanderer who dies is followed by a new game in a new panel; the
    process, its message log and its counters go on. */
class LongGame
{
public:
    explicit LongGame (Play playKind) : kind (playKind) { start(); }

    static LongGame& of (Play kind)
    {
        static std::map<Play, std::unique_ptr<LongGame>> games;
        auto& game = games[kind];

        if (game == nullptr)
            game = std::make_unique<LongGame> (kind);

        return *game;
    }

    void playOne()
    {
        panel->perform (nextCommand());
        paintFrame();
        ++played;
    }

    bool isOver() const { return panel->getEngine().gameOver; }

    void start()
    {
        GameRandom::setSeed (2026 + starts++);
        panel = std::make_unique<MainPanel>();
        panel->setOverlayRunner (&runner);
        panel->perform (CommandTable::showNextMessage); // name entry, then the story page
        panel->perform (CommandTable::showNextMessage); // into the game
        paintFrame();
    }

    int creatures() const { return panel->getEngine().level.monsters.size(); }

    int played = 0;
    int starts = 0;

private:
    int nextCommand()
    {
        using namespace CommandTable;

        if (kind == Play::lookAndDance)
        {
            // The rucksack's overlay gets escape, as nothing is queued for it.
            const int script[] = { look, dance, showInventory, showNextMessage, showPreviousMessage };
            return script[played % 5];
        }

        const int moves[] = { moveLeft,      moveRight,      moveUp,          moveDown,
                              moveUpAndLeft, moveUpAndRight, moveDownAndLeft, moveDownAndRight };
        auto roll = (int) (choices() % 100);

        if (roll < 70)
            return moves[choices() % 8];

        return roll < 80 ? rest : roll < 88 ? pickUp : roll < 95 ? goDownstairs : showNextMessage;
    }

    void paintFrame()
    {
        juce::Graphics g (frame);
        panel->paintEntireComponent (g, true);
    }

    Play kind;
    ScriptedOverlayRunner runner;
    std::unique_ptr<MainPanel> panel;
    juce::Image frame { juce::Image::ARGB, 800, 600, true };
    std::mt19937 choices { 7 };
};

std::map<Play, double> earlySecondsPerCommand;

/** One command and its paint, from the start of a game or after longGameLength() commands of the
    same game. */
void oneCommand (benchmark::State& state, Play kind, bool late)
{
    auto& game = LongGame::of (kind);

    while (late && game.played < longGameLength())
    {
        game.playOne();

        if (game.isOver())
            game.start();
    }

    auto firstTimed = game.played;
    auto startedAt = processSeconds();

    for (auto _ : state)
    {
        game.playOne();

        if (game.isOver())
        {
            state.PauseTiming();
            game.start();
            state.ResumeTiming();
        }
    }

    auto perCommand = (processSeconds() - startedAt) / (double) juce::jmax (1, game.played - firstTimed);
    state.counters["from command"] = firstTimed;
    state.counters["creatures"] = game.creatures();
    state.counters["games"] = game.starts;

    if (! late)
        earlySecondsPerCommand[kind] = perCommand;
    else if (earlySecondsPerCommand[kind] > 0.0)
        state.counters["late/early"] = perCommand / earlySecondsPerCommand[kind];
}

int timedCommands() { return juce::jmax (1, longGameLength() / 20); }

// clang-format off
BENCHMARK_CAPTURE (oneCommand, lookAndDanceEarly, Play::lookAndDance, false)->Iterations (timedCommands())->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (oneCommand, lookAndDanceLate, Play::lookAndDance, true)->Iterations (timedCommands())->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (oneCommand, ordinaryPlayEarly, Play::ordinary, false)->Iterations (timedCommands())->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (oneCommand, ordinaryPlayLate, Play::ordinary, true)->Iterations (timedCommands())->Unit (benchmark::kMillisecond);
// clang-format on

/** The process's peak memory once the looking and dancing game has had 2.5 times the long
    game's length (100,000 commands by default). */
void peakMemoryOfLongGame (benchmark::State& state)
{
    auto& game = LongGame::of (Play::lookAndDance);
    auto length = longGameLength() / 2 * 5;

    for (auto _ : state)
    {
        while (game.played < length)
        {
            game.playOne();

            if (game.isOver())
                game.start();
        }
    }

    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    state.counters["commands"] = game.played;
    state.counters["creatures"] = game.creatures();
    state.counters["peak MB"] = (double) usage.ru_maxrss / 1024.0;
}
BENCHMARK (peakMemoryOfLongGame)->Iterations (1)->Unit (benchmark::kSecond);
} // namespace
