/*
 * Lands a blow as two subtractions from the target's health, each drawn in a fixed order.
 */
#include "engine/Combat.h"

#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "engine/Player.h"

namespace Combat
{
int Damage::roll() const { return fixed ? amount : GameRandom::nextInt (amount); }

int strengthBonus (const Player& player)
{
    auto bonus = player.strength / 12;
    // Strength 30 gives a bonus of 2, so a draw in [0, 2]; below 24 nothing is drawn.
    return bonus > 1 ? GameRandom::nextInt (bonus + 1) : bonus;
}

void strike (Monster& target, const Player& player, Damage own)
{
    target.health -= strengthBonus (player);
    target.health -= own.roll();
}
} // namespace Combat
