#pragma once

#include "entities/Monster.h"

/** Brought by a dance; it only wants to party. */
class BikiniWhale final : public Monster
{
public:
    BikiniWhale();
    juce::Image getImage() override { return picture ("monster_bikini_whale.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

/** Bites, and now and then squirts ink that blinds. */
class Octopus final : public Monster
{
public:
    Octopus();
    juce::Image getImage() override { return picture ("monster_octopus.png"); }
    void act (GameEngine& engine) override;
};

/** Dreamt up after an octopus dies: its ink opens the eyes. */
class PsychedelicOctopus final : public Monster
{
public:
    PsychedelicOctopus();
    juce::Image getImage() override { return picture ("monster_psychedelic_octopus.png"); }
    void act (GameEngine& engine) override;
};
