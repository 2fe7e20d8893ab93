#pragma once

#include "engine/ItemKind.h"

/** Close looks at an item (which tells what it really is), a creature, or the wanderer. Every
    look is worth a point and counts as "Examine". */
namespace Examining
{
/** The item's whole kind becomes known. */
void identify (Item& other);

/** Its health, and perhaps its nature. */
void examineMonster (const Item& glass, const Monster& target);

/** One of nine things the wanderer notices about himself. Behind the ear there may be a real
    potato (when `realPotato` and there is room for it) or only the fancy of one. */
void examineYourself (const Item& glass, Player& player, bool realPotato);

/** Every close look is worth a point. */
void countExamination (Player& player);
} // namespace Examining

struct MagnifyingGlassRow
{
    const char* name;
    float rarity;
    int uses;        // one per look
    bool realPotato; // whether the potato behind the ear is real
};

/** Looks at anything; it vanishes when its looks are used up. Both glasses look alike. */
template <const MagnifyingGlassRow& row>
class Magnifier final : public ItemKind<Magnifier<row>, Identification::always>
{
public:
    Magnifier()
        : ItemKind<Magnifier, Identification::always> (row.name, row.name, row.rarity, " mysteriously disappears.",
                                                       row.uses, "item_magnifying_glass.png")
    {
    }

    void applyToItem (Item& other, Player& player) override
    {
        Examining::identify (other);
        lookedOnce (player);
    }

    void applyToMonster (Monster& target, Player& player) override
    {
        Examining::examineMonster (*this, target);
        lookedOnce (player);
    }

    void applyToSelf (Player& player) override
    {
        Examining::examineYourself (*this, player, row.realPotato);
        lookedOnce (player);
    }

private:
    void lookedOnce (Player& player)
    {
        --this->usesLeft;
        Examining::countExamination (player);
    }
};

// clang-format off
namespace ItemRows
{
// name, rarity, uses, whether the potato behind the ear is real
inline constexpr MagnifyingGlassRow magnifyingGlass      { "Magnifying Glass",       0.85f, 1, true };
inline constexpr MagnifyingGlassRow superMagnifyingGlass { "Super Magnifying Glass", 0.95f, 5, false };
} // namespace ItemRows

using MagnifyingGlass      = Magnifier<ItemRows::magnifyingGlass>;
using SuperMagnifyingGlass = Magnifier<ItemRows::superMagnifyingGlass>;
// clang-format on

/** Worn, they sharpen the wanderer's sight, show a creature's health and identify three items. */
class Glasses final : public ItemKind<Glasses, Identification::always>
{
public:
    Glasses() : ItemKind ("Glasses", "Glasses", 0.85f, " mysteriously disappear.", -1, "item_glasses.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;

    bool isWorn() const override { return worn; }

    bool worn = false;
    int identifyCharges = 3;
};
