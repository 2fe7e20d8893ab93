#pragma once

#include "entities/ItemKind.h"

// Things to wear: they change how fast the wanderer (or whoever is given them) moves. Applied to
// another item they only say "Nope...".
//
// Given to a creature, an unworn boot or ring leaves the rucksack and is destroyed inside its own
// call; the action that called it finds it no longer carried and leaves it alone.

class SpeedyBoots final : public ItemKind<SpeedyBoots>
{
public:
    SpeedyBoots();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;

    bool worn = false;
};

class StickyBoots final : public ItemKind<StickyBoots>
{
public:
    StickyBoots();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;

    bool worn = false;
};

/** The gravestone's prize, never found lying about or made by name: a Gravestone creates one
    with `new OnionRing()`. Slows its wearer down a lot and makes it a lot healthier. */
class OnionRing final : public ItemKind<OnionRing, Identification::always>
{
public:
    OnionRing();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;

    bool worn = false;
};
