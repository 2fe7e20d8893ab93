/*
 * A Baby Spider wanders until it is hit; once hostile it calls for a Mummy Spider on half its
 * actions until one arrives, and otherwise hunts.
 */
#include "entities/monsters/Spiders.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void BabySpider::act (GameEngine& engine)
{
    if (attackedByPlayer)
        hostile = true;

    if (! hostile)
        wander (*this, engine);
    else if (! calledMummy && GameRandom::nextFloat() > 0.5f)
        callForMummy (engine);
    else
        hunt (*this, engine, "The Baby Spider bites!", 1);
}

void BabySpider::callForMummy (GameEngine& engine)
{
    post ("The Baby Spider calls for its Mummy!");

    // Scans the three-by-three block around the spider row by row from the top-left; the first
    // free floor tile gets the Mummy.
    for (int row = y - 1; row <= y + 1; ++row)
    {
        for (int column = x - 1; column <= x + 1; ++column)
        {
            if (engine.level.memory.getTile (column, row) == Floor && ! engine.isOccupied (column, row))
            {
                engine.addMonster (new MummySpider(), column, row);
                calledMummy = true;
                return;
            }
        }
    }

    // Nobody came; it may cry again later.
    post ("Nothing happened.");
}

// Adds to the same counter that the Mummy and Daddy Spider rows name.
void BabySpider::onDeath (GameEngine&) { count ("Escaped the web"); }
