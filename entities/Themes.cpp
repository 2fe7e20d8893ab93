#include "entities/Themes.h"

#include "core/GameRandom.h"
#include "engine/LevelMap.h"
#include "engine/Registries.h"
#include "entities/monsters/Elementals.h"
#include "entities/monsters/Machines.h"
#include "entities/monsters/NethackKinds.h"
#include "entities/monsters/VectorKinds.h"

namespace
{
// Each maker draws exactly what it always drew: seeded games and replays depend on it.
std::unique_ptr<Monster> anyCreature (int levelNumber) { return randomMonsterFor (levelNumber); }

std::unique_ptr<Monster> vectorCreature (int)
{
    if (GameRandom::nextInt (3) < 2)
        return std::make_unique<VectorBuzz>();

    return std::make_unique<VectorBoom>();
}

std::unique_ptr<Monster> nethackCreature (int)
{
    auto k = GameRandom::nextInt (4);

    if (k < 2)
        return std::make_unique<NethackLichen>();

    if (k == 2)
        return std::make_unique<NethackNewt>();

    return std::make_unique<NethackFloatingEye>();
}

std::unique_ptr<Monster> castleGhost (int) { return std::make_unique<CastleGhost>(); }

// A castle lets no creature wander in; the engine still draws a cell for the one that does not come.
std::unique_ptr<Monster> nobody (int) { return nullptr; }

std::unique_ptr<Monster> machine (int)
{
    auto k = GameRandom::nextInt (3);

    if (k == 0)
        return std::make_unique<IndustrialTank>();

    if (k == 1)
        return std::make_unique<IndustrialPipes>();

    return std::make_unique<IndustrialVat>();
}

constexpr bool coinToss = true, always = false;

// clang-format off
// type,
//     arrival message, arrival counter,
//     wish counter, its period, whether the wish is a coin toss,
//     wall, floor, wanderer (eyes open, eyes closed),
//     the maker of a new level's creatures, the maker of a wanderer in (nullptr: none ever comes)
const std::vector<LevelTheme> themeRows {
    { Normal,
      nullptr, nullptr,
      nullptr, 0, always,
      "wall_normal.png", "floor_normal.png", "player_open.png", "player_closed.png",
      anyCreature, anyCreature },
    { Vector,
      "You gain some insight into the nature of reality...", "Vectorised",
      "Examine", 2, coinToss,
      "wall_vector.png", "floor_vector.png", "player_vector_open.png", "player_vector_closed.png",
      vectorCreature, vectorCreature },
    { Nethack,
      "You enter what seems to be an older, more primitive world...", "Nethacked",
      "Escaped the web", 18, always,
      "wall_nethack.png", "floor_nethack.png", "player_nethack.png", "player_nethack.png",
      nethackCreature, nethackCreature },
    { Castle,
      "You enter a spooky, haunted castle...", "Castled",
      "Broke Weapon", 2, coinToss,
      "wall_castle.png", "floor_castle.png", "player_open.png", "player_closed.png",
      castleGhost, nobody },
    { Industrial,
      "You stumble across what looks like an old factory...", "Harkwell'd",
      "Picked Up", 30, coinToss,
      "wall_industrial.png", "floor_industrial.png", "player_open.png", "player_closed.png",
      machine, nullptr },
};
// clang-format on
} // namespace

const std::vector<LevelTheme>& Themes::rows() { return themeRows; }
