#pragma once

#include "entities/Item.h"

#include <memory>

class Monster;
class Player;

/** What the weapons, tools and guns have in common: how a blow lands, how the wanderer hurts
    himself with a tool, forgetting, and handing a freshly made item over. */
namespace ToolKit
{
void say (const juce::String& text);

/** What a weapon adds to the strength bonus: a draw in [0, n), or exactly n. */
struct Damage
{
    static Damage upTo (int n) { return { n, false }; }
    static Damage exactly (int n) { return { n, true }; }

    int roll() const;

    int amount;
    bool fixed;
};

/** strength / 12; a wanderer strong enough for more than 1 lands a draw in [0, that] instead. */
int strengthBonus (const Player& player);

/** The strength bonus, then the weapon's own damage, each taken off the monster in turn. */
void strike (Monster& target, const Player& player, Damage own);

/** "You <verb> the <monster> with the <item>..." and a strike. */
void hitWith (const Item& weapon, Monster& target, const Player& player, const juce::String& verb,
              Damage own);

/** "You <verb> yourself with the <item>.  Ow!" and up to `damage` health lost. */
void hurtYourself (const Item& item, Player& player, const juce::String& verb, int damage);

/** The same two for things that wear out: each use spends one of `usesLeft`. */
void hitAndWear (Item& weapon, Monster& target, const Player& player, const juce::String& verb, Damage own);
void hurtYourselfAndWear (Item& item, Player& player, const juce::String& verb, int damage);

/** Every carried kind that is known becomes a mystery again, from the last item to the first. */
void forgetEverything (Player& player);

/** Puts a new item into the rucksack; when there is no room for it, it is thrown away. */
void handOver (std::unique_ptr<Item> made, Player& player);

/** The ingredient is finished: the engine takes it away after the action. */
void useUpIngredient (Item& item);
} // namespace ToolKit
