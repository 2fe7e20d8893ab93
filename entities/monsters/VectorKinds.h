#pragma once

#include "entities/monsters/Hunter.h"

// The glowing rings of a level seen for what it really is; each may leave a pill.

// clang-format off
namespace CreatureRows
{
inline constexpr HunterRow vectorBuzz { "Vector Buzz", "Vector", 1.0f, 12, 6.0f, 1, 3, "monster_vector_buzz.png",
                                        "The Vector Buzz zaps you!", 5,  true,  Temper::hostileAbove (0.85f),
                                        Leaving::when ("Green Vector Pill", 5, 4) };
inline constexpr HunterRow vectorBoom { "Vector Boom", "Vector", 1.0f, 18, 7.0f, 1, 3, "monster_vector_boom.png",
                                        "The Vector Boom zaps you!", 10, false, Temper::calm(),
                                        Leaving::when ("Red Vector Pill", 6, 5) };
} // namespace CreatureRows

using VectorBuzz = Hunter<CreatureRows::vectorBuzz>;
using VectorBoom = Hunter<CreatureRows::vectorBoom>;
// clang-format on
