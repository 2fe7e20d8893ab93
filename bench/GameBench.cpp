// Benchmarks of the game's hot paths: one command in normal play with the repaint that follows
// it (the game repaints once per key press), its two halves alone, the making of a map, a change
// of level, the load of a stored level, the repaint of a whole window at 1x, 2x, 3x and a
// fractional size beside a bare baseline of tile blits, and a key press, its repaint and a change
// of level in windows from 800 x 600 to full screen on 3840 x 2160, painted where the window
// paints after them (compare each size with 800 x 600 in the same run).
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "app/ScaledGameView.h"
#include "app/SidePanel.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"
#include "engine/MapMaker.h"
#include "harness/ScriptedOverlayRunner.h"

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
    /** The game is shown in a window of the given size (the game's own by default). */
    explicit GameInPlay (int windowWidth = 800, int windowHeight = 600, bool sidePanel = false)
        : frame (juce::Image::ARGB, 800, 600, true),
          window (juce::Image::ARGB, windowWidth, windowHeight, true),
          withPanel (sidePanel)
    {
        start();
    }

    MainPanel& getPanel() { return *panel; }
    bool isOver() const { return panel->getEngine().gameOver; }

    void paintFrame()
    {
        juce::Graphics g (frame);
        panel->paintEntireComponent (g, true);
    }

    /** The whole window painted, as the framework paints it: the game drawn at its own size and
        shown scaled. */
    void paintWindow()
    {
        juce::Graphics g (window);
        view->paintEntireComponent (g, true);
    }

    /** The window's repaint after a key press, as the window does it: the game paints its frame
        and the window paints what the view repainted. */
    void paintAsTheWindowDoes()
    {
        view->updateGame();
        juce::Graphics g (window);

        // And what the side panel, when shown, repainted of itself.
        auto changed = view->getLastChange();

        if (view->isPanelShown())
            for (auto area : view->getSidePanel()->getLastChange())
                changed.add (area + view->getSidePanel()->getPosition());

        if (g.reduceClipRegion (changed))
            view->paintEntireComponent (g, true);
    }

    /** The wanderer on the stairs down of a level numbered 1, with no stored level 2: the next
        Go Downstairs makes a new level. */
    void standOnStairsDown()
    {
        auto& engine = panel->getEngine();
        engine.levelNumber = 1;
        store.levelFile (2, Bones::no).deleteFile();
        engine.player.x = engine.level.map.downstairsX;
        engine.player.y = engine.level.map.downstairsY;
        MessageLog::getInstance().clear();
    }

    void start()
    {
        view.reset();
        MessageLog::getInstance().clear();
        GameRandom::setSeed (12345 + starts++);
        view = std::make_unique<ScaledGameView> (std::make_unique<MainPanel>());
        view->setSize (window.getWidth(), window.getHeight());
        panel = static_cast<MainPanel*> (&view->getGame());
        panel->setOverlayRunner (&runner);
        view->setSidePanel (withPanel ? std::make_unique<SidePanel> (*panel, nullptr) : nullptr, true, false);
        panel->perform (CommandTable::showNextMessage); // name entry, then the story page
        panel->perform (CommandTable::showNextMessage); // into the game
        paintFrame();
    }

    int starts = 0;

private:
    ScriptedOverlayRunner runner;
    LevelStore store;
    std::unique_ptr<ScaledGameView> view;
    MainPanel* panel = nullptr;
    juce::Image frame;
    juce::Image window;
    bool withPanel = false;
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

void countGames (benchmark::State& state, const GameInPlay& game) { state.counters["games"] = game.starts; }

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

/** A whole window repainted at a size (arguments: width, height): 800 x 600 is the game at 1x,
    1600 x 1200 and 2400 x 1800 are 2x and 3x, 1440 x 1080 fills a 1080p screen (1.8x). The
    wanderer rests before each repaint, so every frame shows a new turn. */
void repaintWindow (benchmark::State& state)
{
    GameInPlay game ((int) state.range (0), (int) state.range (1));

    for (auto _ : state)
    {
        state.PauseTiming();

        if (game.isOver())
            game.start();

        game.getPanel().perform (CommandTable::rest);
        state.ResumeTiming();
        game.paintWindow();
    }

    countGames (state, game);
}
BENCHMARK (repaintWindow)
    ->Unit (benchmark::kMicrosecond)
    ->Args ({ 800, 600 })
    ->Args ({ 1600, 1200 })
    ->Args ({ 2400, 1800 })
    ->Args ({ 1440, 1080 });

/** The window sizes of the key press benchmarks: the game's own, 2x, and full screen on
    1920 x 1080, 2560 x 1440 and 3840 x 2160 screens (the game 4:3 in their middle). */
void windowSizes (benchmark::internal::Benchmark* b)
{
    for (auto size : { std::pair { 800, 600 }, std::pair { 1600, 1200 }, std::pair { 1920, 1080 },
                       std::pair { 2560, 1440 }, std::pair { 3840, 2160 } })
        b->Args ({ size.first, size.second });
}

/** One key press in a window of a size (arguments: width, height): Rest, the creatures' turns
    and the window's repaint that follows. */
void keyPressInWindow (benchmark::State& state)
{
    GameInPlay game ((int) state.range (0), (int) state.range (1));

    for (auto _ : state)
    {
        keepPlaying (state, game);
        game.getPanel().perform (CommandTable::rest);
        game.paintAsTheWindowDoes();
    }

    countGames (state, game);
}
BENCHMARK (keyPressInWindow)->Unit (benchmark::kMicrosecond)->Apply (windowSizes);

/** One key press at 1920 x 1080 with the side panel beside the game (argument 1) or none
    (argument 0): the panel's share of a key press, side by side in one run. */
void keyPressWithSidePanel (benchmark::State& state)
{
    GameInPlay game (1920, 1080, state.range (0) != 0);

    for (auto _ : state)
    {
        keepPlaying (state, game);
        game.getPanel().perform (CommandTable::rest);
        game.paintAsTheWindowDoes();
    }

    countGames (state, game);
}
// The same 600 key presses of the same games with and without the panel.
BENCHMARK (keyPressWithSidePanel)->Unit (benchmark::kMicrosecond)->Arg (0)->Arg (1)->Iterations (600)->Repetitions (3);

/** The window's repaint alone after a key press (the Rest before it untimed). */
void repaintAfterKeyPress (benchmark::State& state)
{
    GameInPlay game ((int) state.range (0), (int) state.range (1));

    for (auto _ : state)
    {
        state.PauseTiming();

        if (game.isOver())
            game.start();

        game.getPanel().perform (CommandTable::rest);
        state.ResumeTiming();
        game.paintAsTheWindowDoes();
    }

    countGames (state, game);
}
BENCHMARK (repaintAfterKeyPress)->Unit (benchmark::kMicrosecond)->Apply (windowSizes);

/** Go Downstairs to a new level, with the window's repaint, at the game's size and full screen
    on a 3840 x 2160 screen. */
void levelChangeInWindow (benchmark::State& state)
{
    GameInPlay game ((int) state.range (0), (int) state.range (1));

    for (auto _ : state)
    {
        state.PauseTiming();

        if (game.isOver())
            game.start();

        game.standOnStairsDown();
        state.ResumeTiming();
        game.getPanel().perform (CommandTable::goDownstairs);
        game.paintAsTheWindowDoes();
    }

    countGames (state, game);
}
BENCHMARK (levelChangeInWindow)->Unit (benchmark::kMicrosecond)->Args ({ 800, 600 })->Args ({ 3840, 2160 });

/** The bare baseline: 400 tiles of 32 x 32, already decoded, drawn into 800 x 600. */
void blitTiles (benchmark::State& state)
{
    juce::Image target (juce::Image::ARGB, 800, 600, true);
    juce::Image tiles[4];

    for (int i = 0; i < 4; ++i)
    {
        tiles[i] = juce::Image (juce::Image::ARGB, 32, 32, true);
        juce::Graphics g (tiles[i]);
        g.fillAll (juce::Colour::fromHSV ((float) i / 4.0f, 0.5f, 0.7f, 1.0f));
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.fillEllipse (4.0f, 4.0f, 24.0f, 24.0f);
    }

    for (auto _ : state)
    {
        juce::Graphics g (target);

        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 25; ++x)
                g.drawImageAt (tiles[(x + y) % 4], 32 * x, 32 * y);
    }
}
BENCHMARK (blitTiles)->Unit (benchmark::kMicrosecond);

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

/** Stairs down to a level never visited: the level left is saved, a new one is made and stocked.
    Every step goes from level 1 to a level 2 whose file is deleted beforehand, untimed. */
void changeLevel (benchmark::State& state)
{
    GameRandom::setSeed (12345);
    GameEngine engine;
    LevelStore store;

    for (auto _ : state)
    {
        state.PauseTiming();
        engine.levelNumber = 1;
        store.levelFile (2, Bones::no).deleteFile();
        MessageLog::getInstance().clear();
        state.ResumeTiming();

        engine.goDownstairs();
    }

    store.deleteLevelFiles();
}
BENCHMARK (changeLevel)->Unit (benchmark::kMicrosecond);

/** A stored level read back whole: a stocked first level, saved once. */
void loadStoredLevel (benchmark::State& state)
{
    GameRandom::setSeed (12345);
    GameEngine engine;
    LevelStore store;
    store.saveLevel (engine.level, 1, Bones::no);

    for (auto _ : state)
    {
        Level level;
        store.loadLevel (1, level);
        benchmark::DoNotOptimize (level.monsters.size());
    }

    state.counters["things"] =
        (double) (engine.level.items.size() + engine.level.monsters.size() + engine.level.scenery.size());
    store.deleteLevelFiles();
}
BENCHMARK (loadStoredLevel)->Unit (benchmark::kMicrosecond);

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
