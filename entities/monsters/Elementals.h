#pragma once

#include "entities/Monster.h"

/** A fire that burns where it stands; touching it burns. */
class Fire final : public Monster
{
public:
    Fire();
    juce::Image getImage() override { return picture ("monster_fire.png"); }
    void act (GameEngine& engine) override;
};

/** A pool of water; touching it wets. */
class Water final : public Monster
{
public:
    Water();
    juce::Image getImage() override { return picture ("monster_water.png"); }
    void act (GameEngine& engine) override;
};

/** The ghost of a haunted castle, trailing ectoplasm. */
class CastleGhost final : public Monster
{
public:
    CastleGhost();
    juce::Image getImage() override { return picture ("monster_ghost.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
