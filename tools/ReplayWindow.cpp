#include "tools/ReplayWindow.h"

class ReplayWindow::FrameView final : public juce::Component
{
public:
    explicit FrameView (const juce::Image& shown) : frame (shown) { setSize (800, 600); }

    void paint (juce::Graphics& g) override { g.drawImageAt (frame, 0, 0); }

private:
    const juce::Image& frame;
};

ReplayWindow::ReplayWindow (RecordingPlayer& recordingPlayer, double speed)
    : juce::DocumentWindow ("Vusko replay", juce::Colours::black, juce::DocumentWindow::closeButton),
      player (recordingPlayer),
      commandsPerSecond (juce::jlimit (0.25, 1000.0, speed))
{
    view = new FrameView (player.getFrame());
    setContentOwned (view, true);
    setUsingNativeTitleBar (true);
    centreWithSize (800, 600);
    setVisible (true);
    setWantsKeyboardFocus (true);
    grabKeyboardFocus();

    auto printing = player.onFrame;
    player.onFrame = [this, printing]
    {
        if (printing)
            printing();

        view->repaint();
    };
    shownBefore = printing;
    updateTitle();
    startTimer ((int) (1000.0 / commandsPerSecond));
}

ReplayWindow::~ReplayWindow()
{
    stopTimer();
    player.onFrame = shownBefore;
}

bool ReplayWindow::runUntilStopped()
{
    juce::MessageManager::getInstance()->runDispatchLoop();
    return player.isFinished();
}

void ReplayWindow::closeButtonPressed() { stop(); }

bool ReplayWindow::keyPressed (const juce::KeyPress& key)
{
    auto c = key.getTextCharacter();

    if (key == juce::KeyPress::spaceKey)
        paused = ! paused;
    else if (c == '+' || c == '=')
        commandsPerSecond = juce::jmin (1000.0, commandsPerSecond * 2.0);
    else if (c == '-')
        commandsPerSecond = juce::jmax (0.25, commandsPerSecond / 2.0);
    else if (c == 'q' || c == 'Q' || key == juce::KeyPress::escapeKey)
        stop();
    else
        return false;

    if (! stopped)
    {
        startTimer ((int) (1000.0 / commandsPerSecond));
        updateTitle();
    }

    return true;
}

void ReplayWindow::timerCallback()
{
    if (! paused && ! player.isFinished())
    {
        playOneCommand();
        updateTitle();
    }
}

void ReplayWindow::playOneCommand()
{
    // One command and everything up to the next: its overlays' answers, its ticks and paints.
    auto before = player.getCommandsPlayed();

    while (player.step())
        if (player.getCommandsPlayed() > before)
            break;

    while (! player.isFinished() && ! player.nextIsCommand())
        player.step();
}

void ReplayWindow::updateTitle()
{
    juce::String title ("Vusko replay - command " + juce::String (player.getCommandsPlayed()) + " - "
                        + juce::String (commandsPerSecond, 2) + " a second");

    if (player.isFinished())
        title << " - the end (q closes)";
    else if (paused)
        title << " - paused (space goes on)";

    setName (title);
}

void ReplayWindow::stop()
{
    if (stopped)
        return;

    stopped = true;
    stopTimer();
    juce::MessageManager::getInstance()->stopDispatchLoop();
}
