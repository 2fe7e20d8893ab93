#pragma once

#include "entities/Monster.h"

/** Plants that bite back. */
class HungryPlant final : public Monster
{
public:
    HungryPlant();
    juce::Image getImage() override { return picture ("monster_hungry_plant.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

/** Its sting may poison the wanderer's sight. */
class Triffid final : public Monster
{
public:
    Triffid();
    juce::Image getImage() override { return picture ("monster_triffid.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class AudreyII final : public Monster
{
public:
    AudreyII();
    juce::Image getImage() override { return picture ("monster_audrey_ii.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
