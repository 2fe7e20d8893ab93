#pragma once

#include "entities/Monster.h"

/** Sheep keep together unless angered; then they bite. */
class Sheep final : public Monster
{
public:
    Sheep();
    juce::Image getImage() override { return picture ("monster_sheep.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
};

/** Rams are in a temper in the autumn, when they are in rut. */
class Ram final : public Monster
{
public:
    Ram();
    juce::Image getImage() override { return picture ("monster_ram.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
};

/** A llama minds its own business until it is hit. */
class Llama final : public Monster
{
public:
    Llama();
    juce::Image getImage() override { return picture ("monster_llama.png"); }
    void act (GameEngine& engine) override;

    bool hostile = false;
};
