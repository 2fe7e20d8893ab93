#pragma once

#include "entities/Monster.h"

/** A baby spider cries for its mummy when it is in trouble. */
class BabySpider final : public Monster
{
public:
    BabySpider() : Monster ("Baby Spider", "Arachnid Small", 0.7f, 5, 3.0f, 1, randomGender()) {}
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
    MummySpider() : Monster ("Mummy Spider", "Arachnid", 0.7f, 25, 3.5f, 7, 0) {}
    juce::Image getImage() override { return picture ("monster_big_spider.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};

class DaddySpider final : public Monster
{
public:
    DaddySpider() : Monster ("Daddy Spider", "Arachnid", 0.8f, 15, 10.0f, 3, 1) {}
    juce::Image getImage() override { return picture ("monster_big_spider.png"); }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;
};
