/*
 * The Triffid hunts with its own strike: each sting deals 8, and a draw above 0.975 (about one in
 * forty) also blinds the wanderer for 1.
 */
#include "entities/monsters/Plants.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void Triffid::act (GameEngine& engine)
{
    hunt (*this, engine,
          [&engine]
          {
              post ("The Triffid stings!");
              engine.player.hurt (8);

              if (GameRandom::nextFloat() > 0.975f)
              {
                  post ("The Triffid's poison affects your sight!");
                  engine.player.goBlind (1);
              }
          });
}

// Leaves a Cabbage at roughly even odds.
void Triffid::onDeath (GameEngine& engine) { drop (*this, engine, "Cabbage", GameRandom::nextFloat() > 0.5f); }
