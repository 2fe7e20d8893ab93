#pragma once

#include <juce_core/juce_core.h>

/** The contact sheets per family (terrain, the wanderer, overlays, creatures, items, scenery,
    folder and icon), made from the pictures built into the program and the game's own kinds,
    so every kind appears under the name the game shows. */
namespace ArtFamilies
{
/** Writes one PNG per family (items and the like split over several) into folder, and returns
    what went wrong; empty when every sheet was written. */
juce::StringArray writeSheets (const juce::File& folder);
} // namespace ArtFamilies
