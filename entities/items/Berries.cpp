/*
 * Evilberry and Magicberry both wound a creature for 13. Eaten, Evilberry hurts for 12, while
 * Magicberry heals 10, adds 2 score and 2 extra health, and may identify things.
 */
#include "entities/items/Berries.h"

#include "engine/Player.h"

using namespace Consumables;

void Evilberry::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, giving (*this, target), 13); }
void Evilberry::applyToSelf (Player& player) { hurtPlayer (*this, player, eating (*this), 12); }

void Magicberry::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, giving (*this, target), 13); }

void Magicberry::applyToSelf (Player& player)
{
    post (eating (*this));
    player.heal (10);
    player.addScore (2);
    player.getExtraHealthy (2);
    maybeIdentifyEach (player);
    // The use is spent last, after every effect on the player.
    spendUse (*this);
}
