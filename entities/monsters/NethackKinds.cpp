/*
 * The Lichen does anything on only one action in ten, and then bites only if hostile; at death it
 * leaves a Food Ration unless nextInt (4) comes out 0.
 */
#include "entities/monsters/NethackKinds.h"

#include "core/GameRandom.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void NethackLichen::act (GameEngine& engine)
{
    if (GameRandom::nextInt (10) == 0)
        huntWhenHostile (*this, hostile, engine, "The Lichen licks you!", 3);
}

void NethackLichen::onDeath (GameEngine& engine) { drop (*this, engine, "Food Ration", GameRandom::nextInt (4) >= 1); }
