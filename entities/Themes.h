#pragma once

#include "engine/LevelTheme.h"

#include <vector>

/** The game's level themes, one row each, in the order of the level types (engine/LevelMap.h). */
namespace Themes
{
const std::vector<LevelTheme>& rows();
} // namespace Themes
