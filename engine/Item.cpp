/*
 * Stores an item's constants as given and gives every kind a default zap that only posts a
 * refusal.
 */
#include "engine/Item.h"

#include "core/MessageLog.h"

Item::Item (const juce::String& itemName, const juce::String& unidentified, float itemRarity,
            const juce::String& usedUp, int uses)
    : name (itemName), unidentifiedName (unidentified), rarity (itemRarity), usedUpText (usedUp), usesLeft (uses)
{
}

void Item::zap (int, GameEngine&) { post ("You can't zap that."); }
