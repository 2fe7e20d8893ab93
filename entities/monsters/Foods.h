#pragma once

#include "entities/Monster.h"

/** Food that has had enough of being eaten. */
class AngryTrifle final : public Monster
{
public:
    AngryTrifle();
    juce::Image getImage() override { return picture ("monster_angry_trifle.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class Haggis final : public Monster
{
public:
    Haggis();
    juce::Image getImage() override { return picture ("monster_haggis.png"); }
    void act (GameEngine& engine) override;
};

class RavenousTomato final : public Monster
{
public:
    RavenousTomato();
    juce::Image getImage() override { return picture ("monster_ravenous_tomato.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class FuriousButter final : public Monster
{
public:
    FuriousButter();
    juce::Image getImage() override { return picture ("monster_furious_butter.png"); }
    void act (GameEngine& engine) override;
};
