/*
 * Each draw takes the oldest scripted value if any are queued, and only when the queue is empty
 * uses the framework's system generator.
 */
#include "engine/GameRandom.h"

#include <juce_core/juce_core.h>

std::deque<double>& GameRandom::scripted()
{
    static std::deque<double> values;
    return values;
}

int GameRandom::nextInt (int n)
{
    auto& queue = scripted();

    if (! queue.empty())
    {
        auto value = (int) queue.front();
        queue.pop_front();
        // Out-of-range scripted values are wrapped into [0, n): value 7 with n 3 gives 1, and -1
        // with n 3 gives 2; with n below 1 the value is returned as it is.
        return (n > 0 && (value < 0 || value >= n)) ? ((value % n) + n) % n : value;
    }

    // Returns 0 without drawing, so the generator is not advanced.
    if (n < 1)
        return 0;

    return (juce::Random::getSystemRandom().nextInt() & 0x7fffffff) % n;
}

float GameRandom::nextFloat()
{
    auto& queue = scripted();

    if (! queue.empty())
    {
        auto value = (float) queue.front();
        queue.pop_front();
        return value;
    }

    return juce::Random::getSystemRandom().nextFloat();
}

void GameRandom::setSeed (long long seed)
{
    // Dropping queued values makes the next draws come from the freshly seeded generator.
    clearScript();

    // The framework ignores setSeed on its system generator; giving it a freshly seeded state
    // is the way to restart it.
    juce::Random::getSystemRandom() = juce::Random ((juce::int64) seed);
}

void GameRandom::script (std::initializer_list<double> values)
{
    for (auto v : values)
        scripted().push_back (v);
}

void GameRandom::clearScript() { scripted().clear(); }

int GameRandom::scriptedLeft() { return (int) scripted().size(); }
