/*
 * Implements the shared item helpers. It covers the blow and self-harm messages with their damage,
 * the wearing variants that also spend one use, a trait test over a blank-separated list,
 * forgetting known kinds, and crafting. Crafting announces the new item, hands it to the rucksack
 * and empties both ingredients in order.
 */
#include "entities/items/ToolKit.h"

#include "core/MessageLog.h"
#include "engine/Monster.h"
#include "engine/Player.h"

namespace ToolKit
{
void hitWith (const Item& weapon, Monster& target, const Player& player, const juce::String& verb, Combat::Damage own)
{
    post ("You " + verb + " the " + target.name + " with the " + weapon.shownName() + "...");
    Combat::strike (target, player, own);
}

void hurtYourself (const Item& item, Player& player, const juce::String& verb, int damage)
{
    post ("You " + verb + " yourself with the " + item.shownName() + ".  Ow!");
    player.hurt (damage);
}

void hitAndWear (Item& weapon, Monster& target, const Player& player, const juce::String& verb, Combat::Damage own)
{
    hitWith (weapon, target, player, verb, own);
    --weapon.usesLeft;
}

void hurtYourselfAndWear (Item& item, Player& player, const juce::String& verb, int damage)
{
    hurtYourself (item, player, verb, damage);
    --item.usesLeft;
}

bool hasAnyTrait (const Monster& target, const char* traits)
{
    if (traits == nullptr)
        return false;

    // For example, "Fire Water" is split on blanks and tests Fire, then Water, returning at the
    // first match.
    for (auto& trait : juce::StringArray::fromTokens (traits, false))
        if (target.hasTrait (trait.toRawUTF8()))
            return true;

    return false;
}

void forgetEverything (Player& player)
{
    // Counting down with --i visits the last item first and stops after index 0; an empty
    // inventory makes no pass.
    for (int i = player.inventory.size(); --i >= 0;)
        if (player.inventory[i]->isIdentified())
            player.inventory[i]->setIdentified (false);
}

void handOver (std::unique_ptr<Item> made, Player& player)
{
    // offered holds only the raw pointer, while `made` still owns the item until the check below.
    juce::Array<Item*> offered { made.get() };
    player.pickUpItems (offered);

    // Whatever the rucksack took is owned by it now; a refused item stays ours and goes.
    if (offered.isEmpty())
        made.release();
}

void useUpIngredient (Item& item)
{
    // Only positive counts are zeroed, so an item already at 0, or a never-ending rock at -1,
    // keeps its count.
    if (item.usesLeft > 0)
        item.usesLeft = 0;
}

void craft (std::unique_ptr<Item> made, const juce::String& announcement, Player& player, Item& first, Item& second)
{
    post (announcement);
    handOver (std::move (made), player);
    // Both ingredients are spent even when handOver threw the new item away.
    useUpIngredient (first);
    useUpIngredient (second);
}
} // namespace ToolKit
