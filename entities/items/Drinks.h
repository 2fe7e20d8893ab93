#pragma once

#include "entities/items/Consumables.h"

// Alcohol, soft drinks and juices, and the magic drinks. Every one is a "Mystery Liquid" until
// its kind is known, and all of them share one bottle while they are; applied to another item
// they only say "That's a silly thing to do." (Bottled Water aside). Every swallow or sip spends
// one use.

/** What every drink shares: the bottle, the mystery, the refusal. */
template <class Kind>
class DrinkKind : public ItemKind<Kind>
{
public:
    DrinkKind (const char* kindName, float kindRarity, const char* pictureFile, int kindUses = 1)
        : ItemKind<Kind> (kindName, Consumables::mysteryLiquid, kindRarity, Consumables::allGone, kindUses, pictureFile,
                          Consumables::mysteryLiquidPicture)
    {
    }

    void applyToItem (Item&, Player&) override { post (Consumables::sillyThing); }
};

//==============================================================================
struct AlcoholRow
{
    const char* name;
    float rarity;
    int uses;
    const char* picture;
    int units; // of drunkenness per swallow
};

/** A little healing, some drunkenness and maybe something forgotten; a sip heals a creature by 1. */
template <const AlcoholRow& row>
class Alcohol final : public DrinkKind<Alcohol<row>>
{
public:
    Alcohol() : DrinkKind<Alcohol> (row.name, row.rarity, row.picture, row.uses) {}

    void applyToMonster (Monster& target, Player&) override
    {
        Consumables::healMonster (*this, target, Consumables::sipping (*this, target), 1);
    }

    void applyToSelf (Player& player) override { Consumables::drinkAlcohol (*this, player, row.units); }
};

struct SoftDrinkRow
{
    const char* name;
    const char* picture;
    int health; // healed by a swallow, and by a sip given to a creature that is not on fire
};

/** Heals; puts out a fiery creature instead, for up to 20 damage. */
template <const SoftDrinkRow& row>
class SoftDrink final : public DrinkKind<SoftDrink<row>>
{
public:
    SoftDrink() : DrinkKind<SoftDrink> (row.name, 0.7f, row.picture) {}

    void applyToMonster (Monster& target, Player&) override { Consumables::sipOrDouse (*this, target, 21, row.health); }

    void applyToSelf (Player& player) override
    {
        Consumables::healPlayer (*this, player, Consumables::drinking (*this), row.health);
    }
};

// clang-format off
namespace ItemRows
{
// alcohol: name, rarity, uses, picture, units of drunkenness
// soft drinks: name, picture, health
inline constexpr AlcoholRow   whisky      { "Whisky",       0.725f, 1, "item_whisky.png",       2 };
inline constexpr AlcoholRow   ale         { "Ale",          0.725f, 1, "item_ale.png",          2 };
inline constexpr AlcoholRow   lager       { "Lager",        0.725f, 1, "item_lager.png",        1 };
inline constexpr AlcoholRow   vodka       { "Vodka",        0.725f, 5, "item_vodka.png",        2 };
inline constexpr AlcoholRow   redWine     { "Red Wine",     0.7f,   1, "item_red_wine.png",     2 };
inline constexpr AlcoholRow   whiteWine   { "White Wine",   0.7f,   1, "item_white_wine.png",   1 };
inline constexpr AlcoholRow   roseWine    { "Rose Wine",    0.85f,  1, "item_rose_wine.png",    1 };
inline constexpr AlcoholRow   champagne   { "Champagne",    0.8f,   1, "item_champagne.png",    2 };

inline constexpr SoftDrinkRow lemonade    { "Lemonade",     "item_lemonade.png",     2 };
inline constexpr SoftDrinkRow melonade    { "Melonade",     "item_melonade.png",     2 };
inline constexpr SoftDrinkRow orangeJuice { "Orange Juice", "item_orange_juice.png", 1 };
inline constexpr SoftDrinkRow appleJuice  { "Apple Juice",  "item_apple_juice.png",  2 };
} // namespace ItemRows

using Whisky      = Alcohol<ItemRows::whisky>;
using Ale         = Alcohol<ItemRows::ale>;
using Lager       = Alcohol<ItemRows::lager>;
using Vodka       = Alcohol<ItemRows::vodka>;
using RedWine     = Alcohol<ItemRows::redWine>;
using WhiteWine   = Alcohol<ItemRows::whiteWine>;
using RoseWine    = Alcohol<ItemRows::roseWine>;
using Champagne   = Alcohol<ItemRows::champagne>;

using Lemonade    = SoftDrink<ItemRows::lemonade>;
using Melonade    = SoftDrink<ItemRows::melonade>;
using OrangeJuice = SoftDrink<ItemRows::orangeJuice>;
using AppleJuice  = SoftDrink<ItemRows::appleJuice>;
// clang-format on

//==============================================================================
/** Heals a lot, and tells its name at the first taste; douses fiery creatures hard. Also made
    from Bottled Water and a Girder. */
class IrnBru final : public DrinkKind<IrnBru>
{
public:
    IrnBru() : DrinkKind ("Irn Bru", 0.7f, "item_irn_bru.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;

    /** Water and a girder become Irn Bru, and the whole kind is known from then on. A full
        rucksack refuses the new bottle, which is then poured away; the water and the girder are
        spent either way, and the engine reports them gone. */
    static void brew (std::unique_ptr<Item> irnBru, Item& water, Item& girder, Player& player);
};

/** A soft drink (it heals by 1) that makes Irn Bru with a Girder. */
class BottledWater final : public DrinkKind<BottledWater>
{
public:
    BottledWater() : DrinkKind ("Bottled Water", 0.25f, "item_bottled_water.png") {}
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** The magic drinks: each does something to what the wanderer knows; a sip heals a creature by 2. */
template <class Kind>
class MagicDrinkKind : public DrinkKind<Kind>
{
public:
    using DrinkKind<Kind>::DrinkKind;

    void applyToMonster (Monster& target, Player&) override
    {
        Consumables::healMonster (*this, target, Consumables::sipping (*this, target), 2);
    }
};

class BrainJuice final : public MagicDrinkKind<BrainJuice>
{
public:
    BrainJuice() : MagicDrinkKind ("Brain Juice", 0.95f, "item_brain_juice.png") {}
    void applyToSelf (Player& player) override;
};

class StupidJuice final : public MagicDrinkKind<StupidJuice>
{
public:
    StupidJuice() : MagicDrinkKind ("Stupid Juice", 0.9f, "item_stupid_juice.png") {}
    void applyToSelf (Player& player) override;
};

class BefuddlementJuice final : public MagicDrinkKind<BefuddlementJuice>
{
public:
    BefuddlementJuice() : MagicDrinkKind ("Befuddlement Juice", 0.875f, "item_befuddlement_juice.png") {}
    void applyToSelf (Player& player) override;
};

class Poison final : public DrinkKind<Poison>
{
public:
    Poison() : DrinkKind ("Poison", 0.9f, "item_poison.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
