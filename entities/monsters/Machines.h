#pragma once

#include "entities/monsters/Hunter.h"

struct MachineRow
{
    const char* name;
    const char* picture;
};

/** The machinery of an old factory: it does nothing, but may leave a girder when broken. */
template <const MachineRow& row>
class Machine final : public Monster
{
public:
    Machine() : Monster (row.name, "Metal", 1.0f, 75, 4.0f, 1, 3) {}
    juce::Image getImage() override { return picture (row.picture); }
    void act (GameEngine&) override {}

    void onDeath (GameEngine& engine) override
    {
        MonsterMoves::drop (*this, engine, "Girder", GameRandom::nextInt (3) == 0);
    }
};

// clang-format off
namespace CreatureRows
{
// name, picture
inline constexpr MachineRow industrialTank  { "Tank of some kind", "monster_tank.png" };
inline constexpr MachineRow industrialPipes { "Pipes",             "monster_pipes.png" };
inline constexpr MachineRow industrialVat   { "Vat",               "monster_vat.png" };
} // namespace CreatureRows

using IndustrialTank  = Machine<CreatureRows::industrialTank>;
using IndustrialPipes = Machine<CreatureRows::industrialPipes>;
using IndustrialVat   = Machine<CreatureRows::industrialVat>;
// clang-format on

/** The engine at the planet's core that turns it; feed it coal, do not break it. */
class PlanetaryEngine final : public Monster
{
public:
    PlanetaryEngine() : Monster ("Planetary Engine", "Special", 1.0f, 500, 100.0f, 50, Gender::bewildered) {}
    juce::Image getImage() override { return picture ("monster_planetary_engine.png"); }
    void act (GameEngine&) override {}
    void onDeath (GameEngine& engine) override;
};
