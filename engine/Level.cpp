/*
 * Each place overload sets the thing's cell and appends it to the matching owned list, which then
 * deletes it with the level.
 */
#include "engine/Level.h"

namespace
{
template <class Thing>
Thing* putOn (juce::OwnedArray<Thing>& list, Thing* thing, int x, int y)
{
    thing->x = x;
    thing->y = y;
    return list.add (thing);
}
} // namespace

Item* Level::place (Item* item, int x, int y) { return putOn (items, item, x, y); }

Monster* Level::place (Monster* monster, int x, int y) { return putOn (monsters, monster, x, y); }

Scenery* Level::place (Scenery* piece, int x, int y) { return putOn (scenery, piece, x, y); }
