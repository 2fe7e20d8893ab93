#include "entities/monsters/Spiders.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"
#include "records/CounterManager.h"

using namespace MonsterMoves;

BabySpider::BabySpider() : Monster ("Baby Spider", "Arachnid Small", 0.7f, 5, 3.0f, 1, randomGender()) {}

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
    auto& log = MessageLog::getInstance();
    log.post ("The Baby Spider calls for its Mummy!");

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
    log.post ("Nothing happened.");
}

void BabySpider::onDeath (GameEngine&) { CounterManager::getInstance().add ("Escaped the web"); }

MummySpider::MummySpider() : Monster ("Mummy Spider", "Arachnid", 0.7f, 25, 3.5f, 7, 0) {}
void MummySpider::act (GameEngine& engine) { hunt (*this, engine, "The Mummy Spider bites!", 3); }
void MummySpider::onDeath (GameEngine&) { CounterManager::getInstance().add ("Escaped the web"); }

DaddySpider::DaddySpider() : Monster ("Daddy Spider", "Arachnid", 0.8f, 15, 10.0f, 3, 1) {}
void DaddySpider::act (GameEngine& engine) { hunt (*this, engine, "The Daddy Spider bites!", 3); }
void DaddySpider::onDeath (GameEngine&) { CounterManager::getInstance().add ("Escaped the web"); }
