#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

class GameEngine;
class Monster;

/** The movement rules creatures share: headings, a random step, a bounded path search towards
    the wanderer or a point, and the behaviours that many kinds are built from. */
namespace MonsterMoves
{
/** Headings turn by 45 degrees: 0 down, 1 down-right, 2 right, 3 up-right, 4 up, 5 up-left,
    6 left, 7 down-left. */
juce::Point<int> stepFrom (int x, int y, int heading);
int headingTowards (int fromX, int fromY, int toX, int toY);

/** One step to a random free floor cell around, or none when boxed in. */
void wander (Monster& monster, GameEngine& engine);

/** A depth-first search for the target cell without a visited set; the shared counter stops
    the whole search once it passes 127 steps. */
bool pathSearch (int x, int y, GameEngine& engine, int& counter);
bool pathSearchTo (int x, int y, int targetX, int targetY, GameEngine& engine, int& counter);

/** Steps towards the wanderer along the shortest search; false when the best step is the
    wanderer's own cell (the monster is next to it and should strike). */
bool approachPlayer (Monster& monster, GameEngine& engine);
bool approachPoint (Monster& monster, GameEngine& engine, int targetX, int targetY);

/** Within 8 cells: approach, or strike when next to the wanderer; farther away: wander. */
void hunt (Monster& monster, GameEngine& engine, const std::function<void()>& strike);

/** Hunts with a plain strike: the message, then up to `damage` health lost. */
void hunt (Monster& monster, GameEngine& engine, const juce::String& message, int damage);

/** Whether the wanderer stands within `distance` cells in both directions. */
bool playerWithin (const Monster& monster, const GameEngine& engine, int distance);

/** Hunts once hostile (a blow from the wanderer makes it so); wanders otherwise. */
void huntWhenHostile (Monster& monster, bool& hostile, GameEngine& engine, const juce::String& message, int damage);

/** Makes for the middle of the other monsters of its name; wanders when it has none. */
void flock (Monster& monster, GameEngine& engine);

/** With the chance given, leaves an item of the kind named on the monster's cell. */
void drop (Monster& monster, GameEngine& engine, const juce::String& itemName, bool chanceHolds);
} // namespace MonsterMoves
