#pragma once

#include "entities/items/Weapon.h"

// The hammers wear out a little with every blow, on a creature or on the wanderer.

// clang-format off
namespace ItemRows
{
// { name, unidentified name, rarity, used-up text, uses, picture, unidentified picture },
//     verb, damage, self-damage, refusal, wears [, favoured traits, favoured damage]
// The Claw Hammer looks like any hammer, known or not.
inline constexpr WeaponRow clawHammer   { { "Claw Hammer",  "Hammer", 0.8f, " broke.", 200, "item_hammer.png",       nullptr },
                                          "hammer", Combat::Damage::upTo (16), 15, "Not yet...", true };
inline constexpr WeaponRow mallet       { { "Mallet",       "Hammer", 0.8f, " broke.", 200, "item_mallet.png",       "item_hammer.png" },
                                          "hammer", Combat::Damage::upTo (13), 12, "Not yet...", true };
inline constexpr WeaponRow sledgehammer { { "Sledgehammer", "Hammer", 0.8f, " broke.", 200, "item_sledgehammer.png", "item_hammer.png" },
                                          "hammer", Combat::Damage::upTo (19), 18, "Not yet...", true };
} // namespace ItemRows

using Hammer       = Weapon<ItemRows::clawHammer>;
using Mallet       = Weapon<ItemRows::mallet>;
using Sledgehammer = Weapon<ItemRows::sledgehammer>;
// clang-format on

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
