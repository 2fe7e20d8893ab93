#include "entities/items/Hammers.h"

#include "engine/GameRandom.h"
#include "engine/Player.h"
#include "entities/Monster.h"
#include "entities/Registries.h"
#include "entities/items/ToolKit.h"

using namespace ToolKit;

//==============================================================================
void ClawHammer::applyToItem (Item&, Player&) { say ("Not yet..."); }

void ClawHammer::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "hammer", Damage::upTo (16));
}

void ClawHammer::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "hammer", 15); }

//==============================================================================
void Mallet::applyToItem (Item&, Player&) { say ("Not yet..."); }

void Mallet::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "hammer", Damage::upTo (13));
}

void Mallet::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "hammer", 12); }

//==============================================================================
void Sledgehammer::applyToItem (Item&, Player&) { say ("Not yet..."); }

void Sledgehammer::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "hammer", Damage::upTo (19));
}

void Sledgehammer::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "hammer", 18); }

//==============================================================================
void IndustrialGirder::applyToItem (Item& other, Player& player)
{
    auto irnBru = other.name == "Bottled Water" ? createByName (getItemConstructors(), "Irn Bru") : nullptr;

    if (irnBru == nullptr)
    {
        say ("Nope...");
        return;
    }

    say ("You made some Irn Bru!");
    irnBru->setIdentified (true);
    handOver (std::move (irnBru), player);
    useUpIngredient (other);
    useUpIngredient (*this);
}

void IndustrialGirder::applyToMonster (Monster& target, Player&)
{
    say ("You hit the " + target.name + " with the " + shownName() + "...");
    target.health -= GameRandom::nextInt (21);
    --usesLeft;
}

void IndustrialGirder::applyToSelf (Player& player)
{
    say ("You hit yourself with the " + shownName() + "...");
    player.hurt (20);
    --usesLeft;
}
