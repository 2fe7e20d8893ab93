#pragma once

#include <juce_graphics/juce_graphics.h>

class GameEngine;

/** A creature's gender, as a magnifying glass tells it ("female.", "male.", "content.",
    "occasionally bewildered.") and a level file stores it. */
namespace Gender
{
constexpr int female = 0, male = 1, content = 2, bewildered = 3;

/** In a kind's row, not a creature: female or male at even odds, drawn at its birth. */
constexpr int either = -1;
} // namespace Gender

/** A creature on a level. The engine gives it time every turn and calls act() once per action
    it can afford; when its health has fallen to 0 it calls onDeath() once and destroys it. */
class Monster
{
public:
    Monster (const juce::String& name, const juce::String& traits, float rarity, int health, float actionCost,
             int minimumLevel, int gender, bool comesInGroups = false);
    virtual ~Monster() = default;

    virtual juce::Image getImage() = 0;
    virtual void act (GameEngine& engine) = 0;
    virtual void onDeath (GameEngine& engine);

    /** Heals by n, but not above its maximum, and says so: "The Dog gained 3HP." or
        "Nothing happens." when nothing was gained. */
    void heal (int n);

    /** Keywords are tested by case-sensitive substring: "Fire Incorporeal" has "Fire". */
    bool hasTrait (const char* keyword) const { return traits.contains (keyword); }

    juce::String name;
    juce::String traits;
    float rarity;
    int health;
    int maxHealth;
    float actionCost;
    int minimumLevel;
    int x = 1, y = 1;
    int gender;
    bool comesInGroups;
    bool attackedByPlayer = false;
    float energy = 0.0f;

protected:
    /** Female or male at even odds: a draw above 0.5 gives 0. */
    static int randomGender();

    /** The kind's picture, loaded from the built-in file on first use and kept. */
    juce::Image picture (const char* fileName);

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE (Monster)
};
