/*
 * Midges, the Zippy Zapper and the Fairy each pick a move from MonsterMoves, then may hurt or heal
 * the wanderer through engine.player.
 */
#include "entities/monsters/Magical.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void Midges::act (GameEngine& engine)
{
    flock (*this, engine);

    // The check comes after flocking, so it sees where the cloud has just moved.
    if (playerWithin (*this, engine, 1))
        engine.player.hurt (6);
}

void ZippyZapper::act (GameEngine& engine)
{
    wander (*this, engine);

    if (playerWithin (*this, engine, 1))
    {
        post ("The Zippy Zapper bops you!");
        engine.player.hurt (4);
    }
    else
    {
        // Any greater distance still hits for 2, so the Zapper hurts the wanderer on every action.
        post ("The Zippy Zapper zaps you from afar!");
        engine.player.hurt (2);
    }
}

void Fairy::act (GameEngine& engine)
{
    auto adjacent = playerWithin (*this, engine, 1);

    // While attackedByPlayer is set, the Fairy only strikes for 15 or closes in.
    if (attackedByPlayer)
    {
        if (adjacent)
        {
            post ("The Fairy hits!");
            engine.player.hurt (15);
        }
        else
        {
            approachPlayer (*this, engine);
        }
    }
    else if (adjacent)
    {
        if (GameRandom::nextFloat() > 0.5f)
        {
            post ("The Fairy does something nice for you...");
            engine.player.heal (2);
        }
        else
        {
            wander (*this, engine);
        }
    }
    else if (GameRandom::nextFloat() > 0.25f)
    {
        // Away from the wanderer, an unprovoked Fairy closes in three times in four.
        approachPlayer (*this, engine);
    }
    else
    {
        wander (*this, engine);
    }
}
