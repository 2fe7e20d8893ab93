#pragma once

#include "core/GameRandom.h"

#include <juce_graphics/juce_graphics.h>

/** Draws cells as x = nextInt(23) + 1, then y = nextInt(14) + 1 (the inner cells of the grid)
    until one passes the test. Gives up after `attempts` draws, so a level with no fitting cell
    never hangs the game; returns whether a cell was found. */
template <class Test>
bool drawCell (juce::Point<int>& cell, Test&& passes, int attempts = 100000)
{
    for (int i = 0; i < attempts; ++i)
    {
        juce::Point<int> candidate;
        candidate.x = GameRandom::nextInt (23) + 1;
        candidate.y = GameRandom::nextInt (14) + 1;

        if (passes (candidate))
        {
            cell = candidate;
            return true;
        }
    }

    return false;
}
