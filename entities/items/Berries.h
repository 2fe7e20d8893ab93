#pragma once

#include "entities/items/Consumables.h"

// Berries: each a "Mystery Berry" until its kind is known, all sharing one look while they are.
// Squashed against another item they only make a mess; eaten or given away, each spends its one
// use.

/** What every berry shares: the mystery, its look, and the mess. */
template <class Kind>
class BerryKind : public ItemKind<Kind>
{
public:
    BerryKind (const char* kindName, float kindRarity, const char* pictureFile)
        : ItemKind<Kind> (kindName, Consumables::mysteryBerry, kindRarity, Consumables::allGone, 1, pictureFile,
                          Consumables::mysteryBerryPicture)
    {
    }

    void applyToItem (Item&, Player&) override { post ("You make a squishy mess..."); }
};

struct BerryRow
{
    const char* name;
    const char* picture;
    int health; // healed by eating it, and given to a creature
};

/** An ordinary berry: good for a little health, whoever eats it. */
template <const BerryRow& row>
class Berry final : public BerryKind<Berry<row>>
{
public:
    Berry() : BerryKind<Berry> (row.name, 0.8f, row.picture) {}

    void applyToMonster (Monster& target, Player&) override
    {
        Consumables::healMonster (*this, target, Consumables::giving (*this, target), row.health);
    }

    void applyToSelf (Player& player) override
    {
        Consumables::healPlayer (*this, player, Consumables::eating (*this), row.health);
    }
};

// clang-format off
namespace ItemRows
{
// name, picture, health
inline constexpr BerryRow blackberry   { "Blackberry",   "item_blackberry.png",   1 };
inline constexpr BerryRow blueberry    { "Blueberry",    "item_blueberry.png",    1 };
inline constexpr BerryRow raspberry    { "Raspberry",    "item_raspberry.png",    1 };
inline constexpr BerryRow strawberry   { "Strawberry",   "item_strawberry.png",   1 };
inline constexpr BerryRow elderberry   { "Elderberry",   "item_elderberry.png",   1 };
inline constexpr BerryRow gooseberry   { "Gooseberry",   "item_gooseberry.png",   1 };
inline constexpr BerryRow blackcurrant { "Blackcurrant", "item_blackcurrant.png", 1 };
inline constexpr BerryRow grape        { "Grape",        "item_grape.png",        1 };
inline constexpr BerryRow redcurrant   { "Redcurrant",   "item_redcurrant.png",   1 };
inline constexpr BerryRow bramble      { "Bramble",      "item_bramble.png",      2 };
} // namespace ItemRows

using Blackberry   = Berry<ItemRows::blackberry>;
using Blueberry    = Berry<ItemRows::blueberry>;
using Raspberry    = Berry<ItemRows::raspberry>;
using Strawberry   = Berry<ItemRows::strawberry>;
using Elderberry   = Berry<ItemRows::elderberry>;
using Gooseberry   = Berry<ItemRows::gooseberry>;
using Blackcurrant = Berry<ItemRows::blackcurrant>;
using Grape        = Berry<ItemRows::grape>;
using Redcurrant   = Berry<ItemRows::redcurrant>;
using Bramble      = Berry<ItemRows::bramble>;
// clang-format on

//==============================================================================
/** Hurts whoever eats it. */
class Evilberry final : public BerryKind<Evilberry>
{
public:
    Evilberry() : BerryKind ("Evilberry", 0.6f, "item_evilberry.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Hurts a creature, but does the wanderer a lot of good and may tell what things are. */
class Magicberry final : public BerryKind<Magicberry>
{
public:
    Magicberry() : BerryKind ("Magicberry", 0.6f, "item_magicberry.png") {}
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
