#pragma once

#include "entities/monsters/Hunter.h"

// Food that has had enough of being eaten.

// clang-format off
namespace CreatureRows
{
inline constexpr HunterRow angryTrifle    { "Angry Trifle",    "Food",           0.7f,  8,  4.0f, 3,  3, "monster_angry_trifle.png",
                                            "The Angry Trifle bites!",    2, false, Temper::calm(), Leaving::halfTheTime ("Trifle") };
inline constexpr HunterRow haggis         { "Haggis",          "Food",           0.7f,  15, 3.0f, 5,  3, "monster_haggis.png",
                                            "The Haggis bites!",          3, false, Temper::calm(), Leaving::nothing() };
inline constexpr HunterRow ravenousTomato { "Ravenous Tomato", "Food",           0.75f, 30, 3.0f, 15, 3, "monster_ravenous_tomato.png",
                                            "The Ravenous Tomato bites!", 4, false, Temper::calm(), Leaving::halfTheTime ("Tomato") };
inline constexpr HunterRow furiousButter  { "Furious Butter",  "Food Flammable", 0.7f,  12, 4.0f, 5,  3, "monster_furious_butter.png",
                                            "The Furious Butter bites!",  2, false, Temper::calm(), Leaving::nothing() };
} // namespace CreatureRows

using AngryTrifle    = Hunter<CreatureRows::angryTrifle>;
using Haggis         = Hunter<CreatureRows::haggis>;
using RavenousTomato = Hunter<CreatureRows::ravenousTomato>;
using FuriousButter  = Hunter<CreatureRows::furiousButter>;
// clang-format on
