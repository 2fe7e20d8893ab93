#pragma once

#include "entities/Monster.h"

/** A baby spider cries for its mummy when it is in trouble. */
class BabySpider final : public Monster
{
public:
    BabySpider();
    juce::Image getImage() override { return picture ("monster_baby_spider.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    bool hostile = false;
    bool calledMummy = false;

private:
    void callForMummy (GameEngine& engine);
};

class MummySpider final : public Monster
{
public:
    MummySpider();
    juce::Image getImage() override { return picture ("monster_big_spider.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class DaddySpider final : public Monster
{
public:
    DaddySpider();
    juce::Image getImage() override { return picture ("monster_big_spider.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
