#pragma once

#include "entities/Monster.h"

/** The glowing rings of a level seen for what it really is. */
class VectorBuzz final : public Monster
{
public:
    VectorBuzz();
    juce::Image getImage() override { return picture ("monster_vector_buzz.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile;
};

class VectorBoom final : public Monster
{
public:
    VectorBoom();
    juce::Image getImage() override { return picture ("monster_vector_boom.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
