/*
 * Looks up a theme's row in the game's content; a type with no row gets the first row.
 */
#include "engine/LevelTheme.h"

#include "engine/Content.h"

const LevelTheme& LevelTheme::of (int type)
{
    for (auto& theme : all())
        if (theme.type == type)
            return theme;

    return all()[0];
}

const std::vector<LevelTheme>& LevelTheme::all() { return Content::game().themes(); }
