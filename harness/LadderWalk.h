#pragma once

#include "engine/GameEngine.h"

/** The command that takes the wanderer one step nearer the ladder down over the level's floor
    (breadth first), or down it when standing on it; Rest when no way leads there. For tests and
    benchmarks that play long games across many levels without a player. */
int stepTowardsLadderDown (const GameEngine& engine);
