#pragma once

#include "entities/monsters/Hunter.h"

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

// clang-format off
namespace CreatureRows
{
inline constexpr HunterRow mummySpider { "Mummy Spider", "Arachnid", 0.7f, 25, 3.5f,  7, 0, "monster_big_spider.png",
                                         "The Mummy Spider bites!", 3, false, Temper::calm(), Leaving::nothing(), "Escaped the web" };
inline constexpr HunterRow daddySpider { "Daddy Spider", "Arachnid", 0.8f, 15, 10.0f, 3, 1, "monster_big_spider.png",
                                         "The Daddy Spider bites!", 3, false, Temper::calm(), Leaving::nothing(), "Escaped the web" };
} // namespace CreatureRows

using MummySpider = Hunter<CreatureRows::mummySpider>;
using DaddySpider = Hunter<CreatureRows::daddySpider>;
// clang-format on
