#include "entities/monsters/Bomb.h"

#include "engine/GameEngine.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

Bomb::Bomb() : Monster ("Bomb", "Fire", 0.8f, 5, 2.0f, 15, 3) {}

void Bomb::act (GameEngine& engine)
{
    if (MonsterMoves::playerWithin (*this, engine, 2))
    {
        MessageLog::getInstance().post ("The Bomb explodes.");
        health = 0;
    }
}

void Bomb::onDeath (GameEngine& engine)
{
    MessageLog::getInstance().post ("The Bomb explodes.");

    if (MonsterMoves::playerWithin (*this, engine, 2))
        engine.player.hurt (12);
}
