/*
 * The Castle Ghost wanders, leaving Ectoplasm on a one-in-eight draw each action and a one-in-32
 * draw at death.
 */
#include "entities/monsters/Elementals.h"

using namespace MonsterMoves;

void CastleGhost::act (GameEngine& engine)
{
    wander (*this, engine);
    drop (*this, engine, "Ectoplasm", GameRandom::nextInt (8) == 0);
}

void CastleGhost::onDeath (GameEngine& engine) { drop (*this, engine, "Ectoplasm", GameRandom::nextInt (32) == 0); }
