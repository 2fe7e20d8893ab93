#pragma once

#include "core/GameRandom.h"
#include "engine/Monster.h"

/** Brought by a dance; it only wants to party. */
class BikiniWhale final : public Monster
{
public:
    // Unlike the other creatures, a high draw makes the whale male.
    BikiniWhale()
        : Monster ("Bikini Whale", "Whale Water Party", 1.0f, 100, 5.0f, 200,
                   GameRandom::nextFloat() > 0.5f ? Gender::male : Gender::female)
    {
    }

    juce::Image getImage() override { return picture ("monster_bikini_whale.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

/** Bites, and now and then squirts ink that blinds. */
class Octopus final : public Monster
{
public:
    Octopus() : Monster ("Octopus", "Water Fish", 0.8f, 30, 2.5f, 16, randomGender()) {}
    juce::Image getImage() override { return picture ("monster_octopus.png"); }
    void act (GameEngine& engine) override;
};

/** Dreamt up after an octopus dies: its ink opens the eyes. */
class PsychedelicOctopus final : public Monster
{
public:
    PsychedelicOctopus() : Monster ("Psychedelic Octopus", "Water Fish", 1.0f, 30, 2.5f, 16, randomGender()) {}
    juce::Image getImage() override { return picture ("monster_psychedelic_octopus.png"); }
    void act (GameEngine& engine) override;
};
