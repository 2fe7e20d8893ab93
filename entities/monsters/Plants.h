#pragma once

#include "entities/monsters/Hunter.h"

// Plants that bite back.

// clang-format off
namespace CreatureRows
{
inline constexpr HunterRow hungryPlant { "Hungry Plant", "Shrubbery", 0.7f, 15, 12.0f, 1,  eitherGender, "monster_hungry_plant.png",
                                         "The Hungry Plant bites!", 2, false, Temper::calm(), Leaving::halfTheTime ("Lettuce") };
inline constexpr HunterRow audreyII    { "Audrey II",    "Shrubbery", 0.8f, 28, 3.0f,  18, 0,            "monster_audrey_ii.png",
                                         "Audrey II bites!",        6, false, Temper::calm(), Leaving::halfTheTime ("Onion") };
} // namespace CreatureRows

using HungryPlant = Hunter<CreatureRows::hungryPlant>;
using AudreyII    = Hunter<CreatureRows::audreyII>;
// clang-format on

/** Its sting may poison the wanderer's sight. */
class Triffid final : public Monster
{
public:
    Triffid() : Monster ("Triffid", "Shrubbery", 0.8f, 35, 6.0f, 25, 3) {}
    juce::Image getImage() override { return picture ("monster_triffid.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
