#pragma once

#include "entities/Monster.h"

/** The creatures of the older, more primitive world. */
class NethackLichen final : public Monster
{
public:
    NethackLichen();
    juce::Image getImage() override { return picture ("monster_lichen.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile;
};

class NethackNewt final : public Monster
{
public:
    NethackNewt();
    juce::Image getImage() override { return picture ("monster_newt.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class NethackFloatingEye final : public Monster
{
public:
    NethackFloatingEye();
    juce::Image getImage() override { return picture ("monster_floating_eye.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile;
};
