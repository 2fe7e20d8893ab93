#pragma once

#include "engine/ItemKind.h"

/** Good for two reads or two swats. Wet and rocky creatures mind it most; it calms a dog, and it
    burns up on anything fiery. */
class Newspaper final : public ItemKind<Newspaper>
{
public:
    Newspaper()
        : ItemKind ("Newspaper", "Mystery Document", 0.65f, " disintegrated.", 2, "item_newspaper.png",
                    "item_mystery_document.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Part of every starting rucksack; heals whoever it is stuck on. */
class Plaster final : public ItemKind<Plaster, Identification::always>
{
public:
    Plaster() : ItemKind ("Plaster", "Plaster", 0.65f, " is used up.", 1, "item_plaster.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
