#pragma once

#include "entities/monsters/Hunter.h"

// Food that has had enough of being eaten.

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow angryTrifle    { "Angry Trifle",    "Food",           0.7f,  8,  4.0f, 3,  Gender::bewildered, "monster_angry_trifle.png",
                                            "bites", 2, Hunts::always, Temper::calm(), Leaving::halfTheTime ("Trifle") };
inline constexpr HunterRow haggis         { "Haggis",          "Food",           0.7f,  15, 3.0f, 5,  Gender::bewildered, "monster_haggis.png",
                                            "bites", 3 };
inline constexpr HunterRow ravenousTomato { "Ravenous Tomato", "Food",           0.75f, 30, 3.0f, 15, Gender::bewildered, "monster_ravenous_tomato.png",
                                            "bites", 4, Hunts::always, Temper::calm(), Leaving::halfTheTime ("Tomato") };
inline constexpr HunterRow furiousButter  { "Furious Butter",  "Food Flammable", 0.7f,  12, 4.0f, 5,  Gender::bewildered, "monster_furious_butter.png",
                                            "bites", 2 };
} // namespace CreatureRows

using AngryTrifle    = Hunter<CreatureRows::angryTrifle>;
using Haggis         = Hunter<CreatureRows::haggis>;
using RavenousTomato = Hunter<CreatureRows::ravenousTomato>;
using FuriousButter  = Hunter<CreatureRows::furiousButter>;
// clang-format on
