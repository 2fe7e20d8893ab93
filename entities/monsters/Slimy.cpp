#include "entities/monsters/Slimy.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

Worm::Worm() : Monster ("Worm", "Worm Slime", 0.6f, 3, 4.0f, 1, 2) {}
void Worm::act (GameEngine& engine) { MonsterMoves::huntWhenHostile (*this, hostile, engine, "The Worm bites!", 1); }

void Worm::onDeath (GameEngine& engine)
{
    if (GameRandom::nextFloat() > 0.9f)
    {
        post ("That was no worm...");
        engine.addMonster (new MineFisher(), x, y);
    }
}
