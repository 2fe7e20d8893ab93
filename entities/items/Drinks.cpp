/*
 * Carries out the drinks that are not built from a row table: Irn Bru, Bottled Water, the three
 * magic juices and Poison. Each applyToSelf posts the drinking line first and spends the use last,
 * and the Consumables helpers do the shared healing and wounding. When Bottled Water is applied to
 * a Girder, the work passes to IrnBru::brew, which hands the new bottle to ToolKit::craft.
 */
#include "entities/items/Drinks.h"

#include "core/CounterManager.h"
#include "engine/Monster.h"
#include "engine/Player.h"
#include "entities/items/ToolKit.h"

using namespace Consumables;

//==============================================================================
void IrnBru::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 41, 20); }

void IrnBru::applyToSelf (Player& player)
{
    post (drinking (*this));
    player.heal (20);
    player.getExtraHealthy (2);
    player.addScore (2);

    // The taste gives it away, but only the first time.
    if (! isIdentified())
    {
        post ("The Mystery Liquid was Irn Bru!");
        setIdentified (true);
    }

    spendUse (*this);
}

void IrnBru::brew (std::unique_ptr<Item> irnBru, Item& water, Item& girder, Player& player)
{
    // The new bottle is marked known before crafting, so it never appears as a Mystery Liquid.
    irnBru->setIdentified (true);
    ToolKit::craft (std::move (irnBru), "You made some Irn Bru!", player, water, girder);
}

//==============================================================================
void BottledWater::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 1); }
void BottledWater::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 1); }

void BottledWater::applyToItem (Item& other, Player& player)
{
    // Only an exact name match on "Girder" brews; any other item gets the silly-thing refusal.
    if (other.name == "Girder")
        IrnBru::brew (std::make_unique<IrnBru>(), *this, other, player);
    else
        post (sillyThing);
}

//==============================================================================
void BrainJuice::applyToSelf (Player& player)
{
    post (drinking (*this));
    identifyRucksack (player);
    // Drinking Brain Juice is counted as an examination.
    count ("Examine");
    player.addScore (1);
    spendUse (*this);
}

void StupidJuice::applyToSelf (Player& player)
{
    post (drinking (*this));
    forgetRucksack (player);
    spendUse (*this);
}

void BefuddlementJuice::applyToSelf (Player& player)
{
    post (drinking (*this));
    // The turn length doubles with every bottle, so two bottles take a length of 1.0 to 4.0.
    player.setTurnLength (player.turnLength * 2.0f);
    maybeForgetEach (player);
    spendUse (*this);
}

// Poison deals 0 to 10 damage to any creature, whether or not it is fiery.
void Poison::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, sipping (*this, target), 11); }
void Poison::applyToSelf (Player& player) { hurtPlayer (*this, player, drinking (*this), 10); }
