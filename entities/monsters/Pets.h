#pragma once

#include "entities/Monster.h"

/** A household pet: friendly ones follow the wanderer about and never bite; hostile ones hunt;
    a blow turns any of them hostile for good. */
class Dog final : public Monster
{
public:
    Dog();
    juce::Image getImage() override { return picture ("monster_dog.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
    bool friendly;
};

class Cat final : public Monster
{
public:
    Cat();
    juce::Image getImage() override { return picture ("monster_cat.png"); }
    void act (GameEngine& engine) override;

    bool hostile;
    bool friendly;
};
