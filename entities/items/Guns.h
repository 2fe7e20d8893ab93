#pragma once

#include "engine/ItemKind.h"
#include "entities/items/ToolKit.h"

// A gun is zapped in a direction; each shot spends one charge. In the hand it is only a club.
// Every one is a "Mystery Gun" until its kind is known.

namespace Guns
{
/** Every creature on the level is hit for a draw in [0, damageRange). */
void whackEverything (GameEngine& engine, int damageRange);

/** A whacker pointed at oneself only puzzles its owner. */
void puzzle (Item& whacker);
} // namespace Guns

template <class Kind>
class GunKind : public ItemKind<Kind>
{
public:
    GunKind (const char* kindName, float kindRarity, const char* usedUp, int kindUses, const char* pictureFile,
             const char* refusal)
        : ItemKind<Kind> (kindName, "Mystery Gun", kindRarity, usedUp, kindUses, pictureFile, "item_mystery_gun.png"),
          itemRefusal (refusal)
    {
    }

    void applyToItem (Item&, Player&) override { post (itemRefusal); }

    void applyToMonster (Monster& target, Player& player) override
    {
        ToolKit::hitAndWear (*this, target, player, "hit", Combat::Damage::exactly (1));
    }

private:
    const char* itemRefusal;
};

struct WhackerRow
{
    const char* name;
    float rarity;
    const char* picture;
    int damageRange; // each creature zapped loses a draw in [0, this)
};

/** A whacker strikes every creature on the level at once, whichever way it is pointed. */
template <const WhackerRow& row>
class Whacker final : public GunKind<Whacker<row>>
{
public:
    Whacker() : GunKind<Whacker> (row.name, row.rarity, " broke.", 4, row.picture, "Not gonna happen.") {}

    void applyToSelf (Player&) override { Guns::puzzle (*this); }

    void zap (int, GameEngine& engine) override
    {
        Guns::whackEverything (engine, row.damageRange);
        --this->usesLeft;
    }
};

// clang-format off
namespace ItemRows
{
// name, rarity, picture, damage range
inline constexpr WhackerRow omniwhacker      { "Omniwhacker",       0.9f,  "item_omniwhacker.png",       5 };
inline constexpr WhackerRow superOmniwhacker { "Super Omniwhacker", 0.95f, "item_super_omniwhacker.png", 13 };
} // namespace ItemRows

using Omniwhacker      = Whacker<ItemRows::omniwhacker>;
using SuperOmniwhacker = Whacker<ItemRows::superOmniwhacker>;
// clang-format on

//==============================================================================
class Raygun final : public GunKind<Raygun>
{
public:
    Raygun() : GunKind ("Raygun", 0.99f, " broke.", 4, "item_raygun.png", "Maybe eventually...") {}
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

/** Never found in the game: no level makes one and no factory of the registry knows it. */
class WaterPistol final : public GunKind<WaterPistol>
{
public:
    WaterPistol() : GunKind ("Water Pistol", 0.75f, " ran out of water.", 20, "item_water_pistol.png", "Not now...") {}
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

class GooGun final : public GunKind<GooGun>
{
public:
    GooGun() : GunKind ("Goo Gun", 0.75f, " ran out of goo.", 25, "item_goo_gun.png", "Not now...") {}
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

/** Never found in the game, like the Water Pistol. Mostly it goes off in the wanderer's face. */
class BrokenOmniwhacker final : public GunKind<BrokenOmniwhacker>
{
public:
    BrokenOmniwhacker()
        : GunKind ("Broken Omniwhacker", 0.9f, " broke.", 4, "item_broken_omniwhacker.png", "Not gonna happen.")
    {
    }

    void applyToSelf (Player&) override { Guns::puzzle (*this); }
    void zap (int direction, GameEngine& engine) override;
};
