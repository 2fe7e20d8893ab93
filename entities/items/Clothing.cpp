#include "entities/items/Clothing.h"

#include "engine/MessageLog.h"
#include "engine/Player.h"
#include "entities/Monster.h"

namespace
{
void post (const juce::String& text) { MessageLog::getInstance().post (text); }

const char* const mysteryShoes = "item_mystery_shoes.png";

/** Puts the thing on or takes it off, the wanderer's turn length multiplied by the factor of
    the change. */
void putOnOrTakeOff (Item& clothing, bool& worn, Player& player, float puttingOn, float takingOff)
{
    if (worn)
    {
        post ("You take the " + clothing.shownName() + " off...");
        player.setTurnLength (player.turnLength * takingOff);
    }
    else
    {
        post ("You put the " + clothing.shownName() + " on...");
        player.setTurnLength (player.turnLength * puttingOn);
    }

    worn = ! worn;
}

/** Hands the thing to the creature, whose actions then take `actionCostFactor` times as long;
    something being worn stays where it is. Returns whether it changed hands. */
bool handOver (Item& clothing, bool worn, const char* refusal, Monster& target, float actionCostFactor)
{
    if (worn)
    {
        post (refusal);
        return false;
    }

    post ("You give the " + clothing.shownName() + " to the " + target.name + "...");
    target.actionCost *= actionCostFactor;
    return true;
}

/** What was given away is gone for good: the caller must not touch `clothing` afterwards.
    Only the rucksack's own things are destroyed; whoever else holds it keeps it. */
void leaveForever (Item& clothing, Player& player)
{
    if (player.carries (&clothing))
    {
        player.removeItem (&clothing);
        delete &clothing;
    }
}
} // namespace

//==============================================================================
SpeedyBoots::SpeedyBoots()
    : ItemKind ("Speedy Boots", "Mystery Shoes", 0.875f, " mysteriously disappear.", -1,
                "item_speedy_boots.png", mysteryShoes)
{
}

void SpeedyBoots::applyToSelf (Player& player) { putOnOrTakeOff (*this, worn, player, 0.5f, 2.0f); }
void SpeedyBoots::applyToItem (Item&, Player&) { post ("Nope..."); }

void SpeedyBoots::applyToMonster (Monster& target, Player& player)
{
    if (handOver (*this, worn, "You're already wearing them.", target, 0.5f))
        leaveForever (*this, player);
}

//==============================================================================
StickyBoots::StickyBoots()
    : ItemKind ("Sticky Boots", "Mystery Shoes", 0.85f, " mysteriously disappear.", -1,
                "item_sticky_boots.png", mysteryShoes)
{
}

void StickyBoots::applyToSelf (Player& player) { putOnOrTakeOff (*this, worn, player, 2.0f, 0.5f); }
void StickyBoots::applyToItem (Item&, Player&) { post ("Nope..."); }

void StickyBoots::applyToMonster (Monster& target, Player& player)
{
    if (handOver (*this, worn, "You're already wearing them.", target, 2.0f))
        leaveForever (*this, player);
}

//==============================================================================
OnionRing::OnionRing()
    : ItemKind ("Onion Ring", "Onion Ring", 0.999f, " mysteriously disappear.", -1, "item_onion_ring.png")
{
}

void OnionRing::applyToItem (Item&, Player&) { post ("Nope..."); }

void OnionRing::applyToSelf (Player& player)
{
    auto takingOff = worn;
    putOnOrTakeOff (*this, worn, player, 8.0f, 0.125f);
    player.getExtraHealthy (takingOff ? -16 : 16);
}

void OnionRing::applyToMonster (Monster& target, Player& player)
{
    if (handOver (*this, worn, "You're already wearing it.", target, 8.0f))
    {
        target.heal (16);
        leaveForever (*this, player);
    }
}
