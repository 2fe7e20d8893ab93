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
// name, traits, rarity, health, action cost, minimum level, gender, picture,
//     strike, damage [, hunts, temper, what it leaves, counter added to at its death]
inline constexpr HunterRow mummySpider { "Mummy Spider", "Arachnid", 0.7f, 25, 3.5f,  7, Gender::female, "monster_big_spider.png",
                                         "bites", 3, Hunts::always, Temper::calm(), Leaving::nothing(), "Escaped the web" };
inline constexpr HunterRow daddySpider { "Daddy Spider", "Arachnid", 0.8f, 15, 10.0f, 3, Gender::male,   "monster_big_spider.png",
                                         "bites", 3, Hunts::always, Temper::calm(), Leaving::nothing(), "Escaped the web" };
} // namespace CreatureRows

using MummySpider = Hunter<CreatureRows::mummySpider>;
using DaddySpider = Hunter<CreatureRows::daddySpider>;
// clang-format on
