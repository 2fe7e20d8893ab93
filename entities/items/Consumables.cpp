/*
 * Carries out what consumables do to the wanderer, a creature and the rucksack. Each effect helper
 * posts its message, applies its change and then calls spendUse, which lowers the item's uses by
 * one. The text builders make those messages from the item's shown name and the creature's name.
 * The rucksack helpers change which carried items count as identified, and GameRandom draws decide
 * which items change.
 */
#include "entities/items/Consumables.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Monster.h"
#include "engine/Player.h"

namespace Consumables
{
// This only counts down; nothing here checks for zero or removes the item.
void spendUse (Item& item) { --item.usesLeft; }

juce::String drinking (const Item& drink) { return "You drink the " + drink.shownName() + "..."; }

juce::String eating (const Item& food) { return "You eat the " + food.shownName() + "..."; }

juce::String sipping (const Item& drink, const Monster& target)
{
    return "You give the " + target.name + " a sip of the " + drink.shownName() + "...";
}

juce::String giving (const Item& food, const Monster& target)
{
    return "You give the " + food.shownName() + " to the " + target.name + "...";
}

juce::String feeding (const Item& food, const Monster& target)
{
    return "You feed the " + food.shownName() + " to the " + target.name + "...";
}

//==============================================================================
void healPlayer (Item& item, Player& player, const juce::String& message, int health)
{
    post (message);
    player.heal (health);
    spendUse (item);
}

void hurtPlayer (Item& item, Player& player, const juce::String& message, int damage)
{
    post (message);
    player.hurt (damage);
    spendUse (item);
}

void eatQuietly (Item& item, Player& player)
{
    // Unlike the other helpers, this posts nothing and always heals by exactly 1.
    player.heal (1);
    spendUse (item);
}

void tasteRaw (Item& item, const juce::String& complaint)
{
    post (complaint);
    spendUse (item);
}

void drinkAlcohol (Item& drink, Player& player, int units)
{
    post (drinking (drink));
    player.heal (1);
    player.drinkAlcohol (units);
    // This runs before the use is spent, so it sees the rucksack as it was during the swallow.
    maybeForgetLastKnown (player);
    spendUse (drink);
}

//==============================================================================
void healMonster (Item& item, Monster& target, const juce::String& message, int health)
{
    post (message);
    target.heal (health);
    spendUse (item);
}

void woundMonster (Item& item, Monster& target, const juce::String& message, int damageBound)
{
    post (message);
    // nextInt (damageBound) gives 0 to damageBound - 1, so a bound of 11 deals 0 to 10 damage, and
    // 0 is possible.
    target.health -= GameRandom::nextInt (damageBound);
    spendUse (item);
}

void sipOrDouse (Item& drink, Monster& target, int damageBound, int health)
{
    // The trait is matched by its exact name. Both branches post the same sip message, so only the
    // creature's health change shows which one ran.
    if (target.hasTrait ("Fire"))
        woundMonster (drink, target, sipping (drink, target), damageBound);
    else
        healMonster (drink, target, sipping (drink, target), health);
}

void bashWithVegetable (Item& vegetable, Monster& target)
{
    post ("You bash the " + target.name + " with the " + vegetable.name + "...");
    post ("That only seems to make it angry...");
    spendUse (vegetable);
}

//==============================================================================
void identifyRucksack (Player& player)
{
    for (auto* item : player.inventory)
        if (! item->isIdentified())
            item->setIdentified (true);
}

void forgetRucksack (Player& player)
{
    for (auto* item : player.inventory)
        item->setIdentified (false);
}

void maybeIdentifyEach (Player& player)
{
    // The check on isIdentified comes first, so items that are already known use up no random
    // draw. Each unknown item has one chance in two of being identified.
    for (auto* item : player.inventory)
        if (! item->isIdentified() && GameRandom::nextInt (2) > 0)
            item->setIdentified (true);
}

void maybeForgetEach (Player& player)
{
    // Every item gets a draw, even one that is already unknown, so the number of draws always
    // equals the number of items. Each item has one chance in three of being forgotten.
    for (auto* item : player.inventory)
        if (GameRandom::nextInt (3) == 0)
            item->setIdentified (false);
}

void maybeForgetLastKnown (Player& player)
{
    // nextInt (4) gives 0 to 3, and the function returns on 0, 1 or 2, so forgetting happens only
    // on a 3, one time in four.
    if (GameRandom::nextInt (4) <= 2)
        return;

    // This walks backwards from size - 1. With an empty rucksack the first decrement gives -1, so
    // the loop body never runs.
    for (int i = player.inventory.size(); --i >= 0;)
    {
        if (player.inventory[i]->isIdentified())
        {
            player.inventory[i]->setIdentified (false);
            return;
        }
    }
}
} // namespace Consumables
