#pragma once

#include "app/MainPanel.h"

/** A short fingerprint of a game's state, written into its recording after every level change
    and every few hundred commands, so that a replay that has drifted from the game it replays
    (another version of a rule, a file that read differently) is caught at the next check
    rather than played on. It covers the wanderer, the level and what is on it, the turn, the
    score, the messages and the random source's state. */
class GameCheck
{
public:
    /** Commands between two checks when the level stays the same. */
    static constexpr int commandsBetweenChecks = 250;

    /** Sixteen hexadecimal digits. */
    static juce::String of (MainPanel& panel);

    /** Whether a text is written like a fingerprint. */
    static bool isWellFormed (const juce::String& text);
};
