#pragma once

#include "engine/LevelMap.h"
#include "engine/Monster.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

/** The pictures the map draws on each cell for the creatures standing there, in drawing order,
    with a pile of identical creatures drawn once for the very pixels drawing each gives. The
    grouping is kept from frame to frame and made again only when a creature has arrived, left,
    moved or changed places in the list, so a frame costs the same however high a pile grows.
    A creature's picture is its kind's, so a kind stands for its picture. */
class CreaturePiles final
{
public:
    /** Brings the grouping up to date with the creatures as they stand; `unscaled` when the map
        is drawn at whole pixels. */
    void update (const juce::OwnedArray<Monster>& creatures, bool unscaled);

    /** The pictures to draw on a cell, in order. */
    const std::vector<juce::Image>& picturesAt (int x, int y) const;

private:
    struct Standing
    {
        const Monster* creature;
        const std::type_info* kind;
        int x, y;

        bool operator== (const Standing& other) const
        {
            return creature == other.creature && *kind == *other.kind && x == other.x && y == other.y;
        }
    };

    static Standing standingOf (const Monster& creature);
    bool isUpToDate (const juce::OwnedArray<Monster>& creatures, bool unscaled) const;
    void group (const juce::OwnedArray<Monster>& creatures, bool unscaled);

    std::vector<Standing> grouped;
    bool groupedUnscaled = true;
    std::vector<std::vector<juce::Image>> cells { (size_t) LevelMap::cellCount };
    std::map<std::pair<int, int>, std::vector<juce::Image>> offTheGrid;
    const std::vector<juce::Image> nothing {};
};
