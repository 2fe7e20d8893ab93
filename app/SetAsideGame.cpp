#include "app/SetAsideGame.h"

#include "core/GameClock.h"
#include "core/GameRandom.h"

SetAsideGame::SetAsideGame (const RunState& freshStart, const juce::File& folderOfItsOwn)
    : folder (folderOfItsOwn),
      messages (MessageLog::getInstance().takeOut()),
      counters (CounterManager::getInstance().takeOut()), // reads the high score of the folder of its own
      claim (GameFolder::getInstance().takeOut()),
      process (RunState::ofNow()),
      randomState (GameRandom::state()),
      clockFixed (GameClock::isFixed()),
      clockTime (GameClock::now())
{
    UnsavedLevels::getInstance().swapWith (unsavedLevels);
    freshStart.restore();
    GameClock::useSystemClock();
}

SetAsideGame::~SetAsideGame()
{
    // Whatever the other game left goes with the stand-in folder.
    MessageLog::getInstance().putBack (std::move (messages));
    CounterManager::getInstance().putBack (std::move (counters));
    UnsavedLevels::getInstance().forgetGame();
    UnsavedLevels::getInstance().swapWith (unsavedLevels);

    // A game claimed meanwhile would be left locked by nobody: the other game never claims one.
    if (GameFolder::getInstance().isClaimed())
        GameFolder::getInstance().release (false);

    GameFolder::getInstance().putBack (std::move (claim));
    process.restore();
    GameRandom::setSeed (randomState);

    if (clockFixed)
        GameClock::setFixed (clockTime);
    else
        GameClock::useSystemClock();
}
