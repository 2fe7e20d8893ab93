#include "entities/items/Bats.h"

#include "entities/items/ToolKit.h"

using namespace ToolKit;

namespace
{
const char* const bluntWarning = "Don't play with blunt objects.";
}

//==============================================================================
void CricketBat::applyToItem (Item&, Player&) { say (bluntWarning); }

void CricketBat::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "bash", Damage::upTo (16));
}

void CricketBat::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "bash", 15); }

//==============================================================================
void CricketBatWithNails::applyToItem (Item&, Player&) { say (bluntWarning); }

void CricketBatWithNails::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "bash", Damage::upTo (21));
}

void CricketBatWithNails::applyToSelf (Player& player) { hurtYourselfAndWear (*this, player, "bash", 20); }

//==============================================================================
void BigBat::applyToItem (Item&, Player&) { say (bluntWarning); }

void BigBat::applyToMonster (Monster& target, Player& player)
{
    hitAndWear (*this, target, player, "bash", Damage::upTo (101));
    forgetEverything (player);
}

void BigBat::applyToSelf (Player& player)
{
    hurtYourselfAndWear (*this, player, "bash", 100);
    forgetEverything (player);
}
