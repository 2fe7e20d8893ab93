#include "entities/monsters/Plants.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

HungryPlant::HungryPlant() : Monster ("Hungry Plant", "Shrubbery", 0.7f, 15, 12.0f, 1, randomGender()) {}
void HungryPlant::act (GameEngine& engine) { hunt (*this, engine, "The Hungry Plant bites!", 2); }
void HungryPlant::onDeath (GameEngine& engine) { drop (*this, engine, "Lettuce", GameRandom::nextFloat() > 0.5f); }

Triffid::Triffid() : Monster ("Triffid", "Shrubbery", 0.8f, 35, 6.0f, 25, 3) {}

void Triffid::act (GameEngine& engine)
{
    hunt (*this, engine, [&engine]
          {
              MessageLog::getInstance().post ("The Triffid stings!");
              engine.player.hurt (8);

              if (GameRandom::nextFloat() > 0.975f)
              {
                  MessageLog::getInstance().post ("The Triffid's poison affects your sight!");
                  engine.player.goBlind (1);
              }
          });
}

void Triffid::onDeath (GameEngine& engine) { drop (*this, engine, "Cabbage", GameRandom::nextFloat() > 0.5f); }

AudreyII::AudreyII() : Monster ("Audrey II", "Shrubbery", 0.8f, 28, 3.0f, 18, 0) {}
void AudreyII::act (GameEngine& engine) { hunt (*this, engine, "Audrey II bites!", 6); }
void AudreyII::onDeath (GameEngine& engine) { drop (*this, engine, "Onion", GameRandom::nextFloat() > 0.5f); }
