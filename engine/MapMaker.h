#pragma once

#include "engine/LevelMap.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

/** Makes the ground plans of levels: random caves of rooms, corridors and a ring corridor, and
    the fixed tutorial room, vault and engine room. Every map it makes has type Normal. */
class MapMaker
{
public:
    /** A random map whose every floor cell can be walked to from its ladders. */
    std::unique_ptr<LevelMap> makeRandomMap() const;

    /** The random map as its draws carve it, before any sealed pocket of floor is joined up. */
    std::unique_ptr<LevelMap> carveRandomMap() const;

    /** Digs a corridor from each floor region the down ladder cannot reach to the nearest floor
        it can, until every floor cell is reachable. Draws no random numbers. */
    static void joinSealedRegions (LevelMap& map);

    /** Which cells (by index x + width * y) can be walked to from a cell, in all eight directions. */
    static std::vector<bool> floorReachedFrom (const LevelMap& map, juce::Point<int> start);

    std::unique_ptr<LevelMap> makeOpenRoom() const;
    std::unique_ptr<LevelMap> makeEngineRoom() const;
    std::unique_ptr<LevelMap> makeVaultMap() const;

private:
    static void carveRoom (LevelMap& map);
    static void digCorridor (LevelMap& map, int& cursorColumn, int& cursorRow);
    static void carveRing (LevelMap& map);
    static void placeStairs (LevelMap& map);
};
