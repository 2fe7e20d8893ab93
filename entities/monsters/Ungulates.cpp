/*
 * A Sheep flocks until hit, then bites for 1; a Ram's starting temper depends on the month.
 */
#include "entities/monsters/Ungulates.h"

#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void Sheep::act (GameEngine& engine)
{
    if (attackedByPlayer)
        hostile = true;

    if (hostile)
        hunt (*this, engine, "The Sheep bites!", 1);
    else
        flock (*this, engine);
}

bool Ram::startsInATemper()
{
    auto month = GameClock::now().getMonth();
    auto inRut = month == 9 || month == 10; // October or November
    // In rut a Ram starts hostile when the draw beats 0.15 (about 85% of them); otherwise only
    // above 0.85 (about 15%).
    return GameRandom::nextFloat() > (inRut ? 0.15f : 0.85f);
}

void Ram::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Ram butts!", 3); }
