// The wanderer's actions: one per command, each deciding whether its turn ends and whether the
// monsters then act.

#include "core/CounterManager.h"
#include "core/Direction.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/Combat.h"
#include "engine/GameEngine.h"

void GameEngine::useUp (Item* item, const char* counterName)
{
    // The name is read before destroyItem deletes the item, which is why the message comes first.
    post ("The " + item->shownName() + item->usedUpText);
    player.destroyItem (item);
    count (counterName);
}

void GameEngine::movePlayer (int direction)
{
    auto target = juce::Point<int> (player.x, player.y) + Direction::offset (direction);

    // Moving into a monster attacks it instead. attack runs the monster turns itself, hence the
    // early return.
    if (auto* monster = monsterAt (target.x, target.y))
    {
        attack (*monster);
        return;
    }

    auto tile = level.map.getTile (target.x, target.y);

    // A blocked move ends no turn for the wanderer, yet the monsters still act below.
    if (tile != Wall && tile != Blank)
    {
        // Staggering picks its floor cells from this memory map.
        player.moveTo (target.x, target.y, &level.memory);
        count ("Walked");
        postArrivalNotes();
    }

    runMonsterTurns();
}

void GameEngine::postArrivalNotes()
{
    for (auto* item : level.items)
        if (item->x == player.x && item->y == player.y)
            post ("You see here a " + item->shownName());

    for (auto* piece : level.scenery)
        if (piece->x == player.x && piece->y == player.y)
            post ("You're standing on a " + piece->name);
}

void GameEngine::attack (Monster& target)
{
    auto* weapon = player.getWielded();

    // An incorporeal target takes neither a weapon nor fists; both cases end up at the message
    // below.
    if (weapon != nullptr && ! target.hasTrait ("Incorporeal"))
    {
        weapon->applyToMonster (target, player);
        target.attackedByPlayer = true;
        // A weapon blow costs two extra turns on top of the one endTurn adds below.
        player.addTurns (2);
        count ("Hit Monster");

        // The weapon may have left the rucksack inside its own call (given away).
        if (player.carries (weapon) && weapon->usesLeft == 0)
            useUp (weapon, "Broke Weapon");
    }
    else if (target.hasTrait ("Incorporeal"))
    {
        post ("Your weapon passes right through...");
        count ("Flailed Uselessly");
    }
    else
    {
        post ("You bash the " + target.name + " with your fists...");
        // Fists deal the strength bonus as plain damage, with no random draw here.
        target.health -= Combat::strengthBonus (player);
        target.attackedByPlayer = true;
        count ("Slapped Monster");
    }

    // Fire and Water hurt the wanderer whether or not the blow did anything.
    if (target.hasTrait ("Fire"))
    {
        post ("Ouch!  You got burnt.");
        player.hurt (8);
        count ("Got Burnt");
    }

    if (target.hasTrait ("Water"))
    {
        post ("You get wet.");
        player.hurt (1);
        count ("Got Wet");
    }

    // The turn ends before a dead target is handed to killMonster, and the monster turns come last
    // of all.
    player.endTurn();

    if (target.health <= 0)
        killMonster (&target, Killer::wanderer);

    runMonsterTurns();
}

void GameEngine::restPlayer()
{
    // A null map means resting never staggers. It still ends a turn, so sobering goes on.
    player.moveTo (player.x, player.y, nullptr);
    count ("Rested");
    runMonsterTurns();
}

void GameEngine::pickUpHere()
{
    juce::Array<Item*> found;

    for (auto* item : level.items)
        if (item->x == player.x && item->y == player.y)
            found.add (item);

    bool sceneryHere = false;

    // A bush may hand over a berry; index by index, as picking may change the list.
    for (int i = 0; i < level.scenery.size(); ++i)
    {
        auto* piece = level.scenery[i];

        if (piece->x == player.x && piece->y == player.y)
        {
            piece->onPickUp (*this);
            sceneryHere = true;
        }
    }

    // With no items here the action gives the monsters no turn, even when some scenery answered.
    if (found.isEmpty())
    {
        if (! sceneryHere)
            post ("Nothing to pick up.");

        return;
    }

    // Found items leave the floor before the pick-up. Whatever is not taken (all of them when the
    // rucksack is full) goes back onto the end of the floor list.
    for (auto* item : found)
        level.items.removeObject (item, false);

    player.pickUpItems (found);
    count ("Picked Up");

    for (auto* item : found)
        level.items.add (item);

    runMonsterTurns();
}

void GameEngine::dropItem (Item* item)
{
    if (! player.carries (item))
        return;

    // Dropping ends no turn and gives the monsters no move.
    player.removeItem (item);
    level.place (item, player.x, player.y);
    count ("Dropped");
}

void GameEngine::lookHere()
{
    bool sceneryHere = false;

    for (auto* piece : level.scenery)
    {
        if (piece->x == player.x && piece->y == player.y)
        {
            piece->onLook();
            sceneryHere = true;
        }
    }

    if (! sceneryHere)
        post ("Hmm...  This cave floor could use some dusting.");

    count ("Looked");
}

void GameEngine::danceHere()
{
    player.dance (*this);

    // The scenery answers after dance has already ended the turn; no monster turns follow here.
    for (int i = 0; i < level.scenery.size(); ++i)
        if (level.scenery[i]->x == player.x && level.scenery[i]->y == player.y)
            level.scenery[i]->onDance (player);
}

void GameEngine::applyItemToSelf (Item* item)
{
    // The monsters act even when the item is not carried.
    if (player.carries (item))
    {
        item->applyToSelf (player);

        // The item may leave the rucksack during its own use, so carrying is checked again before
        // it is used up.
        if (player.carries (item) && item->usesLeft == 0)
            useUp (item, "Applied Item to Self");
    }

    runMonsterTurns();
}

void GameEngine::applyItemToMonster (int targetX, int targetY, Item* item)
{
    if (player.carries (item))
    {
        if (auto* monster = monsterAt (targetX, targetY))
        {
            item->applyToMonster (*monster, player);
            count ("Applied Item to Monster");

            if (player.carries (item) && item->usesLeft == 0)
                useUp (item, "Broke Item");
        }
        else
        {
            post ("There is nothing there to apply the " + item->shownName() + " to.");
        }
    }

    runMonsterTurns();
}

void GameEngine::applyItemToItem (Item* item, Item* target)
{
    // Applying one carried item to another ends no turn and gives the monsters no move.
    if (! player.carries (item) || ! player.carries (target))
        return;

    item->applyToItem (*target, player);
    count ("Applied Item to Item");

    if (player.carries (item) && item->usesLeft == 0)
        useUp (item, "Broke Item");

    // The target may be the item itself, already gone.
    if (player.carries (target) && target->usesLeft == 0)
        useUp (target, "Broke Item");
}

void GameEngine::zapItem (int direction, Item* item)
{
    if (! player.carries (item))
        return;

    item->zap (direction, *this);
    count ("Zapped Monster");
    // Unlike the apply actions, zapping calls endTurn itself.
    player.endTurn();
    runMonsterTurns();

    // A gun's last charge is reported after the monsters have had their turn.
    if (player.carries (item) && item->usesLeft == 0)
        useUp (item, "Broke Gun");
}
