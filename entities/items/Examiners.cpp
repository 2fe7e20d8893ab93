/*
 * Carries out close looks. The shared Examining helpers identify an item, report a creature's
 * health and maybe its nature, or pick one of nine remarks about the wanderer. Glasses use these
 * helpers, gated by their worn flag. applyToSelf toggles that flag and raises or lowers sight by
 * one to match. Only worn Glasses examine creatures or identify items, and identifying is limited
 * by identifyCharges. Each look that succeeds ends with countExamination.
 */
#include "entities/items/Examiners.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "engine/Player.h"
#include "engine/Registries.h"
#include "entities/items/ToolKit.h"

namespace Examining
{
void countExamination (Player& player)
{
    player.addScore (1);
    count ("Examine");
}

void identify (Item& other)
{
    // The name is taken before identifying, so the message can show the item both as it looked and
    // as it really is.
    auto before = other.shownName();
    other.setIdentified (true);
    post ("The " + before + " is a " + other.shownName() + "!");
}

void examineMonster (const Item& glass, const Monster& target)
{
    post ("You examine the " + target.name + " with the " + glass.shownName() + "...");
    post ("The " + target.name + "'s health is: " + juce::String (target.health) + ".");

    static const char* const genders[] = { "female.", "male.", "content.", "occasionally bewildered." };

    // The random draw happens before the range check, so it is used even when gender is outside 0
    // to 3. In that case no line is posted.
    if (GameRandom::nextFloat() > 0.5f && target.gender >= 0 && target.gender < 4)
        post ("The " + target.name + " is " + genders[target.gender]);
}

namespace
{
void findPotato (Player& player, bool realPotato)
{
    if (! realPotato)
    {
        post ("You find a potato behind your ear.");
        return;
    }

    // The rucksack holds as many items as the wanderer's strength. When it is full, the wanderer
    // only feels a sensation and no potato is made.
    if (player.inventory.size() >= player.strength)
    {
        post ("You feel a strange sensation behind your ear.");
        return;
    }

    post ("You find a potato behind your ear.");

    // If no Potato constructor is found, the message has already been posted and nothing is handed
    // over.
    if (auto found = createByName (getItemConstructors(), "Potato"))
        ToolKit::handOver (std::move (found), player);
}
} // namespace

void examineYourself (const Item& glass, Player& player, bool realPotato)
{
    post ("You examine yourself with the " + glass.name + "...");

    // The draw gives 0 to 8, so a draw of 8 lands in the default case.
    switch (GameRandom::nextInt (9))
    {
        case 0: post ("You realise you need to cut your nails."); break;
        case 1: post ("You realise you need to cut your hair."); break;
        case 2:
            post ("Your clothes have gone out of fashion.");
            post ("You resolve to get some new ones next time you pass a Top Shop.");
            break;
        case 3: findPotato (player, realPotato); break;
        case 4: post ("You see your name sewn into your underwear."); break;
        case 5: post ("You find someone has taped a 'Kick Me' sign to your back."); break;
        case 6:
            post ("You feel you have become more observant.");
            player.seeBetter (1);
            break;
        case 7:
            post ("You notice your biceps are bulging more than usual.");
            post ("You must have been working out.");
            player.getExtraHealthy (1);
            break;
        default:
        {
            static const char* const feelings[] = {
                "You feel empowered.",
                "You feel the need to adjust yourself.",
                "You feel content.",
                "You occasionally feel bewildered with the people around you.",
            };

            // The feeling is picked by the player's gender. A value outside 0 to 3 posts nothing.
            if (player.gender >= 0 && player.gender < 4)
                post (feelings[player.gender]);

            break;
        }
    }
}
} // namespace Examining

using namespace Examining;

//==============================================================================
void Glasses::applyToItem (Item& other, Player& player)
{
    // Glasses in the rucksack, or worn out of charges, do nothing and say nothing.
    if (! worn || identifyCharges < 1)
        return;

    identify (other);
    // The Glasses start with 3 charges. At 0 the early return makes them silent from then on.
    --identifyCharges;
    countExamination (player);
}

void Glasses::applyToMonster (Monster& target, Player& player)
{
    // Unlike applyToItem, an unworn pair used on a creature still says something.
    if (! worn)
    {
        post ("Nothing happens.");
        return;
    }

    examineMonster (*this, target);
    countExamination (player);
}

void Glasses::applyToSelf (Player& player)
{
    if (worn)
    {
        post ("You take the Glasses off...");
        player.goBlind (1);
    }
    else
    {
        post ("You put the Glasses on...");
        player.seeBetter (1);
    }

    // Putting the Glasses on adds one step of sight and taking them off removes one, so putting
    // them on and off leaves sight where it started.
    worn = ! worn;
}
