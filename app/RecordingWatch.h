#pragma once

#include "app/FrameScaler.h"
#include "app/RecordingPlayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>

/** A recorded game played again as a picture, at whatever size it is given: the game's frames
    enlarged as the game enlarges its own, and below them a strip with the progress, the level,
    the speed and the keys, drawn at the screen's resolution.

    The recording's commands come one after another at the speed chosen. Each overlay the game
    opened is shown with the answer it was given (the rucksack's letter and what it chose, the
    name typed) before the command's own frame. Space pauses and goes on, + and - double and
    halve the speed, Right plays one command and pauses, Down plays on to the next level and
    pauses, Escape (or q) asks onStop to end the watch. It takes every key, so none goes past it.
    The hall of past games shows its games with it; so does the replay tool's --watch. */
class RecordingWatch final : public juce::Component, private juce::Timer
{
public:
    /** speed: commands a second. */
    explicit RecordingWatch (RecordingPlayer& player, double speed = defaultSpeed);
    ~RecordingWatch() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

    void togglePause();
    void changeSpeed (bool faster);

    /** Shows the next step, the overlays' answers first, and pauses. */
    void stepOneCommand();

    /** Plays on until the wanderer stands on another level or the game ends, and pauses. */
    void jumpToNextLevel();

    bool isPaused() const { return paused; }
    double getSpeed() const { return commandsPerSecond; }

    /** The 800 x 600 picture shown now: the game's last frame, or an overlay with its answer. */
    const juce::Image& getShownFrame() const;

    /** What the picture shown is about, when it shows an answer ("" for the game's own frame). */
    const juce::String& getCaption() const { return shown.caption; }

    /** The strip's text as it is drawn now. */
    juce::String getStripText() const;

    /** Escape or q: the owner ends the watch. */
    std::function<void()> onStop;

    /** Called with the strip's new text whenever the watch has changed what it shows. */
    std::function<void (const juce::String& stripText)> onChange;

    static constexpr double defaultSpeed = 4.0, slowest = 0.25, fastest = 256.0;

    /** The strip's height for a given height of the whole. */
    static int stripHeightFor (int height) { return juce::jmax (20, height / 24); }

private:
    /** One picture to show: an answer's (a copy, with its caption), or the game's frame as it is
        after the command (no copy: the player's own frame). */
    struct Moment
    {
        juce::Image frame;
        juce::String caption;
    };

    void timerCallback() override;
    bool showNextMoment();
    void playNextCommand();
    void answerShown (juce::Component& overlay, const RecordingEntry& answer);
    void keepTime();
    void changed();
    int levelNow() const;

    RecordingPlayer& player;
    double commandsPerSecond;
    bool paused = false;
    std::deque<Moment> waiting;
    Moment shown;
    juce::Image scaled; // the picture shown, at the size it is drawn
    bool scaledIsStale = true;
    FrameScaler scaler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingWatch)
};
