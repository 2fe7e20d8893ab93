#include "entities/monsters/NethackKinds.h"

#include "engine/GameRandom.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

NethackLichen::NethackLichen() : Monster ("Lichen", "Nethack", 1.0f, 8, 8.0f, 1, 3)
{
    hostile = GameRandom::nextFloat() > 0.85f;
}

void NethackLichen::act (GameEngine& engine)
{
    // Lichens are slow: most of their actions are spent doing nothing.
    if (GameRandom::nextInt (10) == 0)
        huntWhenHostile (*this, hostile, engine, "The Lichen licks you!", 3);
}

void NethackLichen::onDeath (GameEngine& engine) { drop (*this, engine, "Food Ration", GameRandom::nextInt (4) >= 1); }

NethackNewt::NethackNewt() : Monster ("Newt", "Nethack", 1.0f, 12, 3.75f, 1, 3) {}
void NethackNewt::act (GameEngine& engine) { hunt (*this, engine, "The Newt bites you!", 6); }
void NethackNewt::onDeath (GameEngine& engine) { drop (*this, engine, "Food Ration", GameRandom::nextInt (5) >= 2); }

NethackFloatingEye::NethackFloatingEye() : Monster ("Floating Eye", "Nethack", 1.0f, 15, 5.0f, 1, 3)
{
    hostile = GameRandom::nextFloat() > 0.66f;
}

void NethackFloatingEye::act (GameEngine& engine)
{
    huntWhenHostile (*this, hostile, engine, "The Floating Eye looks at you!", 6);
}

void NethackFloatingEye::onDeath (GameEngine& engine)
{
    drop (*this, engine, "Food Ration", GameRandom::nextInt (5) >= 3);
}
