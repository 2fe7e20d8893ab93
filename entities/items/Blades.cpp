#include "entities/items/Blades.h"

#include "entities/Monster.h"
#include "entities/items/ToolKit.h"

using namespace ToolKit;

namespace
{
const char* const sharpWarning = "Don't play with sharp objects.";

/** A kitchen blade cuts deeper into plants and food. */
Damage kitchenCut (const Monster& target, int onFood, int otherwise)
{
    return Damage::upTo (target.hasTrait ("Shrubbery") || target.hasTrait ("Food") ? onFood : otherwise);
}
} // namespace

//==============================================================================
void SharpKnife::applyToItem (Item&, Player&) { say (sharpWarning); }
void SharpKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "stab", 12); }

void SharpKnife::applyToMonster (Monster& target, Player& player)
{
    hitWith (*this, target, player, "stab", kitchenCut (target, 16, 13));
}

//==============================================================================
void ButterKnife::applyToItem (Item&, Player&) { say ("Don't play with blunt objects."); }
void ButterKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "stab", 1); }

void ButterKnife::applyToMonster (Monster& target, Player& player)
{
    hitWith (*this, target, player, "stab", Damage::exactly (1));
}

//==============================================================================
void ButcherKnife::applyToItem (Item&, Player&) { say (sharpWarning); }
void ButcherKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "slice", 10); }

void ButcherKnife::applyToMonster (Monster& target, Player& player)
{
    auto meat = target.hasTrait ("Canine") || target.hasTrait ("Feline") || target.hasTrait ("Ungulate");
    hitWith (*this, target, player, "slice", Damage::upTo (meat ? 16 : 11));
}

//==============================================================================
void KitchenKnife::applyToItem (Item&, Player&) { say (sharpWarning); }
void KitchenKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "stab", 9); }

void KitchenKnife::applyToMonster (Monster& target, Player& player)
{
    hitWith (*this, target, player, "stab", kitchenCut (target, 13, 10));
}

//==============================================================================
void UpsideDownKnife::applyToItem (Item&, Player& player) { hurtYourself (*this, player, "stab", 12); }
void UpsideDownKnife::applyToMonster (Monster&, Player& player) { hurtYourself (*this, player, "stab", 12); }
void UpsideDownKnife::applyToSelf (Player& player) { hurtYourself (*this, player, "stab", 12); }

//==============================================================================
void Spade::applyToItem (Item&, Player&) { say ("That's a silly thing to do."); }
void Spade::applyToSelf (Player&) { say ("You dig downwards..."); }

void Spade::applyToMonster (Monster& target, Player& player)
{
    hitWith (*this, target, player, "bash", Damage::upTo (4));
}
