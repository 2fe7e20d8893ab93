#pragma once

#include "entities/Monster.h"

/** The machinery of an old factory: it does nothing, but may leave a girder when broken. */
class IndustrialTank final : public Monster
{
public:
    IndustrialTank();
    juce::Image getImage() override { return picture ("monster_tank.png"); }
    void act (GameEngine&) override {}
    void onDeath (GameEngine& engine) override;
};

class IndustrialPipes final : public Monster
{
public:
    IndustrialPipes();
    juce::Image getImage() override { return picture ("monster_pipes.png"); }
    void act (GameEngine&) override {}
    void onDeath (GameEngine& engine) override;
};

class IndustrialVat final : public Monster
{
public:
    IndustrialVat();
    juce::Image getImage() override { return picture ("monster_vat.png"); }
    void act (GameEngine&) override {}
    void onDeath (GameEngine& engine) override;
};

/** The engine at the planet's core that turns it; feed it coal, do not break it. */
class PlanetaryEngine final : public Monster
{
public:
    PlanetaryEngine();
    juce::Image getImage() override { return picture ("monster_planetary_engine.png"); }
    void act (GameEngine&) override {}
    void onDeath (GameEngine& engine) override;
};
