#pragma once

#include "engine/ItemKind.h"
#include "entities/items/ToolKit.h"

/** The constants of an ordinary weapon: the item's own, then how it hits. */
struct WeaponRow
{
    ItemRow item;
    const char* verb;               // "You <verb> the Dog with the ...", "You <verb> yourself ..."
    Combat::Damage damage;          // its own part of a blow, after the strength bonus
    int selfDamage;                 // used on oneself: up to this much health lost
    const char* refusal;            // applied to another item
    bool wears;                     // each blow, on a creature or oneself, spends a use
    const char* favoured = nullptr; // traits, any of which it does `favouredDamage` to instead
    Combat::Damage favouredDamage = {};
};

/** A hammer, knife, bat or wooden blade: it hits a creature, hurts whoever turns it on himself
    and will not be used on another item. */
template <const WeaponRow& row>
class Weapon final : public ItemKind<Weapon<row>>
{
public:
    Weapon() : ItemKind<Weapon> (row.item) {}

    void applyToItem (Item&, Player&) override { post (row.refusal); }

    void applyToMonster (Monster& target, Player& player) override
    {
        auto favoured = ToolKit::hasAnyTrait (target, row.favoured);
        ToolKit::hitWith (*this, target, player, row.verb, favoured ? row.favouredDamage : row.damage);
        wear();
    }

    void applyToSelf (Player& player) override
    {
        ToolKit::hurtYourself (*this, player, row.verb, row.selfDamage);
        wear();
    }

private:
    void wear()
    {
        if (row.wears)
            --this->usesLeft;
    }
};
