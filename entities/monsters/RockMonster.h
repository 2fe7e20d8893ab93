#pragma once

#include "engine/Monster.h"

/** The stone guardians of the vault. They all sleep until one is hit; then all of them are
    awake, on every level, for the rest of the run. */
class RockMonster final : public Monster
{
public:
    RockMonster() : Monster ("Rock Monster", "Rock", 1.0f, 40, 2.0f, 49, Gender::bewildered) {}
    juce::Image getImage() override { return picture ("monster_rock_monster.png"); }
    void act (GameEngine& engine) override;

    static bool asleep;
};
