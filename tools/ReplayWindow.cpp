/*
 * Shows a recording replay in its own window, with a RecordingWatch as the owned content that
 * plays it and takes its keys. runUntilStopped blocks in a nested message loop until stop() ends
 * it, whether stop comes from the watch or from the close button.
 */
#include "tools/ReplayWindow.h"

ReplayWindow::ReplayWindow (RecordingPlayer& recordingPlayer, double speed)
    : juce::DocumentWindow ("Vusko replay", juce::Colours::black, juce::DocumentWindow::closeButton),
      player (recordingPlayer)
{
    watch = new RecordingWatch (player, speed);
    watch->onStop = [this] { stop(); };
    watch->onChange = [this] (const juce::String& stripText) { setName ("Vusko replay - " + stripText); };
    // The watch gets 600 pixels of play area plus its strip's height for that size.
    watch->setSize (800, 600 + RecordingWatch::stripHeightFor (600));
    setContentOwned (watch, true);
    setUsingNativeTitleBar (true);
    setResizable (true, false);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    setWantsKeyboardFocus (true);
    watch->grabKeyboardFocus();
}

ReplayWindow::~ReplayWindow() { clearContentComponent(); }

bool ReplayWindow::runUntilStopped()
{
    // Blocks here until stop() calls stopDispatchLoop.
    juce::MessageManager::getInstance()->runDispatchLoop();
    return player.isFinished();
}

void ReplayWindow::closeButtonPressed() { stop(); }

bool ReplayWindow::keyPressed (const juce::KeyPress& key) { return watch->keyPressed (key); }

void ReplayWindow::stop()
{
    // Guards against asking the loop to stop a second time.
    if (stopped)
        return;

    stopped = true;
    juce::MessageManager::getInstance()->stopDispatchLoop();
}
