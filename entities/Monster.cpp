/*
 * Stores a creature's fixed traits and starting values. Health and maxHealth both begin at
 * startHealth, and the default onDeath does nothing.
 */
#include "entities/Monster.h"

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
