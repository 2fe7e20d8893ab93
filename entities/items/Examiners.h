#pragma once

#include "entities/ItemKind.h"

/** Looks closely at an item (and tells what it really is), a creature, or the wanderer. It
    vanishes after one look. */
class MagnifyingGlass final : public ItemKind<MagnifyingGlass, Identification::always>
{
public:
    MagnifyingGlass()
        : ItemKind ("Magnifying Glass", "Magnifying Glass", 0.85f, " mysteriously disappears.", 1,
                    "item_magnifying_glass.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Good for five looks, and looks just like the ordinary one. */
class SuperMagnifyingGlass final : public ItemKind<SuperMagnifyingGlass, Identification::always>
{
public:
    SuperMagnifyingGlass()
        : ItemKind ("Super Magnifying Glass", "Super Magnifying Glass", 0.95f, " mysteriously disappears.", 5,
                    "item_magnifying_glass.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Worn, they sharpen the wanderer's sight, show a creature's health and identify three items. */
class Glasses final : public ItemKind<Glasses, Identification::always>
{
public:
    Glasses() : ItemKind ("Glasses", "Glasses", 0.85f, " mysteriously disappear.", -1, "item_glasses.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;

    bool worn = false;
    int identifyCharges = 3;
};
