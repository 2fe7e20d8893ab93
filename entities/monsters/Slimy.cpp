#include "entities/monsters/Slimy.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

void Worm::act (GameEngine& engine) { MonsterMoves::huntWhenHostile (*this, hostile, engine, "The Worm bites!", 1); }

void Worm::onDeath (GameEngine& engine)
{
    if (GameRandom::nextFloat() > 0.9f)
    {
        post ("That was no worm...");
        engine.addMonster (new MineFisher(), x, y);
    }
}
