#include "core/GameRandom.h"

#include <juce_core/juce_core.h>

namespace
{
/** The game's generator: the framework's algorithm, seeded from the clock on first use like the
    framework's system generator. It is a generator of the game's own because the framework
    refuses to reseed its system generator (setSeed on it does nothing in a release build), and
    a replay or a test needs the same seed to give the same game. */
juce::Random& generator()
{
    static juce::Random random;
    return random;
}
} // namespace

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
        return (n > 0 && (value < 0 || value >= n)) ? ((value % n) + n) % n : value;
    }

    if (n < 1)
        return 0;

    return (generator().nextInt() & 0x7fffffff) % n;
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

    return generator().nextFloat();
}

long long GameRandom::state() { return (long long) generator().getSeed(); }

void GameRandom::setSeed (long long seed)
{
    clearScript();
    generator().setSeed ((juce::int64) seed);
}

void GameRandom::script (std::initializer_list<double> values)
{
    for (auto v : values)
        scripted().push_back (v);
}

void GameRandom::clearScript() { scripted().clear(); }

int GameRandom::scriptedLeft() { return (int) scripted().size(); }
