#include "entities/items/Guns.h"

#include "core/Direction.h"
#include "core/GameRandom.h"
#include "engine/GameEngine.h"
#include "entities/items/ToolKit.h"

using namespace ToolKit;

namespace
{
/** "You hit the Dog." and the loss; a shot creature turns on the wanderer like one struck by hand. */
template <class Effect>
void shoot (Monster& target, Effect effect)
{
    post ("You hit the " + target.name + ".");
    effect (target);
    target.attackedByPlayer = true;
}

/** A hit that takes a draw in [0, range) off the creature's health. */
auto losesUpTo (int range)
{
    return [range] (Monster& m) { m.health -= GameRandom::nextInt (range); };
}

/** The ray goes through walls and creatures alike, to the edge of the map. A direction that
    points nowhere would never reach an edge, so it hits nothing. */
void fireRay (GameEngine& engine, juce::Point<int> step, int damageRange)
{
    if (step.isOrigin())
        return;

    auto cell = juce::Point<int> (engine.player.x, engine.player.y) + step;

    for (; LevelMap::isInside (cell.x, cell.y); cell += step)
        if (auto* target = engine.monsterAt (cell.x, cell.y))
            shoot (*target, losesUpTo (damageRange));
}

/** A shot flies over plain floor and stops at the first creature, wall or map edge. */
Monster* projectileTarget (GameEngine& engine, juce::Point<int> step)
{
    auto cell = juce::Point<int> (engine.player.x, engine.player.y) + step;

    // Without a direction it would hover on the wanderer's own cell for ever.
    if (step.isOrigin() || engine.level.map.getTile (cell.x, cell.y) != Floor)
        return nullptr;

    for (;; cell += step)
    {
        if (! LevelMap::isInside (cell.x, cell.y))
            return nullptr;

        if (auto* target = engine.monsterAt (cell.x, cell.y))
            return target;

        if (engine.level.map.getTile (cell.x, cell.y) != Floor)
            return nullptr;
    }
}
} // namespace

namespace Guns
{
void whackEverything (GameEngine& engine, int damageRange)
{
    for (auto* target : engine.level.monsters)
        shoot (*target, losesUpTo (damageRange));
}

void puzzle (Item& whacker)
{
    post ("?");
    --whacker.usesLeft;
}
} // namespace Guns

//==============================================================================
void Raygun::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "shoot", 15); }

void Raygun::zap (int direction, GameEngine& engine)
{
    fireRay (engine, Direction::offset (direction), 16);
    --usesLeft;
}

//==============================================================================
void WaterPistol::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "shoot", 1); }

void WaterPistol::zap (int direction, GameEngine& engine)
{
    if (auto* target = projectileTarget (engine, Direction::offset (direction)))
        shoot (*target, [] (Monster& m) { m.health -= m.hasTrait ("Fire") ? GameRandom::nextInt (21) : 1; });

    --usesLeft;
}

//==============================================================================
void GooGun::applyToSelf (Player& player)
{
    post ("You shoot yourself with the " + shownName() + ".");
    player.setTurnLength (player.turnLength * 0.5f);
    --usesLeft;
}

void GooGun::zap (int direction, GameEngine& engine)
{
    // Goo hurries whatever it hits, the wanderer as well as a creature.
    if (auto* target = projectileTarget (engine, Direction::offset (direction)))
        shoot (*target, [] (Monster& m) { m.actionCost *= 0.5f; });

    --usesLeft;
}

//==============================================================================
void BrokenOmniwhacker::zap (int, GameEngine& engine)
{
    if (GameRandom::nextFloat() > 0.8f)
        Guns::whackEverything (engine, 11);
    else
        engine.player.hurt (10);

    --usesLeft;
}
