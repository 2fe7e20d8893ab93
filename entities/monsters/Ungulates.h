#pragma once

#include "entities/monsters/Hunter.h"

/** Sheep keep together unless angered; then they bite. */
class Sheep final : public Monster
{
public:
    Sheep();
    juce::Image getImage() override { return picture ("monster_sheep.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
};

/** Rams are in a temper in the autumn, when they are in rut. */
class Ram final : public Monster
{
public:
    Ram();
    juce::Image getImage() override { return picture ("monster_ram.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
};

// clang-format off
// A llama minds its own business until it is hit.
inline constexpr HunterRow llama { "Llama", "Ungulate", 0.75f, 16, 4.0f, 10, eitherGender, "monster_llama.png",
                                   "The Llama bites!", 4, true, Temper::calm(), Leaving::nothing() };

using Llama = Hunter<llama>;
// clang-format on
