#pragma once

#include "entities/Monster.h"

/** A cloud of midges: they keep together and bite whoever comes near. */
class Midges final : public Monster
{
public:
    Midges();
    juce::Image getImage() override { return picture ("monster_midge.png"); }
    void act (GameEngine& engine) override;
};

/** It zaps the wanderer from anywhere on the level. */
class ZippyZapper final : public Monster
{
public:
    ZippyZapper();
    juce::Image getImage() override { return picture ("monster_zippy_zapper.png"); }
    void act (GameEngine& engine) override;
};

/** Kind to the wanderer, terrible once hit. */
class Fairy final : public Monster
{
public:
    Fairy();
    juce::Image getImage() override { return picture ("monster_fairy.png"); }
    void act (GameEngine& engine) override;
};
