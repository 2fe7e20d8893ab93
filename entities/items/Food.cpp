#include "entities/items/Food.h"

#include "engine/GameRandom.h"
#include "engine/Player.h"
#include "entities/Monster.h"
#include "entities/items/Consumables.h"

using namespace Consumables;

namespace
{
constexpr auto cakesAreForEating = "Cakes are for eating!";
constexpr auto nope = "Nope...";
} // namespace

//==============================================================================
Cake::Cake() : ItemKind ("Cake", "Cake", 0.75f, allGone, 1, "item_cake.png") {}
void Cake::applyToItem (Item&, Player&) { say (cakesAreForEating); }
void Cake::applyToMonster (Monster& target, Player&) { healMonster (*this, target, feeding (*this, target), 10); }
void Cake::applyToSelf (Player& player) { healPlayer (*this, player, "You eat the cake...", 10); }

Trifle::Trifle() : ItemKind ("Trifle", "Trifle", 0.75f, allGone, 1, "item_trifle.png") {}
void Trifle::applyToItem (Item&, Player&) { say ("Trifles are for eating!"); }
void Trifle::applyToMonster (Monster& target, Player&) { healMonster (*this, target, feeding (*this, target), 5); }
void Trifle::applyToSelf (Player& player) { healPlayer (*this, player, "You eat the trifle...", 5); }

// Until it is known it passes for a plain log, and looks like the one the bats are made of.
YuleLog::YuleLog() : ItemKind ("Yule Log", "Log", 0.85f, allGone, 1, "item_yule_log.png", "item_log.png") {}
void YuleLog::applyToItem (Item&, Player&) { say (cakesAreForEating); }
void YuleLog::applyToMonster (Monster& target, Player&) { healMonster (*this, target, feeding (*this, target), 10); }
void YuleLog::applyToSelf (Player& player) { healPlayer (*this, player, "You eat the yule log...", 10); }

CheeseSandwich::CheeseSandwich() : ItemKind ("Cheese Sandwich", "Cheese Sandwich", 0.65f, allGone, 1, "item_cheese_sandwich.png") {}
void CheeseSandwich::applyToItem (Item&, Player&) { say (sillyThing); }
void CheeseSandwich::applyToSelf (Player& player) { healPlayer (*this, player, "You eat the Cheese Sandwich...", 2); }

void CheeseSandwich::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, "You feed the " + target.name + " the " + shownName() + "...", 2);
}

WeakLemonDrink::WeakLemonDrink() : ItemKind ("Weak Lemon Drink", "Weak Lemon Drink", 0.7f, allGone, 2, "item_weak_lemon_drink.png") {}
void WeakLemonDrink::applyToItem (Item&, Player&) { say (sillyThing); }
void WeakLemonDrink::applyToSelf (Player& player) { healPlayer (*this, player, "You drink the Weak Lemon Drink...", 1); }

void WeakLemonDrink::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, "You splash the " + target.name + " with the " + shownName() + "...", 1);
}

//==============================================================================
// Left behind by creatures of the themed levels; never found lying about at random.

NethackFoodRation::NethackFoodRation() : ItemKind ("Food Ration", "Food Ration", 1.0f, allGone, 1, "item_food_ration.png") {}
void NethackFoodRation::applyToItem (Item&, Player&) { say (nope); }
void NethackFoodRation::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 10); }
void NethackFoodRation::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 10); }

CastleEctoplasm::CastleEctoplasm() : ItemKind ("Ectoplasm", "Ectoplasm", 1.0f, allGone, 1, "item_ectoplasm.png") {}
void CastleEctoplasm::applyToItem (Item&, Player&) { say (nope); }
void CastleEctoplasm::applyToMonster (Monster& target, Player&) { healMonster (*this, target, giving (*this, target), 1); }
void CastleEctoplasm::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), 1); }

VectorPillGreen::VectorPillGreen() : ItemKind ("Green Vector Pill", "Green Vector Pill", 1.0f, allGone, 1, "item_green_vector_pill.png") {}
void VectorPillGreen::applyToItem (Item&, Player&) { say (nope); }
void VectorPillGreen::applyToSelf (Player& player) { healPlayer (*this, player, eating (*this), player.maxHealth); }

void VectorPillGreen::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, giving (*this, target), target.maxHealth);
}

VectorPillRed::VectorPillRed() : ItemKind ("Red Vector Pill", "Red Vector Pill", 1.0f, allGone, 1, "item_red_vector_pill.png") {}
void VectorPillRed::applyToItem (Item&, Player&) { say (nope); }

void VectorPillRed::applyToMonster (Monster& target, Player&)
{
    healMonster (*this, target, giving (*this, target), target.maxHealth);
}

void VectorPillRed::applyToSelf (Player& player)
{
    say (eating (*this));
    player.heal (player.maxHealth);
    player.getExtraHealthy (2);

    if (GameRandom::nextInt (10) > 8)
        player.seeBetter (1);

    spendUse (*this);
}

//==============================================================================
Potato::Potato() : ItemKind ("Potato", "Potato", 0.65f, allGone, 1, "item_potato.png") {}
void Potato::applyToItem (Item&, Player&) { say (sillyThing); }
void Potato::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }
void Potato::applyToSelf (Player&) { tasteRaw (*this, "Yuck!  Potatoes do not taste good raw."); }

Carrot::Carrot() : ItemKind ("Carrot", "Carrot", 0.65f, allGone, 1, "item_carrot.png") {}
void Carrot::applyToItem (Item&, Player&) { say (sillyThing); }
void Carrot::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }

void Carrot::applyToSelf (Player& player)
{
    if (GameRandom::nextFloat() > 0.9f)
    {
        say ("You can see a bit better...");
        player.seeBetter (1);
    }
    else
    {
        player.heal (1);
    }

    spendUse (*this);
}

Onion::Onion() : ItemKind ("Onion", "Onion", 0.65f, allGone, 1, "item_onion.png") {}
void Onion::applyToItem (Item&, Player&) { say (sillyThing); }
void Onion::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }
void Onion::applyToSelf (Player&) { tasteRaw (*this, "Yuck!  Onions do not taste good raw."); }

Tomato::Tomato() : ItemKind ("Tomato", "Tomato", 0.65f, allGone, 1, "item_tomato.png") {}
void Tomato::applyToItem (Item&, Player&) { say (sillyThing); }
void Tomato::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }
void Tomato::applyToSelf (Player& player) { eatQuietly (*this, player); }

Lettuce::Lettuce() : ItemKind ("Lettuce", "Lettuce", 0.65f, allGone, 1, "item_lettuce.png") {}
void Lettuce::applyToItem (Item&, Player&) { say (sillyThing); }
void Lettuce::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }
void Lettuce::applyToSelf (Player& player) { eatQuietly (*this, player); }

Cabbage::Cabbage() : ItemKind ("Cabbage", "Cabbage", 0.65f, allGone, 1, "item_cabbage.png") {}
void Cabbage::applyToItem (Item&, Player&) { say (sillyThing); }
void Cabbage::applyToMonster (Monster& target, Player&) { bashWithVegetable (*this, target); }
void Cabbage::applyToSelf (Player& player) { eatQuietly (*this, player); }
