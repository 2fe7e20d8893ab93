/*
 * Carries out the bashes that every rock shares, and the two rocks that do more. Coal fed to the
 * Planetary Engine counts down the static coalNeeded. Gold is identified by biting it. Rocks::bash
 * leaves the damage to Combat::strike with the rock's own part, and both helpers spend a use only
 * when `wears` is set.
 */
#include "entities/items/Minerals.h"

#include "core/MessageLog.h"
#include "engine/Monster.h"
#include "engine/Player.h"

namespace Rocks
{
void bashYourself (Item& rock, Player& player, int damage, bool wears)
{
    post ("You bash yourself with the " + rock.shownName() + "...");
    player.hurt (damage);

    // With `wears` false the count stays put, so a Diamond turned on oneself never loses a use.
    if (wears)
        --rock.usesLeft;
}

void bash (Item& rock, Monster& target, const Player& player, Combat::Damage own, bool wears)
{
    post ("You bash the " + target.name + " with the " + rock.shownName() + "...");
    Combat::strike (target, player, own);

    if (wears)
        --rock.usesLeft;
}
} // namespace Rocks

//==============================================================================
void Coal::applyToSelf (Player& player) { Rocks::bashYourself (*this, player, 2, true); }

void Coal::applyToMonster (Monster& target, Player& player)
{
    // The engine is recognised by name alone, and feeding it deals it no damage.
    if (target.name == "Planetary Engine")
        feed (player);
    else
        Rocks::bash (*this, target, player, Combat::Damage::upTo (3), true);
}

void Coal::feed (Player& player)
{
    // coalNeeded is static, so lumps from any game count towards one total. With coalForTheEngine
    // at 4, the fourth lump takes it from 1 to 0 and restarts the engine.
    --coalNeeded;

    // Coal fed after the engine is running sets it going all over again.
    if (coalNeeded < 1)
    {
        post ("The Engine shudders and creaks...");
        post ("You hear enormous gears shift into motion...");
        post ("The planet suddenly lurches into life!");
        post ("You've done it!  The planet is turning again!  What will you do now?");
        player.markEngineRestarted();
    }
    else
    {
        post ("The Engine gurgles contentedly...");
    }

    // Only the first feeding of an unknown lump reveals it; a known lump skips the message.
    if (! isIdentified())
    {
        post ("The Black Rock was a piece of Coal!");
        setIdentified (true);
    }

    // Coal is made with one use, so a fed lump is finished.
    --usesLeft;
}

//==============================================================================
void Gold::applyToMonster (Monster& target, Player& player)
{
    // Gold passes `wears` false, so only biting spends its uses, and bashing never does.
    Rocks::bash (*this, target, player, Combat::Damage::exactly (1), false);
}

void Gold::applyToSelf (Player&)
{
    post ("You bite the " + shownName() + "...");

    if (! isIdentified())
    {
        post ("The Yellow Rock is Gold!");
        setIdentified (true);
    }

    // Gold starts with three uses, so the third bite finishes it.
    --usesLeft;
}
