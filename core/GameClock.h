#pragma once

#include <juce_core/juce_core.h>

/** The date the game's calendar rules read: Christmas on the map, the Yule Log and the birthday
    cake in a new rucksack, the Ram's rutting months. It is the system's clock unless a time has
    been fixed, as a recorded game does so that its replay sees the days it saw. */
class GameClock
{
public:
    static juce::Time now();

    /** From now on, now() returns this time until another is fixed or the system clock is used. */
    static void setFixed (juce::Time time);
    static void useSystemClock();
    static bool isFixed();
};
