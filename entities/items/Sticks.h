#pragma once

#include "entities/items/Weapon.h"

// Sticks: each a "Wee Stick" (or a "Log") until it is known, and each worn down by use.

// clang-format off
namespace ItemRows
{
// { name, unidentified name, rarity, used-up text, uses, picture, unidentified picture },
//     verb, damage, self-damage, refusal, wears [, favoured traits, favoured damage]
// Once known the dagger is drawn as a small wooden sword.
inline constexpr WeaponRow woodenDagger { { "Wooden Dagger", "Wee Stick", 0.65f,  " splintered into tiny pieces.", 20,
                                            "item_wooden_sword.png", "item_wee_stick.png" },
                                          "stab", Combat::Damage::upTo (7), 6, "Don't play with sharp objects.", true };
inline constexpr WeaponRow woodenSword  { { "Wooden Sword",  "Log",       0.675f, " splintered into tiny pieces.", 30,
                                            "item_wooden_sword.png", "item_log.png" },
                                          "stab", Combat::Damage::upTo (9), 8, "Don't play with sharp objects.", true };
} // namespace ItemRows

using WoodenDagger = Weapon<ItemRows::woodenDagger>;
using WoodenSword  = Weapon<ItemRows::woodenSword>;
// clang-format on

/** Sharpened on one end. With identified Graphite it becomes a Pencil. */
class PointyStick final : public ItemKind<PointyStick>
{
public:
    PointyStick()
        : ItemKind ("Pointy Stick", "Wee Stick", 0.6f, " snapped like a twig.", 20, "item_pointy_stick.png",
                    "item_wee_stick.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Pencil final : public ItemKind<Pencil>
{
public:
    Pencil()
        : ItemKind ("Pencil", "Wee Stick", 0.75f, " wore down to a nub.", 10, "item_pencil.png", "item_wee_stick.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
