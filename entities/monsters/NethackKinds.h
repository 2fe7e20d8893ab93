#pragma once

#include "entities/monsters/Hunter.h"

// The creatures of the older, more primitive world; each may leave a food ration.

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow nethackNewt        { "Newt",         "Nethack", 1.0f, 12, 3.75f, 1, Gender::bewildered, "monster_newt.png",
                                                "bites you",    6, Hunts::always,      Temper::calm(),
                                                Leaving::when ("Food Ration", 5, 2) };
inline constexpr HunterRow nethackFloatingEye { "Floating Eye", "Nethack", 1.0f, 15, 5.0f,  1, Gender::bewildered, "monster_floating_eye.png",
                                                "looks at you", 6, Hunts::whenHostile, Temper::hostileAbove (0.66f),
                                                Leaving::when ("Food Ration", 5, 3) };
} // namespace CreatureRows

using NethackNewt        = Hunter<CreatureRows::nethackNewt>;
using NethackFloatingEye = Hunter<CreatureRows::nethackFloatingEye>;
// clang-format on

/** Lichens are slow: most of their actions are spent doing nothing. */
class NethackLichen final : public Monster
{
public:
    NethackLichen() : Monster ("Lichen", "Nethack", 1.0f, 8, 8.0f, 1, Gender::bewildered)
    {
        hostile = GameRandom::nextFloat() > 0.85f;
    }
    juce::Image getImage() override { return picture ("monster_lichen.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile;
};
