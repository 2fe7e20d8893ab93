#include "entities/items/Sticks.h"

#include "entities/items/ToolKit.h"

using namespace ToolKit;

namespace
{
const char* const sharpWarning = "Don't play with sharp objects.";
}

//==============================================================================
void PointyStick::applyToItem (Item& other, Player& player)
{
    // Only a wanderer who knows the Black Rock for Graphite thinks of making a pencil.
    if (other.shownName() != "Graphite")
    {
        say (sharpWarning);
        return;
    }

    say ("You made a Pencil!");
    handOver (std::make_unique<Pencil>(), player);
    useUpIngredient (*this);
    useUpIngredient (other);
}

void PointyStick::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "poke", Damage::upTo (6));
}

void PointyStick::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "poke", 1); }

//==============================================================================
void Pencil::applyToItem (Item& other, Player&) { say ("You write your name on the " + other.shownName()); }

void Pencil::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "poke", Damage::upTo (3));
}

void Pencil::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "poke", 1); }

//==============================================================================
void WoodenDagger::applyToItem (Item&, Player&) { say (sharpWarning); }

void WoodenDagger::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "stab", Damage::upTo (7));
}

void WoodenDagger::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "stab", 6); }

//==============================================================================
void WoodenSword::applyToItem (Item&, Player&) { say (sharpWarning); }

void WoodenSword::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "stab", Damage::upTo (9));
}

void WoodenSword::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "stab", 8); }
