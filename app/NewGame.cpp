#include "app/NewGame.h"

#include "app/WaitingGame.h"
#include "records/GameFolder.h"

bool NewGame::isOffered (MainPanel& panel)
{
    return ! panel.isOverlayOpen() && ! panel.hasQuit() && (panel.isTitleShown() || panel.getEngine().gameOver);
}

std::unique_ptr<GameRecorder> NewGame::begin (GameRecorder& ended, const std::function<void()>& dropPanel,
                                              const RunState& start, juce::int64 seed, GameRecorder::ClockSource clock)
{
    // The recorder reads the panel's last state for the recording's end, so it finishes first;
    // the panel goes before the process is made fresh, so that nothing of the old game hears
    // the messages and counters being forgotten.
    ended.finish();
    dropPanel();
    GameFolder::getInstance().release (! ended.isLeftWaiting());
    start.startProcessAfresh();

    // As at a start: the recorder seeds the draws and reads the files a game begins with, then
    // the game gets a folder of its own.
    auto recorder = std::make_unique<GameRecorder> (seed, std::move (clock));
    WaitingGame::startNewGame();
    return recorder;
}
