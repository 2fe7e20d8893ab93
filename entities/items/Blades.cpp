/*
 * UpsideDownKnife stabs the player for 12 whatever it is applied to. Spade refuses items, only
 * posts a message when used on the player, and bashes a creature for up to 4 through hitWith.
 */
#include "entities/items/Blades.h"

using namespace ToolKit;

void UpsideDownKnife::applyToItem (Item&, Player& player) { hurtYourself (*this, player, "stab", 12); }
void UpsideDownKnife::applyToMonster (Monster&, Player& player) { hurtYourself (*this, player, "stab", 12); }
void UpsideDownKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "stab", 12); }

void Spade::applyToItem (Item&, Player&) { post ("That's a silly thing to do."); }
void Spade::applyToSelf (Player&) { post ("You dig downwards..."); }

void Spade::applyToMonster (Monster& target, Player& player)
{
    hitWith (*this, target, player, "bash", Combat::Damage::upTo (4));
}
