/*
 * The whale wanders and now and then dances; both octopuses hunt with their own strikes, which may
 * change the wanderer's sight by one.
 */
#include "entities/monsters/SeaCreatures.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/MonsterMoves.h"

using namespace MonsterMoves;

void BikiniWhale::act (GameEngine& engine)
{
    // About one action in ten is spent dancing in place instead of moving.
    if (GameRandom::nextFloat() <= 0.1f)
        post ("The Bikini Whale shimmies and shakes!");
    else
        wander (*this, engine);
}

void BikiniWhale::onDeath (GameEngine&) { post ("You killed the party!"); }

void Octopus::act (GameEngine& engine)
{
    hunt (*this, engine,
          [&engine]
          {
              // A draw above 0.99, about one strike in a hundred, blinds instead of biting.
              if (GameRandom::nextFloat() > 0.99f)
              {
                  post ("The Octopus squirts you with ink!");
                  engine.player.goBlind (1);
              }
              else
              {
                  post ("The Octopus bites!");
                  engine.player.hurt (4);
              }
          });
}

void PsychedelicOctopus::act (GameEngine& engine)
{
    hunt (*this, engine,
          [&engine]
          {
              // Only this rare ink does anything; every other strike leaves the wanderer
              // untouched.
              if (GameRandom::nextFloat() > 0.99f)
              {
                  post ("The Psychedelic Octopus squirts you with ink!");
                  engine.player.seeBetter (1);
              }
          });
}
