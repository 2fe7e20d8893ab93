#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Asks the desktop's window manager to show a window full screen (without its title bar and
    above the desktop's panels), or as before. Where no window manager answers (a bare X server)
    or on other systems, nothing happens; the game sizes the window to the screen itself too. */
void requestFullScreenFromWindowManager (juce::Component& window, bool shouldFillScreen);
