#pragma once

#include "engine/Monster.h"

/** It goes off when the wanderer comes within two cells. */
class Bomb final : public Monster
{
public:
    Bomb() : Monster ("Bomb", "Fire", 0.8f, 5, 2.0f, 15, Gender::bewildered) {}
    juce::Image getImage() override { return picture ("monster_bomb.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
