#pragma once

#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "app/OverlayRunner.h"

#include <functional>

/** Plays a recorded game again through a real game panel without a window: the commands, the
    overlays' answers, the timer's ticks and the paints, in their recorded order.

    prepare() comes before the panel is built (the files the game read go into the user folder,
    the seed and the clock are set); attach() then takes the panel, and step() plays one entry
    after another. The overlays are answered from the recording while they are open, shown as
    children of the panel so that the frames show them. What does not fit the recording (an
    overlay with no answer, an answer for no overlay) is listed in getProblems(). */
class RecordingPlayer final : public OverlayRunner
{
public:
    explicit RecordingPlayer (const GameRecording& recording);

    /** Writes the recorded files into the (fresh) user folder, seeds the random source and fixes
        the clock. False, with the reason in getProblems(), when a file cannot be written. */
    bool prepare();

    void attach (MainPanel& panel, juce::ApplicationCommandManager* commands);

    /** Plays the next entry; false when none is left. */
    bool step();
    bool isFinished() const { return position >= recording.entries.size(); }
    bool nextIsCommand() const { return ! isFinished() && recording.entries[position].kind == RecordingEntry::command; }

    /** Plays the next command and everything up to the one after it (its overlays' answers, its
        ticks and paints); false when no command is left. */
    bool playOneCommand();

    /** How many commands the whole recording holds. */
    int getCommandsInRecording() const { return commandsInRecording; }

    /** The game being played again, once attached. */
    MainPanel* getPanel() const { return panel; }

    /** The last frame painted, 800 x 600. */
    const juce::Image& getFrame() const { return frame; }
    int getFramesPainted() const { return framesPainted; }

    /** The frames actually drawn: a long run of paints that change nothing draws only its first
        few and shows them again. */
    int getFramesDrawn() const { return framesDrawn; }
    int getCommandsPlayed() const { return commandsPlayed; }

    const juce::StringArray& getProblems() const { return problems; }

    /** Whether a check line found the game in another state than the recorded one. */
    bool isOutOfStep() const { return outOfStep; }

    /** Without drawing, a paint only changes what it changes in the game (for continuing a game
        quickly); the frame is then left as it was. */
    void setDrawing (bool shouldDraw) { drawing = shouldDraw; }

    /** Whether the recording stopped in an overlay without its answer: it was closed as escape
        closes it, and getClosingAnswer() is the entry that says so. */
    bool hasEndedInOverlay() const { return endedInOverlay; }
    const RecordingEntry& getClosingAnswer() const { return closingAnswer; }

    /** Called after every frame painted, and after every command with its number. */
    std::function<void()> onFrame;
    std::function<void (int commandID)> onCommand;

    /** Called when an open overlay has just been given its answer from the recording (a rucksack's
        key, a name), while it is still shown over the game. */
    std::function<void (juce::Component& overlay, const RecordingEntry& answer)> onAnswer;

    void run (juce::Component& panel, juce::Component& overlay) override;

private:
    bool playOutsideOverlay (const RecordingEntry& entry);
    bool playShared (const RecordingEntry& entry);
    void paintFrames (int count);
    void paintOnce();
    void applyKeys (const RecordingEntry& entry);
    void answerOverlay (juce::Component& overlay);

    const GameRecording& recording;
    MainPanel* panel = nullptr;
    juce::ApplicationCommandManager* commands = nullptr;
    size_t position = 0;
    juce::Image frame { juce::Image::ARGB, 800, 600, true };
    juce::Image otherFrame { juce::Image::ARGB, 800, 600, true };
    int framesPainted = 0;
    int framesDrawn = 0;
    int commandsPlayed = 0;
    int commandsInRecording = 0;
    juce::StringArray problems;
    bool outOfStep = false;
    bool drawing = true;
    bool endedInOverlay = false;
    RecordingEntry closingAnswer;
};
