/*
 * Gives the Pointy Stick and the Pencil their uses. Both poke a creature through hitAndWear and
 * the wanderer through hurtYourselfAndWear, and each poke spends a use. The stick can also be
 * crafted with known Graphite into a Pencil.
 */
#include "entities/items/Sticks.h"

using namespace ToolKit;

void PointyStick::applyToItem (Item& other, Player& player)
{
    // Only a wanderer who knows the Black Rock for Graphite thinks of making a pencil.
    if (other.shownName() != "Graphite")
    {
        post ("Don't play with sharp objects.");
        return;
    }

    // craft sets the stick and the Graphite to zero uses even when the rucksack has no room and
    // the Pencil is thrown away.
    craft (std::make_unique<Pencil>(), "You made a Pencil!", player, *this, other);
}

void PointyStick::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "poke", Combat::Damage::upTo (6));
}

void PointyStick::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "poke", 1); }

//==============================================================================
void Pencil::applyToItem (Item& other, Player&) { post ("You write your name on the " + other.shownName()); }

void Pencil::applyToMonster (Monster& target, Player& player)
{
    // The Pencil's own part is upTo (3), half the stick's upTo (6).
    hitAndWear (*this, target, player, "poke", Combat::Damage::upTo (3));
}

void Pencil::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "poke", 1); }
