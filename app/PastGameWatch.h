#pragma once

#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "app/PastGames.h"
#include "app/RecordingPlayer.h"
#include "app/RecordingWatch.h"
#include "app/SetAsideGame.h"

#include <memory>

/** A kept game watched again in the window: its recording played through a game of its own, shown
    by a RecordingWatch, while the game in play is set aside (SetAsideGame).

    The watched game reads and writes only a folder of its own, made for it in the system's
    temporary folder and removed afterwards: the files it was recorded with go there, and its
    levels, bones and high score too, so nothing of the player's is read or changed. When the
    watch goes, the game in play is put back exactly as it was. */
class PastGameWatch
{
public:
    /** The watch of the game, or nothing, with why in whyNot ("This game has no recording." ...). */
    static std::unique_ptr<PastGameWatch> open (const PastGame& game, const RunState& freshStart, juce::String& whyNot);

    ~PastGameWatch();

    RecordingWatch& getView() { return *view; }
    RecordingPlayer& getPlayer() { return *player; }

    /** The folder the watched game reads and writes. */
    const juce::File& getFolder() const { return folder; }

private:
    PastGameWatch (GameRecording recording, const juce::File& folder, const RunState& freshStart);

    juce::File folder;
    GameRecording recording;
    std::unique_ptr<SetAsideGame> setAside;
    std::unique_ptr<RecordingPlayer> player;
    juce::ApplicationCommandManager commands;
    std::unique_ptr<MainPanel> panel;
    std::unique_ptr<RecordingWatch> view;

    JUCE_DECLARE_NON_COPYABLE (PastGameWatch)
};
