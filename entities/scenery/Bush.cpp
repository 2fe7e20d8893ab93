/*
 * Gives a bush a random berry kind and a count of berries. Each pick builds an item named after
 * the kind, hands it to the player and uses up one berry. A Magicberry bush also puts a Fairy on
 * the first floor tile found near it.
 */
#include "entities/scenery/Bush.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"
#include "entities/monsters/Magical.h"
#include "resources/Pictures.h"

namespace
{
// clang-format off
const char* const berryKinds[] = { "Blackberry", "Blueberry",    "Raspberry", "Strawberry",
                                   "Elderberry", "Gooseberry",   "Blackcurrant", "Grape",
                                   "Redcurrant", "Bramble",      "Evilberry",  "Magicberry" };
// clang-format on
} // namespace

// The kind is drawn before the count.
Bush::Bush() : Scenery ("Bush", 0.5f)
{
    auto kind = GameRandom::nextInt (12);
    berries = GameRandom::nextInt (3) + 1;
    extraText = berryKinds[kind];

    // A Magicberry bush holds only one berry, so it can be picked only once and releases at most
    // one fairy.
    if (extraText == "Magicberry")
        berries = 1;
}

juce::Image Bush::getImage()
{
    if (image.isNull())
        image = Pictures::get ("scenery_bush.png");

    return image;
}

void Bush::onLook() { post (berries >= 1 ? "This bush has berries of some kind." : "A bush."); }

void Bush::onPickUp (GameEngine& engine)
{
    if (berries < 1)
    {
        post ("There are no more berries on this bush.");
        return;
    }

    post ("You pick a berry...");
    --berries;

    // The item is looked up by the berry's own name, so every name in berryKinds needs a matching
    // item constructor; with no match, no berry is given but one is still used up.
    if (auto berry = createByName (getItemConstructors(), extraText))
    {
        juce::Array<Item*> handed { berry.get() };
        engine.player.pickUpItems (handed);

        // A full rucksack leaves the berry in the list: it falls and is lost.
        if (handed.isEmpty())
            berry.release();
    }

    // The fairy comes even when no berry item could be made.
    if (extraText == "Magicberry")
        releaseFairy (engine);
}

void Bush::releaseFairy (GameEngine& engine)
{
    // Scans the 7 by 7 square around the bush row by row from its top-left corner. For a bush at
    // (10, 5) that is rows 2 to 8 and columns 7 to 13, and the first Floor tile found gets the
    // fairy. When there is no floor in the square, no fairy appears.
    for (int row = y - 3; row <= y + 3; ++row)
    {
        for (int column = x - 3; column <= x + 3; ++column)
        {
            if (engine.level.map.getTile (column, row) == Floor)
            {
                engine.addMonster (new Fairy(), column, row);
                return;
            }
        }
    }
}
