/*
 * Carries out the foods that are not built from a row table: Cheese Sandwich, Weak Lemon Drink,
 * the two Vector Pills and Carrot. Most of them go through the Consumables helpers, so each posts
 * its message, changes health and spends one use.
 */
#include "entities/items/Food.h"

#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "engine/Player.h"

using namespace Consumables;

void CheeseSandwich::applyToItem (Item&, Player&) { post (sillyThing); }
void CheeseSandwich::applyToSelf (Player& player) { healPlayer (*this, player, "You eat the Cheese Sandwich...", 2); }

void CheeseSandwich::applyToMonster (Monster& target, Player&)
{
    // This message is built here and puts the creature before the food, unlike the feeding()
    // wording.
    healMonster (*this, target, "You feed the " + target.name + " the " + shownName() + "...", 2);
}

void WeakLemonDrink::applyToItem (Item&, Player&) { post (sillyThing); }
void WeakLemonDrink::applyToSelf (Player& player)
{
    healPlayer (*this, player, "You drink the Weak Lemon Drink...", 1);
}

void WeakLemonDrink::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, "You splash the " + target.name + " with the " + shownName() + "...", 1);
}

//==============================================================================
void VectorPillGreen::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), player.maxHealth); }

void VectorPillGreen::applyToMonster (Monster& target, Player&)
{
    // Healing by maxHealth restores the creature fully from any level of health.
    healMonster (*this, target, giving (*this, target), target.maxHealth);
}

void VectorPillRed::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, giving (*this, target), target.maxHealth);
}

void VectorPillRed::applyToSelf (Player& player)
{
    post (eating (*this));
    player.heal (player.maxHealth);
    player.getExtraHealthy (2);

    // Only a draw of 9 passes, so sharper sight comes one time in ten.
    if (GameRandom::nextInt (10) > 8)
        player.seeBetter (1);

    spendUse (*this);
}

//==============================================================================
void Carrot::applyToSelf (Player& player)
{
    // A value above 0.9 sharpens sight and heals nothing; any other value heals by 1 with no
    // message.
    if (GameRandom::nextFloat() > 0.9f)
    {
        post ("You can see a bit better...");
        player.seeBetter (1);
    }
    else
    {
        player.heal (1);
    }

    // One use is spent on both branches.
    spendUse (*this);
}
