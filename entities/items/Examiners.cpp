#include "entities/items/Examiners.h"

#include "engine/GameRandom.h"
#include "engine/Player.h"
#include "entities/Monster.h"
#include "entities/Registries.h"
#include "entities/items/ToolKit.h"
#include "records/CounterManager.h"

using namespace ToolKit;

namespace
{
/** Every close look is worth a point. */
void countExamination (Player& player)
{
    player.addScore (1);
    CounterManager::getInstance().add ("Examine");
}

/** The item's whole kind becomes known. */
void identify (Item& other)
{
    auto before = other.shownName();
    other.setIdentified (true);
    say ("The " + before + " is a " + other.shownName() + "!");
}

void examineMonster (const Item& glass, const Monster& target)
{
    say ("You examine the " + target.name + " with the " + glass.shownName() + "...");
    say ("The " + target.name + "'s health is: " + juce::String (target.health) + ".");

    static const char* const genders[] = { "female.", "male.", "content.", "occasionally bewildered." };

    if (GameRandom::nextFloat() > 0.5f && target.gender >= 0 && target.gender < 4)
        say ("The " + target.name + " is " + genders[target.gender]);
}

/** What a potato behind the ear turns into: a real one for the ordinary glass (when there is
    room for it), only a fancy for the super one. */
enum class EarFind
{
    realPotato,
    imaginedPotato
};

void findPotato (Player& player, EarFind find)
{
    if (find == EarFind::imaginedPotato)
    {
        say ("You find a potato behind your ear.");
        return;
    }

    if (player.inventory.size() >= player.strength)
    {
        say ("You feel a strange sensation behind your ear.");
        return;
    }

    say ("You find a potato behind your ear.");

    if (auto found = createByName (getItemConstructors(), "Potato"))
        handOver (std::move (found), player);
}

void examineYourself (Item& glass, Player& player, EarFind find)
{
    say ("You examine yourself with the " + glass.name + "...");

    switch (GameRandom::nextInt (9))
    {
        case 0: say ("You realise you need to cut your nails."); break;
        case 1: say ("You realise you need to cut your hair."); break;
        case 2:
            say ("Your clothes have gone out of fashion.");
            say ("You resolve to get some new ones next time you pass a Top Shop.");
            break;
        case 3: findPotato (player, find); break;
        case 4: say ("You see your name sewn into your underwear."); break;
        case 5: say ("You find someone has taped a 'Kick Me' sign to your back."); break;
        case 6:
            say ("You feel you have become more observant.");
            player.seeBetter (1);
            break;
        case 7:
            say ("You notice your biceps are bulging more than usual.");
            say ("You must have been working out.");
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

            if (player.gender >= 0 && player.gender < 4)
                say (feelings[player.gender]);

            break;
        }
    }

    --glass.usesLeft;
    countExamination (player);
}

/** What both magnifying glasses do to an item or a creature: one use per look. */
void magnifyItem (Item& glass, Item& other, Player& player)
{
    identify (other);
    --glass.usesLeft;
    countExamination (player);
}

void magnifyMonster (Item& glass, const Monster& target, Player& player)
{
    examineMonster (glass, target);
    --glass.usesLeft;
    countExamination (player);
}
} // namespace

//==============================================================================
void MagnifyingGlass::applyToItem (Item& other, Player& player) { magnifyItem (*this, other, player); }

void MagnifyingGlass::applyToMonster (Monster& target, Player& player)
{
    magnifyMonster (*this, target, player);
}

void MagnifyingGlass::applyToSelf (Player& player) { examineYourself (*this, player, EarFind::realPotato); }

//==============================================================================
void SuperMagnifyingGlass::applyToItem (Item& other, Player& player) { magnifyItem (*this, other, player); }

void SuperMagnifyingGlass::applyToMonster (Monster& target, Player& player)
{
    magnifyMonster (*this, target, player);
}

void SuperMagnifyingGlass::applyToSelf (Player& player)
{
    examineYourself (*this, player, EarFind::imaginedPotato);
}

//==============================================================================
void Glasses::applyToItem (Item& other, Player& player)
{
    // Glasses in the rucksack, or worn out of charges, do nothing and say nothing.
    if (! worn || identifyCharges < 1)
        return;

    identify (other);
    --identifyCharges;
    countExamination (player);
}

void Glasses::applyToMonster (Monster& target, Player& player)
{
    if (! worn)
    {
        say ("Nothing happens.");
        return;
    }

    examineMonster (*this, target);
    countExamination (player);
}

void Glasses::applyToSelf (Player& player)
{
    if (worn)
    {
        say ("You take the Glasses off...");
        player.goBlind (1);
    }
    else
    {
        say ("You put the Glasses on...");
        player.seeBetter (1);
    }

    worn = ! worn;
}
