#include "entities/monsters/Elementals.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

Fire::Fire() : Monster ("Fire", "Fire Incorporeal", 0.7f, 15, 100.0f, 25, 3, true) {}

void Fire::act (GameEngine&)
{
    if (GameRandom::nextInt (12) == 0)
        MessageLog::getInstance().post ("The Fire crackles and spits.");
}

Water::Water() : Monster ("Water", "Water Incorporeal", 0.7f, 15, 100.0f, 10, 3, true) {}

void Water::act (GameEngine&)
{
    if (GameRandom::nextInt (12) == 0)
        MessageLog::getInstance().post ("The Water gently laps.");
}

CastleGhost::CastleGhost() : Monster ("Ghost", "Incorporeal", 1.0f, 12, 3.0f, 1, 3) {}

void CastleGhost::act (GameEngine& engine)
{
    wander (*this, engine);
    drop (*this, engine, "Ectoplasm", GameRandom::nextInt (8) == 0);
}

void CastleGhost::onDeath (GameEngine& engine) { drop (*this, engine, "Ectoplasm", GameRandom::nextInt (32) == 0); }
