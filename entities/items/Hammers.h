#pragma once

#include "entities/ItemKind.h"

/** The hammers wear out a little with every blow, on a creature or on the wanderer. */
class ClawHammer final : public ItemKind<ClawHammer>
{
public:
    // Known or not, it looks like any hammer.
    ClawHammer() : ItemKind ("Claw Hammer", "Hammer", 0.8f, " broke.", 200, "item_hammer.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Mallet final : public ItemKind<Mallet>
{
public:
    Mallet() : ItemKind ("Mallet", "Hammer", 0.8f, " broke.", 200, "item_mallet.png", "item_hammer.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Sledgehammer final : public ItemKind<Sledgehammer>
{
public:
    Sledgehammer()
        : ItemKind ("Sledgehammer", "Hammer", 0.8f, " broke.", 200,
                    "item_sledgehammer.png", "item_hammer.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Too heavy to put any strength behind, and never found lying about: only the machines of the
    industrial levels leave one. With Bottled Water it makes Irn Bru. */
class IndustrialGirder final : public ItemKind<IndustrialGirder, Identification::always>
{
public:
    IndustrialGirder() : ItemKind ("Girder", "Girder", 1.0f, " is all gone.", 100, "item_girder.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
