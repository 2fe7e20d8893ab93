/*
 * act zeroes the Bomb's health when the wanderer is within two cells; onDeath announces the blast
 * and deals 12 damage only if the wanderer is still that close.
 */
#include "entities/monsters/Bomb.h"

#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

void Bomb::act (GameEngine& engine)
{
    if (MonsterMoves::playerWithin (*this, engine, 2))
    {
        post ("The Bomb explodes.");
        health = 0;
    }
}

void Bomb::onDeath (GameEngine& engine)
{
    post ("The Bomb explodes.");

    if (MonsterMoves::playerWithin (*this, engine, 2))
        engine.player.hurt (12);
}
