/*
 * Gives the Girder its three uses. On Bottled Water it is turned into Irn Bru by IrnBru::brew. On
 * a creature or on the wanderer it deals a fixed blow and spends one of its 100 uses.
 */
#include "entities/items/Hammers.h"

#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "engine/Player.h"
#include "engine/Registries.h"
#include "entities/items/Drinks.h"

void IndustrialGirder::applyToItem (Item& other, Player& player)
{
    // The Irn Bru is made by name, as whatever the game calls Irn Bru.
    auto irnBru = other.name == "Bottled Water" ? createByName (getItemConstructors(), "Irn Bru") : nullptr;

    // When the name does not match, or the registry makes nothing called "Irn Bru", the girder
    // only refuses and spends no use.
    if (irnBru != nullptr)
        IrnBru::brew (std::move (irnBru), other, *this, player);
    else
        post ("Nope...");
}

void IndustrialGirder::applyToMonster (Monster& target, Player&)
{
    post ("You hit the " + target.name + " with the " + shownName() + "...");
    // The blow skips Combat::strike, so the player plays no part in the damage.
    target.health -= GameRandom::nextInt (21);
    --usesLeft;
}

void IndustrialGirder::applyToSelf (Player& player)
{
    post ("You hit yourself with the " + shownName() + "...");
    player.hurt (20);
    --usesLeft;
}
