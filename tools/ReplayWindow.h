#pragma once

#include "app/RecordingPlayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows a recorded game being played again, frame by frame, in a real window: space pauses,
    + and - double and halve the speed, q (or the close button) stops. The window stays open on
    the last frame once the recording has been played, until q. */
class ReplayWindow final : public juce::DocumentWindow, private juce::Timer
{
public:
    /** speed: commands a second. */
    ReplayWindow (RecordingPlayer& player, double speed);
    ~ReplayWindow() override;

    void closeButtonPressed() override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** Runs the window until q; true when the whole recording was played. */
    bool runUntilStopped();

private:
    class FrameView;

    void timerCallback() override;
    void playOneCommand();
    void updateTitle();
    void stop();

    RecordingPlayer& player;
    double commandsPerSecond;
    bool paused = false;
    bool stopped = false;
    FrameView* view = nullptr;
    std::function<void()> shownBefore;
};
