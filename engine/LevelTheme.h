#pragma once

#include <memory>
#include <vector>

class Monster;

/** The style a level is drawn and stocked in, as one row: how the wanderer is told of it, which
    counter wishes for it, its pictures and the creatures it makes. The engine and the map view
    read themes only through these rows; the type is what a level's map keeps and its file stores.

    To add a theme: a LevelType value in LevelMap.h, a row in entities/Themes.cpp, its pictures. */
struct LevelTheme
{
    /** Makes one creature for a level of the given number; may make none. */
    using CreatureMaker = std::unique_ptr<Monster> (*) (int levelNumber);

    int type;

    const char* arrivalMessage; // posted on entering a new level of this theme (nullptr: none)
    const char* arrivalCounter; // counted at the same moment
    const char* wishCounter;    // each period of this counter wishes for the theme (nullptr: none)
    int wishPeriod;
    bool wishIsCoinToss; // the wish comes true on one draw in two; otherwise always

    const char* wallPicture;
    const char* floorPicture;
    const char* playerOpenPicture;
    const char* playerClosedPicture;

    CreatureMaker makeStockCreature; // stocks a new level of this theme
    CreatureMaker makeWanderer;      // now and then walks in; nullptr: nothing ever does

    /** The row of a type; any type without one reads as the ordinary theme. */
    static const LevelTheme& of (int type);

    /** Every row, in the order of the types: the row of type t is all()[t]. */
    static const std::vector<LevelTheme>& all();
};
