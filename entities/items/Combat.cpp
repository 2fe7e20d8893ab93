/*
 * A strike lowers the target's health by a strength bonus and then by the weapon's own damage
 * roll.
 */
#include "entities/items/Combat.h"

#include "engine/GameRandom.h"
#include "engine/Player.h"
#include "entities/Monster.h"

namespace Combat
{
int Damage::roll() const { return fixed ? amount : GameRandom::nextInt (amount); }

int strengthBonus (const Player& player)
{
    auto bonus = player.strength / 12;
    // Strength 12 to 23 always gives 1; from 24 the bonus is drawn at random, so strength 30 gives
    // a bonus of 2, drawn as 0, 1 or 2.
    return bonus > 1 ? GameRandom::nextInt (bonus + 1) : bonus;
}

void strike (Monster& target, const Player& player, Damage own)
{
    target.health -= strengthBonus (player);
    target.health -= own.roll();
}
} // namespace Combat
