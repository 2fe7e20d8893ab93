#pragma once

#include "entities/ItemKind.h"

/** Knives never wear out; each is best at cutting its own sort of creature. */
class SharpKnife final : public ItemKind<SharpKnife>
{
public:
    // Known or not, it looks like any knife.
    SharpKnife() : ItemKind ("Sharp Knife", "Knife", 0.8f, " snapped.", -1, "item_knife.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class ButterKnife final : public ItemKind<ButterKnife>
{
public:
    ButterKnife()
        : ItemKind ("Butter Knife", "Knife", 0.6f, " snapped.", -1,
                    "item_butter_knife.png", "item_knife.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class ButcherKnife final : public ItemKind<ButcherKnife>
{
public:
    ButcherKnife()
        : ItemKind ("Butcher Knife", "Knife", 0.75f, " snapped.", -1,
                    "item_butcher_knife.png", "item_knife.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class KitchenKnife final : public ItemKind<KitchenKnife>
{
public:
    KitchenKnife()
        : ItemKind ("Kitchen Knife", "Knife", 0.75f, " snapped.", -1,
                    "item_kitchen_knife.png", "item_knife.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Held by the blade whichever way it is used: it only ever cuts the wanderer. */
class UpsideDownKnife final : public ItemKind<UpsideDownKnife>
{
public:
    UpsideDownKnife()
        : ItemKind ("UpsideDown Knife", "Knife", 0.9f, " snapped.", -1,
                    "item_upside_down_knife.png", "item_knife.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Part of every starting rucksack: a poor weapon that never breaks. */
class Spade final : public ItemKind<Spade, Identification::always>
{
public:
    Spade() : ItemKind ("Spade", "Spade", 0.85f, " shatters.", -1, "item_spade.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
