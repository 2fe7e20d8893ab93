#pragma once

#include "engine/LevelTheme.h"

#include <memory>
#include <vector>

class GameEngine;
class Monster;

/** What the engine is given by the game's content (entities/): every kind, the theme rows, the
    special levels and the creatures that events bring. The engine names no kind of its own: it
    asks this, and the content answers through its kinds.

    Every maker draws exactly what the game always drew at that moment: seeded games and
    recordings depend on it. */
class Content
{
public:
    virtual ~Content() = default;

    /** Adds every kind to its registry, in one fixed order; a second call adds nothing. */
    virtual void registerKinds() = 0;

    /** The theme rows, in the order of the level types: the row of type t is themes()[t]. */
    virtual const std::vector<LevelTheme>& themes() = 0;

    /** Make the current level the vault (GameEngine::vaultLevel), the engine room
        (GameEngine::engineRoomLevel), or one of the two tutorial rooms. */
    virtual void makeVault (GameEngine& engine) = 0;
    virtual void makeEngineRoom (GameEngine& engine) = 0;
    virtual void makeFirstTutorialRoom (GameEngine& engine) = 0;
    virtual void makeSecondTutorialRoom (GameEngine& engine) = 0;

    /** A counter of the content's own: every `period` of it, `happen` runs (a creature brought
        in, say). The engine listens to these after the themes' wishes. */
    struct CounterEvent
    {
        const char* counter;
        int period;
        void (*happen) (GameEngine& engine);
    };

    virtual const std::vector<CounterEvent>& counterEvents() = 0;

    /** The creature that the last of the wanderer's dances calls up beside it. */
    virtual std::unique_ptr<Monster> makeDancePartner() = 0;

    /** The game's own content (entities/GameContent.cpp). */
    static Content& game();
};
