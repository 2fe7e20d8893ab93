#pragma once

#include "entities/monsters/Hunter.h"

/** Sheep keep together unless angered; then they bite. */
class Sheep final : public Monster
{
public:
    Sheep() : Monster ("Sheep", "Ungulate", 0.7f, 8, 6.0f, 1, Gender::female, true)
    {
        hostile = GameRandom::nextFloat() > 0.999f;
    }
    juce::Image getImage() override { return picture ("monster_sheep.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
};

/** Rams are in a temper in the autumn, when they are in rut. */
class Ram final : public Monster
{
public:
    Ram() : Monster ("Ram", "Ungulate", 0.8f, 10, 5.0f, 2, Gender::male), hostile (startsInATemper()) {}
    juce::Image getImage() override { return picture ("monster_ram.png"); }
    void act (GameEngine& engine) override;

    bool hostile;

private:
    static bool startsInATemper();
};

// clang-format off
namespace CreatureRows
{
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
// A llama minds its own business until it is hit.
inline constexpr HunterRow llama { "Llama", "Ungulate", 0.75f, 16, 4.0f, 10, Gender::either, "monster_llama.png",
                                   "bites", 4, Hunts::whenHostile };
} // namespace CreatureRows

using Llama = Hunter<CreatureRows::llama>;
// clang-format on
