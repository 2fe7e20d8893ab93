/*
 * One process-wide state, made on first call, chooses between a fixed time and the system clock.
 */
#include "core/GameClock.h"

namespace
{
struct ClockState
{
    bool fixed = false;
    juce::Time time;
};

ClockState& state()
{
    static ClockState clock;
    return clock;
}
} // namespace

juce::Time GameClock::now() { return state().fixed ? state().time : juce::Time::getCurrentTime(); }

void GameClock::setFixed (juce::Time time)
{
    state().fixed = true;
    state().time = time;
}

// Keeps the stored time; now() ignores it while the flag is off.
void GameClock::useSystemClock() { state().fixed = false; }

bool GameClock::isFixed() { return state().fixed; }
