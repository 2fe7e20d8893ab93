/*
 * Connects the engine's Content interface to the game. Each override hands off to the kinds
 * registry, the theme rows or a special-level maker, and Content::game() returns the single
 * GameContent.
 */
#include "entities/GameContent.h"

#include "entities/AllKinds.h"
#include "entities/SpecialLevels.h"
#include "entities/Themes.h"
#include "entities/monsters/SeaCreatures.h"

// The function-local static is built on the first call, and every later call returns that same
// object.
Content& Content::game()
{
    static GameContent content;
    return content;
}

void GameContent::registerKinds() { AllKinds::registerEveryKind(); }

const std::vector<LevelTheme>& GameContent::themes() { return Themes::rows(); }

void GameContent::makeVault (GameEngine& engine) { SpecialLevels::makeVault (engine); }

void GameContent::makeEngineRoom (GameEngine& engine) { SpecialLevels::makeEngineRoom (engine); }

void GameContent::makeFirstTutorialRoom (GameEngine& engine) { SpecialLevels::makeFirstTutorialRoom (engine); }

void GameContent::makeSecondTutorialRoom (GameEngine& engine) { SpecialLevels::makeSecondTutorialRoom (engine); }

const std::vector<Content::CounterEvent>& GameContent::counterEvents()
{
    // counter            period  what happens
    static const std::vector<CounterEvent> events { { "Killed Octopus", 2, SpecialLevels::dreamOfAnOctopus } };
    return events;
}

// Each call makes a new BikiniWhale, and the caller owns it.
std::unique_ptr<Monster> GameContent::makeDancePartner() { return std::make_unique<BikiniWhale>(); }
