#pragma once

#include "engine/LevelMap.h"

#include <memory>

/** Makes the ground plans of levels: random caves of rooms, corridors and a ring corridor, and
    the fixed tutorial room, vault and engine room. Every map it makes has type Normal. */
class MapMaker
{
public:
    std::unique_ptr<LevelMap> makeRandomMap() const;
    std::unique_ptr<LevelMap> makeOpenRoom() const;
    std::unique_ptr<LevelMap> makeEngineRoom() const;
    std::unique_ptr<LevelMap> makeVaultMap() const;

private:
    static void carveRoom (LevelMap& map);
    static void digCorridor (LevelMap& map, int& cursorColumn, int& cursorRow);
    static void carveRing (LevelMap& map);
    static void placeStairs (LevelMap& map);
};
