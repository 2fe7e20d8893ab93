#include "entities/monsters/Ungulates.h"

#include "engine/GameClock.h"
#include "engine/GameRandom.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

Sheep::Sheep() : Monster ("Sheep", "Ungulate", 0.7f, 8, 6.0f, 1, 0, true)
{
    hostile = GameRandom::nextFloat() > 0.999f;
}

void Sheep::act (GameEngine& engine)
{
    if (attackedByPlayer)
        hostile = true;

    if (hostile)
        hunt (*this, engine, "The Sheep bites!", 1);
    else
        flock (*this, engine);
}

Ram::Ram() : Monster ("Ram", "Ungulate", 0.8f, 10, 5.0f, 2, 1)
{
    auto month = GameClock::now().getMonth();
    auto inRut = month == 9 || month == 10; // October or November
    hostile = GameRandom::nextFloat() > (inRut ? 0.15f : 0.85f);
}

void Ram::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Ram butts!", 3); }
