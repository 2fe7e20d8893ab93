#pragma once

#include "engine/Monster.h"

/** A cloud of midges: they keep together and bite whoever comes near. */
class Midges final : public Monster
{
public:
    Midges() : Monster ("Midge", "Insect Small", 0.7f, 15, 2.25f, 20, randomGender(), true) {}
    juce::Image getImage() override { return picture ("monster_midge.png"); }
    void act (GameEngine& engine) override;
};

/** It zaps the wanderer from anywhere on the level. */
class ZippyZapper final : public Monster
{
public:
    ZippyZapper() : Monster ("Zippy Zapper", "Magical", 0.85f, 35, 2.0f, 20, Gender::content) {}
    juce::Image getImage() override { return picture ("monster_zippy_zapper.png"); }
    void act (GameEngine& engine) override;
};

/** Kind to the wanderer, terrible once hit. */
class Fairy final : public Monster
{
public:
    Fairy() : Monster ("Fairy", "Magical", 0.95f, 35, 3.0f, 10, randomGender()) {}
    juce::Image getImage() override { return picture ("monster_fairy.png"); }
    void act (GameEngine& engine) override;
};
