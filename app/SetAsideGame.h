#pragma once

#include "app/RunState.h"
#include "core/CounterManager.h"
#include "core/MessageLog.h"
#include "records/GameFolder.h"
#include "records/UnsavedLevels.h"
#include "records/UserFolder.h"

/** The game in play, set aside while another game plays in the same process (a kept game watched
    in the window), and put back exactly as it was.

    A game keeps more than its component: its messages, its counters and high score, the kinds it
    has identified, the coal the engine still needs, the rock monster's sleep and the gravestone's
    prize, the levels it could not save, its folder and lock, the random source and the clock all
    live in the process. While this lives they are taken out, the process stands as a fresh start
    has it, and the game files are those of another folder, so the other game reads and writes
    nothing of the player's. The game set aside must neither paint nor tick meanwhile: both change
    it. */
class SetAsideGame
{
public:
    SetAsideGame (const RunState& freshStart, const juce::File& folderOfItsOwn);
    ~SetAsideGame();

private:
    UserFolderStandIn folder;
    MessageLog::Contents messages;
    CounterManager::Contents counters;
    UnsavedLevels unsavedLevels;
    GameFolder::Claim claim;
    RunState process;
    long long randomState;
    bool clockFixed;
    juce::Time clockTime;

    JUCE_DECLARE_NON_COPYABLE (SetAsideGame)
};
