/*
 * One function serves every Pet kind: each template passes in its own flags and row.
 */
#include "entities/monsters/Pets.h"

#include "core/MessageLog.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void Pets::act (Monster& pet, bool& hostile, bool& friendly, GameEngine& engine, const PetRow& row)
{
    // A blow clears friendly, so from then on the hostile branch is taken.
    if (pet.attackedByPlayer)
    {
        hostile = true;
        friendly = false;
    }

    if (friendly)
    {
        if (GameRandom::nextFloat() > 0.75f)
            approachPlayer (pet, engine);
        else
            wander (pet, engine);

        if (GameRandom::nextFloat() > 0.95f)
            post (row.contentment);
    }
    else if (hostile)
    {
        // Hostile pets bite for a fixed 2, whatever their row.
        hunt (pet, engine, row.strike.textFor (pet.name), 2);
    }
    else
    {
        wander (pet, engine);
    }
}
