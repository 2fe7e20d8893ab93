#pragma once

#include "entities/items/Consumables.h"

// Prepared food, what some creatures leave behind, and raw vegetables. Each is gone after one
// bite or gift (the Weak Lemon Drink after two).

struct PuddingRow
{
    const char* name;
    const char* unidentifiedName;
    float rarity;
    Identification identification;
    const char* picture;
    const char* unidentifiedPicture;
    const char* refusal; // applied to another item
    const char* eatMessage;
    int health; // healed by eating it, and fed to a creature
};

/** Cakes and their like: a good meal for the wanderer or a creature. */
template <const PuddingRow& row>
class Pudding final : public ItemKind<Pudding<row>, row.identification>
{
public:
    Pudding()
        : ItemKind<Pudding, row.identification> (row.name, row.unidentifiedName, row.rarity, Consumables::allGone, 1,
                                                 row.picture, row.unidentifiedPicture)
    {
    }

    void applyToItem (Item&, Player&) override { post (row.refusal); }

    void applyToMonster (Monster& target, Player&) override
    {
        Consumables::healMonster (*this, target, Consumables::feeding (*this, target), row.health);
    }

    void applyToSelf (Player& player) override { Consumables::healPlayer (*this, player, row.eatMessage, row.health); }
};

/** Left behind by creatures of the themed levels; never found lying about at random. Applied to
    another item they only say "Nope...". */
template <class Kind>
class LeftoverKind : public ItemKind<Kind, Identification::always>
{
public:
    LeftoverKind (const char* kindName, const char* pictureFile)
        : ItemKind<Kind, Identification::always> (kindName, kindName, 1.0f, Consumables::allGone, 1, pictureFile)
    {
    }

    void applyToItem (Item&, Player&) override { post ("Nope..."); }
};

struct LeftoverRow
{
    const char* name;
    const char* picture;
    int health; // healed by eating it, and given to a creature
};

template <const LeftoverRow& row>
class Leftover final : public LeftoverKind<Leftover<row>>
{
public:
    Leftover() : LeftoverKind<Leftover> (row.name, row.picture) {}

    void applyToMonster (Monster& target, Player&) override
    {
        Consumables::healMonster (*this, target, Consumables::giving (*this, target), row.health);
    }

    void applyToSelf (Player& player) override
    {
        Consumables::healPlayer (*this, player, Consumables::eating (*this), row.health);
    }
};

/** Raw vegetables: never a mystery, and no use as a weapon (they only annoy a creature). */
template <class Kind>
class VegetableKind : public ItemKind<Kind, Identification::always>
{
public:
    VegetableKind (const char* kindName, const char* pictureFile)
        : ItemKind<Kind, Identification::always> (kindName, kindName, 0.65f, Consumables::allGone, 1, pictureFile)
    {
    }

    void applyToItem (Item&, Player&) override { post (Consumables::sillyThing); }
    void applyToMonster (Monster& target, Player&) override { Consumables::bashWithVegetable (*this, target); }
};

struct VegetableRow
{
    const char* name;
    const char* picture;
    const char* complaint; // what eating it raw says; none: it heals by 1 without a word
};

template <const VegetableRow& row>
class Vegetable final : public VegetableKind<Vegetable<row>>
{
public:
    Vegetable() : VegetableKind<Vegetable> (row.name, row.picture) {}

    void applyToSelf (Player& player) override
    {
        if (row.complaint != nullptr)
            Consumables::tasteRaw (*this, row.complaint);
        else
            Consumables::eatQuietly (*this, player);
    }
};

// clang-format off
namespace ItemRows
{
// puddings: name, unidentified name, rarity, identification, picture, unidentified picture,
//     refusal, what eating it says, health
// leftovers: name, picture, health; vegetables: name, picture, what eating it raw says
inline constexpr PuddingRow   cake       { "Cake",     "Cake",   0.75f, Identification::knownFromStart, "item_cake.png",     nullptr,
                                           "Cakes are for eating!",   "You eat the cake...",     10 };
inline constexpr PuddingRow   trifle     { "Trifle",   "Trifle", 0.75f, Identification::knownFromStart, "item_trifle.png",   nullptr,
                                           "Trifles are for eating!", "You eat the trifle...",   5 };
// Until it is known it passes for a plain log, and looks like the one the bats are made of.
inline constexpr PuddingRow   yuleLog    { "Yule Log", "Log",    0.85f, Identification::learned,        "item_yule_log.png", "item_log.png",
                                           "Cakes are for eating!",   "You eat the yule log...", 10 };

inline constexpr LeftoverRow  foodRation { "Food Ration", "item_food_ration.png", 10 };
inline constexpr LeftoverRow  ectoplasm  { "Ectoplasm",   "item_ectoplasm.png",   1 };

inline constexpr VegetableRow potato     { "Potato",  "item_potato.png",  "Yuck!  Potatoes do not taste good raw." };
inline constexpr VegetableRow onion      { "Onion",   "item_onion.png",   "Yuck!  Onions do not taste good raw." };
inline constexpr VegetableRow tomato     { "Tomato",  "item_tomato.png",  nullptr };
inline constexpr VegetableRow lettuce    { "Lettuce", "item_lettuce.png", nullptr };
inline constexpr VegetableRow cabbage    { "Cabbage", "item_cabbage.png", nullptr };
} // namespace ItemRows

using Cake              = Pudding<ItemRows::cake>;
using Trifle            = Pudding<ItemRows::trifle>;
using YuleLog           = Pudding<ItemRows::yuleLog>;
using NethackFoodRation = Leftover<ItemRows::foodRation>;
using CastleEctoplasm   = Leftover<ItemRows::ectoplasm>;
using Potato            = Vegetable<ItemRows::potato>;
using Onion             = Vegetable<ItemRows::onion>;
using Tomato            = Vegetable<ItemRows::tomato>;
using Lettuce           = Vegetable<ItemRows::lettuce>;
using Cabbage           = Vegetable<ItemRows::cabbage>;
// clang-format on

//==============================================================================
class CheeseSandwich final : public ItemKind<CheeseSandwich, Identification::always>
{
public:
    CheeseSandwich()
        : ItemKind ("Cheese Sandwich", "Cheese Sandwich", 0.65f, Consumables::allGone, 1, "item_cheese_sandwich.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class WeakLemonDrink final : public ItemKind<WeakLemonDrink, Identification::always>
{
public:
    WeakLemonDrink()
        : ItemKind ("Weak Lemon Drink", "Weak Lemon Drink", 0.7f, Consumables::allGone, 2, "item_weak_lemon_drink.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** A full heal for whoever swallows it. */
class VectorPillGreen final : public LeftoverKind<VectorPillGreen>
{
public:
    VectorPillGreen() : LeftoverKind ("Green Vector Pill", "item_green_vector_pill.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** A full heal, more health for good, and maybe sharper sight. */
class VectorPillRed final : public LeftoverKind<VectorPillRed>
{
public:
    VectorPillRed() : LeftoverKind ("Red Vector Pill", "item_red_vector_pill.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Now and then a carrot sharpens the eyes instead of feeding. */
class Carrot final : public VegetableKind<Carrot>
{
public:
    Carrot() : VegetableKind ("Carrot", "item_carrot.png") {}
    void applyToSelf (Player& player) override;
};
