#include "entities/monsters/RockMonster.h"

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

bool RockMonster::asleep = true;

void RockMonster::act (GameEngine& engine)
{
    if (! asleep)
    {
        MonsterMoves::hunt (*this, engine, "The Rock Monster bashes you!", 10);
        return;
    }

    if (attackedByPlayer)
        asleep = false;
    else if (GameRandom::nextFloat() > 0.95f)
        post ("You hear a gravelly snoring...");
}
