#pragma once

#include "entities/items/Weapon.h"

// Until they are known, the bats look like plain logs.

// clang-format off
namespace ItemRows
{
// { name, unidentified name, rarity, used-up text, uses, picture, unidentified picture },
//     verb, damage, self-damage, refusal, wears [, favoured traits, favoured damage]
inline constexpr WeaponRow cricketBat          { { "Cricket Bat",                  "Log", 0.7f,  " splintered into tiny pieces.", 100,
                                                   "item_cricket_bat.png",                  "item_log.png" },
                                                 "bash", Combat::Damage::upTo (16), 15, "Don't play with blunt objects.", true };
inline constexpr WeaponRow cricketBatWithNails { { "Cricket Bat with Nails in it", "Log", 0.95f, " splintered into tiny pieces.", 100,
                                                   "item_cricket_bat_with_nails_in_it.png", "item_log.png" },
                                                 "bash", Combat::Damage::upTo (21), 20, "Don't play with blunt objects.", true };
} // namespace ItemRows

using CricketBat          = Weapon<ItemRows::cricketBat>;
using CricketBatWithNails = Weapon<ItemRows::cricketBatWithNails>;
// clang-format on

/** Hits so hard that whoever holds it forgets what everything in the rucksack is. */
class BigBat final : public ItemKind<BigBat>
{
public:
    BigBat()
        : ItemKind ("Big Bat", "Log", 0.975f, " splintered into tiny pieces.", 150, "item_big_bat.png", "item_log.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
