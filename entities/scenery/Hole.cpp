/*
 * Makes a hole that holds treasure on a 50/50 draw from nextInt (2). The first pick-up from a
 * treasure hole hands the player a random item and names it. From then on, and for holes with no
 * treasure, looking and picking up both report it as empty.
 */
#include "entities/scenery/Hole.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"
#include "resources/Pictures.h"

Hole::Hole() : Scenery ("Hole", 0.5f) { hasTreasure = GameRandom::nextInt (2) == 1; }

juce::Image Hole::getImage()
{
    if (image.isNull())
        image = Pictures::get ("scenery_hole.png");

    return image;
}

void Hole::onLook()
{
    post (hasTreasure ? "You see something glinting at the bottom of the hole." : "A hole in the ground.");
}

void Hole::onPickUp (GameEngine& engine)
{
    if (! hasTreasure)
    {
        post ("This hole is empty.");
        return;
    }

    // The treasure is lost for good even if no item could be made, as hasTreasure is cleared below
    // in every case.
    if (auto treasure = createRandom (getItemConstructors()))
    {
        // The name is read before the item is handed on, so the message never touches an item the
        // player may now own.
        auto shownName = treasure->shownName();
        juce::Array<Item*> handed { treasure.get() };
        engine.player.pickUpItems (handed);

        // A full rucksack leaves the treasure in the list: it is lost.
        if (handed.isEmpty())
            treasure.release();

        post ("You find a " + shownName + " at the bottom of the hole.");
    }

    hasTreasure = false;
}
