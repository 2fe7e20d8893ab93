#pragma once

#include <juce_events/juce_events.h>

/** Closes the game as its close button does when the system asks it to end: SIGTERM (a logout,
    a shutdown, kill) and SIGHUP (the terminal or session gone). The handler only writes a byte
    to a pipe; the quit itself happens on the message thread, where the game's record, the end
    of its recording and the window's settings are written as on any other close. A second
    signal of the same kind ends the program at once, as it did before, should the close hang.
    On Windows it does nothing: the system's requests to end arrive as window messages there. */
class QuitSignals final
{
public:
    /** Catches the signals from now on, until destroyed; onSignal runs on the message thread. */
    explicit QuitSignals (std::function<void()> onSignal);
    ~QuitSignals();

private:
    void drain();

    std::function<void()> onSignal;
    bool listening = false;

    JUCE_DECLARE_NON_COPYABLE (QuitSignals)
};
