/*
 * The four food creatures each hunt the wanderer with their own bite message and damage; the
 * Trifle and Tomato may leave their namesake food when they die.
 */
#include "entities/monsters/Foods.h"

#include "engine/GameRandom.h"
#include "entities/MonsterMoves.h"

using namespace MonsterMoves;

AngryTrifle::AngryTrifle() : Monster ("Angry Trifle", "Food", 0.7f, 8, 4.0f, 3, 3) {}
void AngryTrifle::act (GameEngine& engine) { hunt (*this, engine, "The Angry Trifle bites!", 2); }
// A nextFloat() draw above 0.5 gives roughly even odds of leaving a Trifle.
void AngryTrifle::onDeath (GameEngine& engine) { drop (*this, engine, "Trifle", GameRandom::nextFloat() > 0.5f); }

Haggis::Haggis() : Monster ("Haggis", "Food", 0.7f, 15, 3.0f, 5, 3) {}
void Haggis::act (GameEngine& engine) { hunt (*this, engine, "The Haggis bites!", 3); }

// The strongest food: 30 health, first met from level 15, and bites for 4.
RavenousTomato::RavenousTomato() : Monster ("Ravenous Tomato", "Food", 0.75f, 30, 3.0f, 15, 3) {}
void RavenousTomato::act (GameEngine& engine) { hunt (*this, engine, "The Ravenous Tomato bites!", 4); }
// Same even-odds draw as the Trifle, for a Tomato.
void RavenousTomato::onDeath (GameEngine& engine) { drop (*this, engine, "Tomato", GameRandom::nextFloat() > 0.5f); }

FuriousButter::FuriousButter() : Monster ("Furious Butter", "Food Flammable", 0.7f, 12, 4.0f, 5, 3) {}
void FuriousButter::act (GameEngine& engine) { hunt (*this, engine, "The Furious Butter bites!", 2); }
