/*
 * Gives every creature its shared state and default behaviour. The constructor sets health and
 * maxHealth to the same starting value. picture loads the kind's image on first use and keeps it.
 * heal caps the creature's health at its maximum and posts what it gained.
 */
#include "engine/Monster.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "resources/Pictures.h"

Monster::Monster (const juce::String& monsterName, const juce::String& monsterTraits, float monsterRarity,
                  int startHealth, float cost, int lowestLevel, int monsterGender, bool groups)
    : name (monsterName),
      traits (monsterTraits),
      rarity (monsterRarity),
      health (startHealth),
      maxHealth (startHealth),
      actionCost (cost),
      minimumLevel (lowestLevel),
      gender (monsterGender),
      comesInGroups (groups)
{
}

void Monster::onDeath (GameEngine&) {}

juce::Image Monster::picture (const char* fileName)
{
    if (image.isNull())
        image = Pictures::get (fileName);

    return image;
}

// Each call draws one float from the game's random sequence, so calling it shifts every later
// draw.
int Monster::randomGender() { return GameRandom::nextFloat() > 0.5f ? 0 : 1; }

void Monster::heal (int n)
{
    auto gain = n;

    // With health 8 of 10, heal(5) sets health to 10 and reports a gain of 2 rather than 5.
    if (health + n > maxHealth)
    {
        gain = maxHealth - health;
        health = maxHealth;
    }
    else
    {
        health += n;
    }

    // A creature already at full health gains 0 here and gets "Nothing happens."
    if (gain < 1)
        post ("Nothing happens.");
    else
        post ("The " + name + " gained " + juce::String (gain) + "HP.");
}
