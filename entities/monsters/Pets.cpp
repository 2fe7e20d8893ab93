#include "entities/monsters/Pets.h"

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

namespace
{
void actAsPet (Monster& pet, bool& hostile, bool& friendly, GameEngine& engine, const char* contentMessage,
               const char* biteMessage)
{
    if (pet.attackedByPlayer)
    {
        hostile = true;
        friendly = false;
    }

    if (friendly)
    {
        if (GameRandom::nextFloat() > 0.75f)
            approachPlayer (pet, engine);
        else
            wander (pet, engine);

        if (GameRandom::nextFloat() > 0.95f)
            MessageLog::getInstance().post (contentMessage);
    }
    else if (hostile)
    {
        hunt (pet, engine, biteMessage, 2);
    }
    else
    {
        wander (pet, engine);
    }
}
} // namespace

Dog::Dog() : Monster ("Dog", "Canine", 0.7f, 8, 5.0f, 1, randomGender())
{
    hostile = GameRandom::nextFloat() > 0.75f;
    friendly = GameRandom::nextFloat() > 0.5f;
}

void Dog::act (GameEngine& engine)
{
    actAsPet (*this, hostile, friendly, engine, "The friendly dog barks happily.", "The Dog bites!");
}

Cat::Cat() : Monster ("Cat", "Feline", 0.7f, 8, 5.0f, 1, randomGender())
{
    hostile = GameRandom::nextFloat() > 0.75f;
    friendly = GameRandom::nextFloat() > 0.5f;
}

void Cat::act (GameEngine& engine)
{
    actAsPet (*this, hostile, friendly, engine, "The friendly cat purrs contentedly.", "The Cat bites!");
}
