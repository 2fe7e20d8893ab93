/*
 * Defines two Vector monsters on the shared Monster base. Each constructor passes its fixed stats,
 * act hands the turn to a MonsterMoves hunting helper with its hit message and damage, and onDeath
 * passes drop a random draw that decides whether its pill is left.
 */
#include "entities/monsters/VectorKinds.h"

#include "engine/GameRandom.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

VectorBuzz::VectorBuzz() : Monster ("Vector Buzz", "Vector", 1.0f, 12, 6.0f, 1, 3)
{
    // Drawn once per monster, so a Buzz keeps its temper for life; act hunts only while this flag
    // is set.
    hostile = GameRandom::nextFloat() > 0.85f;
}

void VectorBuzz::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Vector Buzz zaps you!", 5); }

void VectorBuzz::onDeath (GameEngine& engine)
{
    drop (*this, engine, "Green Vector Pill", GameRandom::nextInt (5) >= 4);
}

VectorBoom::VectorBoom() : Monster ("Vector Boom", "Vector", 1.0f, 18, 7.0f, 1, 3) {}
void VectorBoom::act (GameEngine& engine) { hunt (*this, engine, "The Vector Boom zaps you!", 10); }
void VectorBoom::onDeath (GameEngine& engine) { drop (*this, engine, "Red Vector Pill", GameRandom::nextInt (6) >= 5); }
