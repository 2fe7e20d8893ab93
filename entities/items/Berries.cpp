#include "entities/items/Berries.h"

#include "engine/Player.h"
#include "entities/Monster.h"
#include "entities/items/Consumables.h"

using namespace Consumables;

namespace
{
constexpr auto squishyMess = "You make a squishy mess...";
} // namespace

Blackberry::Blackberry() : ItemKind ("Blackberry", mysteryBerry, 0.8f, allGone, 1, "item_blackberry.png", mysteryBerryPicture) {}
void Blackberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Blackberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Blackberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Blueberry::Blueberry() : ItemKind ("Blueberry", mysteryBerry, 0.8f, allGone, 1, "item_blueberry.png", mysteryBerryPicture) {}
void Blueberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Blueberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Blueberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Raspberry::Raspberry() : ItemKind ("Raspberry", mysteryBerry, 0.8f, allGone, 1, "item_raspberry.png", mysteryBerryPicture) {}
void Raspberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Raspberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Raspberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Strawberry::Strawberry() : ItemKind ("Strawberry", mysteryBerry, 0.8f, allGone, 1, "item_strawberry.png", mysteryBerryPicture) {}
void Strawberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Strawberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Strawberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Elderberry::Elderberry() : ItemKind ("Elderberry", mysteryBerry, 0.8f, allGone, 1, "item_elderberry.png", mysteryBerryPicture) {}
void Elderberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Elderberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Elderberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Gooseberry::Gooseberry() : ItemKind ("Gooseberry", mysteryBerry, 0.8f, allGone, 1, "item_gooseberry.png", mysteryBerryPicture) {}
void Gooseberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Gooseberry::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Gooseberry::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Blackcurrant::Blackcurrant() : ItemKind ("Blackcurrant", mysteryBerry, 0.8f, allGone, 1, "item_blackcurrant.png", mysteryBerryPicture) {}
void Blackcurrant::applyToItem (Item&, Player&) { say (squishyMess); }
void Blackcurrant::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Blackcurrant::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Grape::Grape() : ItemKind ("Grape", mysteryBerry, 0.8f, allGone, 1, "item_grape.png", mysteryBerryPicture) {}
void Grape::applyToItem (Item&, Player&) { say (squishyMess); }
void Grape::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Grape::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

Redcurrant::Redcurrant() : ItemKind ("Redcurrant", mysteryBerry, 0.8f, allGone, 1, "item_redcurrant.png", mysteryBerryPicture) {}
void Redcurrant::applyToItem (Item&, Player&) { say (squishyMess); }
void Redcurrant::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void Redcurrant::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

//==============================================================================
Bramble::Bramble() : ItemKind ("Bramble", mysteryBerry, 0.8f, allGone, 1, "item_bramble.png", mysteryBerryPicture) {}
void Bramble::applyToItem (Item&, Player&) { say (squishyMess); }
void Bramble::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 2); }
void Bramble::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 2); }

Evilberry::Evilberry() : ItemKind ("Evilberry", mysteryBerry, 0.6f, allGone, 1, "item_evilberry.png", mysteryBerryPicture) {}
void Evilberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Evilberry::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, giving (*this, target), 13); }
void Evilberry::applyToSelf (Player& player) { hurtPlayer (*this, player, eating (*this), 12); }

Magicberry::Magicberry() : ItemKind ("Magicberry", mysteryBerry, 0.6f, allGone, 1, "item_magicberry.png", mysteryBerryPicture) {}
void Magicberry::applyToItem (Item&, Player&) { say (squishyMess); }
void Magicberry::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, giving (*this, target), 13); }

void Magicberry::applyToSelf (Player& player)
{
    say (eating (*this));
    player.heal (10);
    player.addScore (2);
    player.getExtraHealthy (2);
    maybeIdentifyEach (player);
    spendUse (*this);
}
