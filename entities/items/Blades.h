#pragma once

#include "entities/items/Weapon.h"

// Knives never wear out; each is best at cutting its own sort of creature.

// clang-format off
namespace ItemRows
{
// { name, unidentified name, rarity, used-up text, uses, picture, unidentified picture },
//     verb, damage, self-damage, refusal, wears [, favoured traits, favoured damage]
// The Sharp Knife looks like any knife, known or not.
inline constexpr WeaponRow sharpKnife   { { "Sharp Knife",   "Knife", 0.8f,  " snapped.", -1, "item_knife.png",         nullptr },
                                          "stab",  Combat::Damage::upTo (13),   12, "Don't play with sharp objects.", false,
                                          "Shrubbery Food",         Combat::Damage::upTo (16) };
inline constexpr WeaponRow butterKnife  { { "Butter Knife",  "Knife", 0.6f,  " snapped.", -1, "item_butter_knife.png",  "item_knife.png" },
                                          "stab",  Combat::Damage::exactly (1), 1,  "Don't play with blunt objects.", false };
inline constexpr WeaponRow butcherKnife { { "Butcher Knife", "Knife", 0.75f, " snapped.", -1, "item_butcher_knife.png", "item_knife.png" },
                                          "slice", Combat::Damage::upTo (11),   10, "Don't play with sharp objects.", false,
                                          "Canine Feline Ungulate", Combat::Damage::upTo (16) };
inline constexpr WeaponRow kitchenKnife { { "Kitchen Knife", "Knife", 0.75f, " snapped.", -1, "item_kitchen_knife.png", "item_knife.png" },
                                          "stab",  Combat::Damage::upTo (10),   9,  "Don't play with sharp objects.", false,
                                          "Shrubbery Food",         Combat::Damage::upTo (13) };
} // namespace ItemRows

using SharpKnife   = Weapon<ItemRows::sharpKnife>;
using ButterKnife  = Weapon<ItemRows::butterKnife>;
using ButcherKnife = Weapon<ItemRows::butcherKnife>;
using KitchenKnife = Weapon<ItemRows::kitchenKnife>;
// clang-format on

/** Held by the blade whichever way it is used: it only ever cuts the wanderer. */
class UpsideDownKnife final : public ItemKind<UpsideDownKnife>
{
public:
    UpsideDownKnife()
        : ItemKind ("UpsideDown Knife", "Knife", 0.9f, " snapped.", -1, "item_upside_down_knife.png", "item_knife.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Part of every starting rucksack: a poor weapon that never breaks. */
class Spade final : public ItemKind<Spade, Identification::always>
{
public:
    Spade() : ItemKind ("Spade", "Spade", 0.85f, " shatters.", -1, "item_spade.png") {}

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
