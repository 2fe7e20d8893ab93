#pragma once

#include "entities/monsters/Hunter.h"

// Plants that bite back.

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow hungryPlant { "Hungry Plant", "Shrubbery", 0.7f, 15, 12.0f, 1,  Gender::either, "monster_hungry_plant.png",
                                         "bites",                             2, Hunts::always, Temper::calm(), Leaving::halfTheTime ("Lettuce") };
inline constexpr HunterRow audreyII    { "Audrey II",    "Shrubbery", 0.8f, 28, 3.0f,  18, Gender::female, "monster_audrey_ii.png",
                                         Strike::saying ("Audrey II bites!"), 6, Hunts::always, Temper::calm(), Leaving::halfTheTime ("Onion") };
} // namespace CreatureRows

using HungryPlant = Hunter<CreatureRows::hungryPlant>;
using AudreyII    = Hunter<CreatureRows::audreyII>;
// clang-format on

/** Its sting may poison the wanderer's sight. */
class Triffid final : public Monster
{
public:
    Triffid() : Monster ("Triffid", "Shrubbery", 0.8f, 35, 6.0f, 25, Gender::bewildered) {}
    juce::Image getImage() override { return picture ("monster_triffid.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
