#include "entities/monsters/Slimy.h"

#include "engine/GameEngine.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

Snail::Snail() : Monster ("Snail", "Mollusc Slime", 0.7f, 3, 15.0f, 1, 2) {}
void Snail::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Snail bites!", 1); }

AngrySnail::AngrySnail() : Monster ("Angry Snail", "Mollusc Slime", 0.825f, 5, 12.0f, 1, 2) {}
void AngrySnail::act (GameEngine& engine) { hunt (*this, engine, "The Angry Snail bites!", 1); }

Worm::Worm() : Monster ("Worm", "Worm Slime", 0.6f, 3, 4.0f, 1, 2) {}
void Worm::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Worm bites!", 1); }

void Worm::onDeath (GameEngine& engine)
{
    if (GameRandom::nextFloat() > 0.9f)
    {
        MessageLog::getInstance().post ("That was no worm...");
        engine.addMonster (new MineFisher(), x, y);
    }
}

MineFisher::MineFisher() : Monster ("Mine Angler", "Cave", 1.0f, 30, 6.0f, 1, 0) {}
void MineFisher::act (GameEngine& engine) { hunt (*this, engine, "The Mine Angler bites!", 6); }

GreenBlob::GreenBlob() : Monster ("Green Blob", "Slime", 0.7f, 10, 4.0f, 1, 3) {}
void GreenBlob::act (GameEngine& engine) { huntWhenHostile (*this, hostile, engine, "The Green Blob slimes you!", 2); }

BlueBlob::BlueBlob() : Monster ("Blue Blob", "Slime", 0.9f, 15, 6.0f, 1, 3) {}
void BlueBlob::act (GameEngine& engine) { hunt (*this, engine, "The Blue Blob slimes you!", 3); }

RedBlob::RedBlob() : Monster ("Red Blob", "Slime", 0.9f, 30, 3.0f, 6, 3) {}
void RedBlob::act (GameEngine& engine) { hunt (*this, engine, "The Red Blob slimes you!", 3); }
