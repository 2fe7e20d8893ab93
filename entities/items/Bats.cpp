/*
 * BigBat refuses other items. On a creature (up to 101 damage) or on the player (100), it bashes,
 * wears, then makes the player forget everything.
 */
#include "entities/items/Bats.h"

using namespace ToolKit;

void BigBat::applyToItem (Item&, Player&) { post ("Don't play with blunt objects."); }

void BigBat::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "bash", Combat::Damage::upTo (101));
    forgetEverything (player);
}

void BigBat::applyToSelf (Player& player)
{
    hurtYourselfAndWear (*this, player, "bash", 100);
    forgetEverything (player);
}
