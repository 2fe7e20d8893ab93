#include "entities/monsters/Machines.h"

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

IndustrialTank::IndustrialTank() : Monster ("Tank of some kind", "Metal", 1.0f, 75, 4.0f, 1, 3) {}
void IndustrialTank::onDeath (GameEngine& engine) { drop (*this, engine, "Girder", GameRandom::nextInt (3) == 0); }

IndustrialPipes::IndustrialPipes() : Monster ("Pipes", "Metal", 1.0f, 75, 4.0f, 1, 3) {}
void IndustrialPipes::onDeath (GameEngine& engine) { drop (*this, engine, "Girder", GameRandom::nextInt (3) == 0); }

IndustrialVat::IndustrialVat() : Monster ("Vat", "Metal", 1.0f, 75, 4.0f, 1, 3) {}
void IndustrialVat::onDeath (GameEngine& engine) { drop (*this, engine, "Girder", GameRandom::nextInt (3) == 0); }

PlanetaryEngine::PlanetaryEngine() : Monster ("Planetary Engine", "Special", 1.0f, 500, 100.0f, 50, 3) {}

void PlanetaryEngine::onDeath (GameEngine&)
{
    auto& log = MessageLog::getInstance();
    log.post ("My God!  You've destroyed the Engine!");
    log.post ("The planet will never turn again!");
    log.post ("You've condemned us all to a life of eternal unchanging-ness...");
}
