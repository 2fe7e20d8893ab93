/*
 * Gives the Newspaper and the Plaster their uses. The paper hits a creature through hitWith,
 * harder on Water or Rock creatures, and is read on oneself. The Plaster heals 2 on either a
 * creature or oneself. Each use spends one charge.
 */
#include "entities/items/Tools.h"

#include "engine/Monster.h"
#include "engine/Player.h"
#include "entities/items/ToolKit.h"

using namespace ToolKit;

//==============================================================================
void Newspaper::applyToItem (Item&, Player&) { post ("Maybe one day..."); }

void Newspaper::applyToMonster (Monster& target, Player& player)
{
    auto mindsPaper = target.hasTrait ("Water") || target.hasTrait ("Rock");
    // Water or Rock creatures get upTo (21); every other creature gets exactly 1.
    hitWith (*this, target, player, "hit", mindsPaper ? Combat::Damage::upTo (21) : Combat::Damage::exactly (1));

    // A swat with the paper is how a dog is told off, not attacked.
    if (target.name == "Dog")
        target.attackedByPlayer = false;

    --usesLeft;

    // Zeroing after the decrement means a fresh two-use paper is finished by a single swat at a
    // fiery creature.
    if (target.hasTrait ("Fire"))
        usesLeft = 0;
}

void Newspaper::applyToSelf (Player&)
{
    post ("You read the " + shownName() + ".  Hmm...  Interesting.");
    --usesLeft;
}

//==============================================================================
void Plaster::applyToItem (Item&, Player&) { post ("That's a silly thing to do."); }

void Plaster::applyToMonster (Monster& target, Player&)
{
    post ("You apply the " + shownName() + " to the " + target.name + "...");
    // The heal goes to the creature itself, so a Plaster can mend an enemy too.
    target.heal (2);
    --usesLeft;
}

void Plaster::applyToSelf (Player& player)
{
    post ("You apply the Plaster...");
    player.heal (2);
    --usesLeft;
}
