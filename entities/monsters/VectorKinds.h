#pragma once

#include "entities/monsters/Hunter.h"

// The glowing rings of a level seen for what it really is; each may leave a pill.

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow vectorBuzz { "Vector Buzz", "Vector", 1.0f, 12, 6.0f, 1, Gender::bewildered, "monster_vector_buzz.png",
                                        "zaps you", 5,  Hunts::whenHostile, Temper::hostileAbove (0.85f),
                                        Leaving::when ("Green Vector Pill", 5, 4) };
inline constexpr HunterRow vectorBoom { "Vector Boom", "Vector", 1.0f, 18, 7.0f, 1, Gender::bewildered, "monster_vector_boom.png",
                                        "zaps you", 10, Hunts::always,      Temper::calm(),
                                        Leaving::when ("Red Vector Pill", 6, 5) };
} // namespace CreatureRows

using VectorBuzz = Hunter<CreatureRows::vectorBuzz>;
using VectorBoom = Hunter<CreatureRows::vectorBoom>;
// clang-format on
