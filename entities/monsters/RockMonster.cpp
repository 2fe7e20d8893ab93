/*
 * One static asleep flag is shared by every Rock Monster, so hitting any one of them wakes them
 * all.
 */
#include "entities/monsters/RockMonster.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/MonsterMoves.h"

bool RockMonster::asleep = true;

void RockMonster::act (GameEngine& engine)
{
    if (! asleep)
    {
        MonsterMoves::hunt (*this, engine, "The Rock Monster bashes you!", 10);
        return;
    }

    // The one that wakes hunts only from its next action.
    if (attackedByPlayer)
        asleep = false;
    else if (GameRandom::nextFloat() > 0.95f)
        post ("You hear a gravelly snoring...");
}
