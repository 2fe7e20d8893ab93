#pragma once

#include <deque>

/** The game's one random source: every draw of the game goes through here, in a fixed order.

    It wraps one process-wide generator with the framework's algorithm, seeded from the clock
    when first used. Tests and the replay tool may seed that generator, or queue exact values
    that the next draws return, so that a scenario reaches a given branch without hunting for
    a seed.
*/
class GameRandom
{
public:
    /** A whole number in 0 ... n - 1: the generator's 31 low bits modulo n (0 when n < 1). */
    static int nextInt (int n);

    /** A float in [0, 1). */
    static float nextFloat();

    /** Restarts the generator from a seed and forgets any scripted draws. */
    static void setSeed (long long seed);

    /** Queues values for the coming draws, oldest first. A scripted value is returned as it is
        by nextFloat, and truncated (and taken modulo n when out of range) by nextInt. */
    static void script (std::initializer_list<double> values);
    static void clearScript();

    /** Where the generator stands: equal for two games only when their draws were the same. */
    static long long state();
    static int scriptedLeft();

private:
    static std::deque<double>& scripted();
};
