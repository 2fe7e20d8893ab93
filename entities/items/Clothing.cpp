/*
 * Provides the shared wearing helpers and the Onion Ring. putOnOrTakeOff flips the worn flag and
 * scales the player's turn length. giveAway refuses while the item is worn, and otherwise scales
 * the target's action cost. leaveForever deletes the item if the player carries it.
 */
#include "entities/items/Clothing.h"

#include "core/MessageLog.h"
#include "engine/Monster.h"
#include "engine/Player.h"

namespace Wearing
{
void putOnOrTakeOff (Item& clothing, bool& worn, Player& player, float puttingOn, float takingOff)
{
    if (worn)
    {
        post ("You take the " + clothing.shownName() + " off...");
        // Speedy Boots, for example, multiply by 0.5 going on and 2.0 coming off, so a turn length
        // of 10 goes to 5 and back to 10.
        player.setTurnLength (player.turnLength * takingOff);
    }
    else
    {
        post ("You put the " + clothing.shownName() + " on...");
        player.setTurnLength (player.turnLength * puttingOn);
    }

    // The flag flips after the message, so the message reflects the state before this call.
    worn = ! worn;
}

bool giveAway (Item& clothing, bool worn, const char* refusal, Monster& target, float actionCostFactor)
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

void leaveForever (Item& clothing, Player& player)
{
    if (player.carries (&clothing))
    {
        player.removeItem (&clothing);
        // After this delete the item no longer exists, so the caller must return without touching
        // it.
        delete &clothing;
    }
}
} // namespace Wearing

//==============================================================================
void OnionRing::applyToSelf (Player& player)
{
    // The flag is read before putOnOrTakeOff flips it, so taking the ring off takes away exactly
    // the 16 that putting it on gave.
    auto takingOff = worn;
    Wearing::putOnOrTakeOff (*this, worn, player, 8.0f, 0.125f);
    player.getExtraHealthy (takingOff ? -16 : 16);
}

void OnionRing::applyToMonster (Monster& target, Player& player)
{
    if (Wearing::giveAway (*this, worn, "You're already wearing it.", target, 8.0f))
    {
        // The target heals before leaveForever, because after that call this object may already be
        // deleted.
        target.heal (16);
        Wearing::leaveForever (*this, player);
    }
}
