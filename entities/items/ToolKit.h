#pragma once

#include "core/MessageLog.h"
#include "engine/Combat.h"
#include "engine/Item.h"

#include <memory>

class Monster;
class Player;

/** What the weapons, tools and guns have in common: the weapon's blow (the strike itself is
    Combat's), how the wanderer hurts himself with a tool, forgetting, and handing a freshly made
    item over. */
namespace ToolKit
{
/** "You <verb> the <monster> with the <item>..." and a strike. */
void hitWith (const Item& weapon, Monster& target, const Player& player, const juce::String& verb, Combat::Damage own);

/** "You <verb> yourself with the <item>.  Ow!" and up to `damage` health lost. */
void hurtYourself (const Item& item, Player& player, const juce::String& verb, int damage);

/** The same two for things that wear out: each use spends one of `usesLeft`. */
void hitAndWear (Item& weapon, Monster& target, const Player& player, const juce::String& verb, Combat::Damage own);
void hurtYourselfAndWear (Item& item, Player& player, const juce::String& verb, int damage);

/** Whether the creature has any of the blank-separated traits (none given: false). */
bool hasAnyTrait (const Monster& target, const char* traits);

/** Every carried kind that is known becomes a mystery again, from the last item to the first. */
void forgetEverything (Player& player);

/** Puts a new item into the rucksack; when there is no room for it, it is thrown away. */
void handOver (std::unique_ptr<Item> made, Player& player);

/** The ingredient is finished: the engine takes it away after the action. */
void useUpIngredient (Item& item);

/** Making something from two things: the announcement, the new thing handed over (or thrown
    away when there is no room for it), and both ingredients used up, `first` first. */
void craft (std::unique_ptr<Item> made, const juce::String& announcement, Player& player, Item& first, Item& second);
} // namespace ToolKit
