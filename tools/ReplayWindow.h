#pragma once

#include "app/RecordingWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows a recorded game being played again in a real window, by the same watch the game's hall of
    past games uses: space pauses, + and - double and halve the speed, Right plays one command,
    Down plays on to the next level, q or Escape (or the close button) stops. The window stays
    open on the last frame once the recording has been played, until q. */
class ReplayWindow final : public juce::DocumentWindow
{
public:
    /** speed: commands a second. */
    ReplayWindow (RecordingPlayer& player, double speed);
    ~ReplayWindow() override;

    void closeButtonPressed() override;

    /** Keys that reach the window before the watch has the focus are the watch's too. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** Runs the window until q; true when the whole recording was played. */
    bool runUntilStopped();

private:
    void stop();

    RecordingPlayer& player;
    RecordingWatch* watch = nullptr;
    bool stopped = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReplayWindow)
};
