#pragma once

class Monster;
class Player;

/** How a blow lands: the wanderer's strength first, then what the weapon itself does. The one
    place this rule is written, for weapons, rocks and bare fists alike. */
namespace Combat
{
/** What a weapon adds to the strength bonus: a draw in [0, n), or exactly n. */
struct Damage
{
    static constexpr Damage upTo (int n) { return { n, false }; }
    static constexpr Damage exactly (int n) { return { n, true }; }

    int roll() const;

    int amount;
    bool fixed;
};

/** strength / 12; a wanderer strong enough for more than 1 lands a draw in [0, that] instead. */
int strengthBonus (const Player& player);

/** The strength bonus, then the weapon's own damage, each taken off the monster in turn. */
void strike (Monster& target, const Player& player, Damage own);
} // namespace Combat
