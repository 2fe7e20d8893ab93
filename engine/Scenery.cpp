/*
 * Stores the shown name and rarity; the cell defaults to (1, 1).
 */
#include "engine/Scenery.h"

Scenery::Scenery (const juce::String& sceneryName, float sceneryRarity) : name (sceneryName), rarity (sceneryRarity) {}
