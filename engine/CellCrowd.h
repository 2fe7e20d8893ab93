#pragma once

#include "engine/LevelMap.h"
#include "engine/Monster.h"

#include <array>
#include <optional>

/** During a monster pass: how many creatures stand on each cell of the grid, the one acting left
    out. Many creatures may share a cell (dancing piles whales on one), and without these counts
    every question whether a cell is taken walks through them all, for every creature. Creatures
    move only by their own acts, and arrive and die through the engine, which keeps the counts;
    outside a pass the counts answer nothing. */
class CellCrowd final
{
public:
    /** Counts the creatures as they stand now; the counts answer until stop(). */
    void start (const juce::OwnedArray<Monster>& creatures);
    void stop();

    void arrive (const Monster& creature) { add (creature, 1); }
    void leave (const Monster& creature) { add (creature, -1); }

    /** The acting creature is left out of the counts and looked at where it stands. */
    void beginAct (const Monster& creature);
    void endAct (const Monster& creature);

    /** Whether a creature stands on the cell, or nothing when the counts cannot tell: no pass is
        running or the cell lies off the grid. */
    std::optional<bool> isTaken (int x, int y) const;

private:
    void add (const Monster& creature, int change);
    static int indexOf (int x, int y) { return y * LevelMap::width + x; }

    bool counting = false;
    const Monster* acting = nullptr;
    std::array<int, LevelMap::cellCount> creatures {};
};
