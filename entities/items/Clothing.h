#pragma once

#include "core/MessageLog.h"
#include "engine/ItemKind.h"

// Things to wear: they change how fast the wanderer (or whoever is given them) moves. Applied to
// another item they only say "Nope...".
//
// Given to a creature, an unworn boot or ring leaves the rucksack and is destroyed inside its own
// call; the action that called it finds it no longer carried and leaves it alone.

namespace Wearing
{
/** Puts the thing on or takes it off, the wanderer's turn length multiplied by the factor of
    the change. */
void putOnOrTakeOff (Item& clothing, bool& worn, Player& player, float puttingOn, float takingOff);

/** Hands the thing to the creature, whose actions then take `actionCostFactor` times as long;
    something being worn stays where it is. Returns whether it changed hands. */
bool giveAway (Item& clothing, bool worn, const char* refusal, Monster& target, float actionCostFactor);

/** What was given away is gone for good: the caller must not touch `clothing` afterwards.
    Only the rucksack's own things are destroyed; whoever else holds it keeps it. */
void leaveForever (Item& clothing, Player& player);
} // namespace Wearing

struct BootsRow
{
    const char* name;
    float rarity;
    const char* picture;
    float puttingOn; // the wearer's turn length is multiplied by this; taking them off undoes it
    float takingOff;
};

/** Both pairs look alike until they are known: "Mystery Shoes". A creature given them moves at
    the pace they give their wearer. */
template <const BootsRow& row>
class Boots final : public ItemKind<Boots<row>>
{
public:
    Boots()
        : ItemKind<Boots> (row.name, "Mystery Shoes", row.rarity, " mysteriously disappear.", -1, row.picture,
                           "item_mystery_shoes.png")
    {
    }

    void applyToSelf (Player& player) override
    {
        Wearing::putOnOrTakeOff (*this, worn, player, row.puttingOn, row.takingOff);
    }

    void applyToMonster (Monster& target, Player& player) override
    {
        if (Wearing::giveAway (*this, worn, "You're already wearing them.", target, row.puttingOn))
            Wearing::leaveForever (*this, player);
    }

    void applyToItem (Item&, Player&) override { post ("Nope..."); }

    bool isWorn() const override { return worn; }

    bool worn = false;
};

// clang-format off
namespace ItemRows
{
// name, rarity, picture, turn length times this when put on, when taken off
inline constexpr BootsRow speedyBoots { "Speedy Boots", 0.875f, "item_speedy_boots.png", 0.5f, 2.0f };
inline constexpr BootsRow stickyBoots { "Sticky Boots", 0.85f,  "item_sticky_boots.png", 2.0f, 0.5f };
} // namespace ItemRows

using SpeedyBoots = Boots<ItemRows::speedyBoots>;
using StickyBoots = Boots<ItemRows::stickyBoots>;
// clang-format on

/** The gravestone's prize, never found lying about or made by name: a Gravestone creates one
    with `new OnionRing()`. Slows its wearer down a lot and makes it a lot healthier. */
class OnionRing final : public ItemKind<OnionRing, Identification::always>
{
public:
    OnionRing() : ItemKind ("Onion Ring", "Onion Ring", 0.999f, " mysteriously disappear.", -1, "item_onion_ring.png")
    {
    }

    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item&, Player&) override { post ("Nope..."); }

    bool isWorn() const override { return worn; }

    bool worn = false;
};
