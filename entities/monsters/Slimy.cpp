/*
 * The Worm bites for 1 only once hostile; at death, about one time in ten it turns out to be a
 * Mine Angler, added on the Worm's own cell.
 */
#include "entities/monsters/Slimy.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

void Worm::act (GameEngine& engine) { MonsterMoves::huntWhenHostile (*this, hostile, engine, "The Worm bites!", 1); }

void Worm::onDeath (GameEngine& engine)
{
    if (GameRandom::nextFloat() > 0.9f)
    {
        post ("That was no worm...");
        engine.addMonster (new MineFisher(), x, y);
    }
}
