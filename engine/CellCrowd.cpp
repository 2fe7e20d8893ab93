/*
 * Keeps a count of creatures on each cell through one monster pass. start counts every monster
 * afresh, beginAct takes the acting creature out of the counts, endAct puts it back wherever it
 * moved, and isTaken adds the acting creature's own cell to the counts.
 */
#include "engine/CellCrowd.h"

void CellCrowd::start (const juce::OwnedArray<Monster>& monsters)
{
    counting = true;
    acting = nullptr;
    creatures.fill (0);

    for (auto* creature : monsters)
        arrive (*creature);
}

void CellCrowd::stop()
{
    counting = false;
    acting = nullptr;
}

void CellCrowd::beginAct (const Monster& creature)
{
    leave (creature);
    acting = &creature;
}

void CellCrowd::endAct (const Monster& creature)
{
    acting = nullptr;
    arrive (creature);
}

std::optional<bool> CellCrowd::isTaken (int x, int y) const
{
    if (! counting || ! LevelMap::isInside (x, y))
        return std::nullopt;

    return creatures[(size_t) indexOf (x, y)] > 0 || (acting != nullptr && acting->x == x && acting->y == y);
}

void CellCrowd::add (const Monster& creature, int change)
{
    if (counting && LevelMap::isInside (creature.x, creature.y))
        creatures[(size_t) indexOf (creature.x, creature.y)] += change;
}
