#pragma once

#include "core/MessageLog.h"
#include "engine/Combat.h"
#include "engine/ItemKind.h"

// Rocks, metals and gems: mostly things to bash with, and the coal that the planet's engine
// burns. Every kind shows "That's a silly thing to do." when applied to another item.

/** What bashing with a rock comes to; `wears` says whether it spends one of its uses. Rocks that
    never run out start at -1 and simply count further down. */
namespace Rocks
{
void bashYourself (Item& rock, Player& player, int damage, bool wears);
void bash (Item& rock, Monster& target, const Player& player, Combat::Damage own, bool wears);
} // namespace Rocks

template <class Kind>
class RockKind : public ItemKind<Kind>
{
public:
    using ItemKind<Kind>::ItemKind;

    void applyToItem (Item&, Player&) override { post ("That's a silly thing to do."); }
};

struct RockRow
{
    ItemRow item;
    int selfDamage; // bashing oneself: up to this much health lost
    bool selfWears;
    Combat::Damage damage; // its own part of a blow, after the strength bonus
    bool hitWears;
};

template <const RockRow& row>
class Rock final : public RockKind<Rock<row>>
{
public:
    Rock() : RockKind<Rock> (row.item) {}

    void applyToSelf (Player& player) override { Rocks::bashYourself (*this, player, row.selfDamage, row.selfWears); }

    void applyToMonster (Monster& target, Player& player) override
    {
        Rocks::bash (*this, target, player, row.damage, row.hitWears);
    }
};

namespace RockPictures
{
inline constexpr auto blackRock = "item_black_rock.png";
inline constexpr auto yellowRock = "item_yellow_rock.png";
inline constexpr auto greyRock = "item_grey_rock.png";
inline constexpr auto clearGem = "item_clear_gem.png";
} // namespace RockPictures

// clang-format off
namespace ItemRows
{
// { name, unidentified name, rarity, used-up text, uses, picture, unidentified picture },
//     self-damage, whether bashing oneself wears it, damage, whether a blow wears it
// Graphite looks like black rock whatever the wanderer knows about it; Jet and Opal cannot be
// told apart even once known. Graphite, once identified, is what a Pointy Stick is sharpened
// into a Pencil with; a Diamond is too hard ever to wear out.
inline constexpr RockRow graphite  { { "Graphite",       "Black Rock",  0.7f,   " crumbles to pencil shavings.", 4,  RockPictures::blackRock,  nullptr },
                                     2, true,  Combat::Damage::upTo (3),    true };
inline constexpr RockRow jet       { { "Jet",            "Black Rock",  0.8f,   " shatters.",                    -1, "item_jet_and_opal.png",  RockPictures::blackRock },
                                     1, true,  Combat::Damage::exactly (1), false };
inline constexpr RockRow opal      { { "Opal",           "Black Rock",  0.8f,   " shatters.",                    -1, "item_jet_and_opal.png",  RockPictures::blackRock },
                                     1, true,  Combat::Damage::exactly (1), false };
inline constexpr RockRow foolsGold { { "Fool's Gold",    "Yellow Rock", 0.7f,   " crumbles away.",               6,  "item_fools_gold.png",    RockPictures::yellowRock },
                                     1, true,  Combat::Damage::exactly (1), false };
inline constexpr RockRow granite   { { "Granite",        "Grey Rock",   0.8f,   " crumbles away.",               -1, "item_granite.png",       RockPictures::greyRock },
                                     4, true,  Combat::Damage::upTo (5),    false };
inline constexpr RockRow silver    { { "Silver",         "Grey Rock",   0.8f,   " crumbles away.",               8,  "item_silver.png",        RockPictures::greyRock },
                                     2, true,  Combat::Damage::upTo (3),    false };
inline constexpr RockRow saphire   { { "Saphire",        "Blue Rock",   0.8f,   " shatters.",                    -1, "item_saphire.png",       "item_blue_rock.png" },
                                     1, true,  Combat::Damage::exactly (1), false };
inline constexpr RockRow jade      { { "Jade",           "Green Rock",  0.8f,   " shatters.",                    -1, "item_jade.png",          "item_green_rock.png" },
                                     1, true,  Combat::Damage::exactly (1), false };
inline constexpr RockRow diamond   { { "Diamond",        "Clear Gem",   0.95f,  " shatters.",                    -1, "item_diamond.png",       RockPictures::clearGem },
                                     5, false, Combat::Damage::upTo (6),    false };
inline constexpr RockRow glass     { { "Piece of Glass", "Clear Gem",   0.75f,  " shatters.",                    1,  "item_piece_of_glass.png", RockPictures::clearGem },
                                     1, true,  Combat::Damage::exactly (1), true };
} // namespace ItemRows

using Graphite  = Rock<ItemRows::graphite>;
using Jet       = Rock<ItemRows::jet>;
using Opal      = Rock<ItemRows::opal>;
using FoolsGold = Rock<ItemRows::foolsGold>;
using Granite   = Rock<ItemRows::granite>;
using Silver    = Rock<ItemRows::silver>;
using Saphire   = Rock<ItemRows::saphire>;
using Jade      = Rock<ItemRows::jade>;
using Diamond   = Rock<ItemRows::diamond>;
using Glass     = Rock<ItemRows::glass>;
// clang-format on

//==============================================================================
/** Feeding it to the Planetary Engine is how the planet gets turning again. Like Graphite it
    looks like black rock whatever the wanderer knows about it. */
class Coal final : public RockKind<Coal>
{
public:
    Coal() : RockKind ("Coal", "Black Rock", 0.8f, " crumbles to black dust.", 1, RockPictures::blackRock) {}
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;

    /** How much coal the engine takes before it turns: counted over every game of the run. */
    static constexpr int coalForTheEngine = 4;
    inline static int coalNeeded = coalForTheEngine;

    /** For tests only: the engine as hungry as when the program started. */
    static void resetCoalNeededForTests() { coalNeeded = coalForTheEngine; }

private:
    void feed (Player& player);
};

/** Biting it is the one test that tells it from Fool's Gold. */
class Gold final : public RockKind<Gold>
{
public:
    Gold() : RockKind ("Gold", "Yellow Rock", 0.925f, " crumbles away.", 3, "item_gold.png", RockPictures::yellowRock)
    {
    }
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
};
