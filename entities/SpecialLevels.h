#pragma once

class GameEngine;

/** The levels that are not made at random: the vault and the engine room at the bottom of the
    stack, and the two rooms of the tutorial. Each makes the engine's current level whole. */
namespace SpecialLevels
{
/** Four rooms of treasure, one kind to a room, each door kept by a Rock Monster. */
void makeVault (GameEngine& engine);

/** The Planetary Engine in the middle of an open room. */
void makeEngineRoom (GameEngine& engine);

/** The first tutorial room, its signs, its Irn Bru, Lemonade and Magnifying Glass, and a bush. */
void makeFirstTutorialRoom (GameEngine& engine);

/** The second tutorial room: its signs and a Snail. */
void makeSecondTutorialRoom (GameEngine& engine);

/** Now and then an octopus killed brings in a psychedelic one, away from the stairs. */
void dreamOfAnOctopus (GameEngine& engine);
} // namespace SpecialLevels
