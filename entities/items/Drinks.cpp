#include "entities/items/Drinks.h"

#include "engine/Player.h"
#include "entities/Monster.h"
#include "entities/items/Consumables.h"
#include "records/CounterManager.h"

using namespace Consumables;

namespace
{
// Crafting: water and a girder become Irn Bru, and the whole kind is known from then on. A full
// rucksack refuses the new bottle, which is then poured away; the water and the girder are spent
// either way, and the engine reports them gone.
void makeIrnBru (Item& water, Item& girder, Player& player)
{
    auto* irnBru = new IrnBru();
    say ("You made some Irn Bru!");
    irnBru->setIdentified (true);

    juce::Array<Item*> made { irnBru };
    player.pickUpItems (made);

    for (auto* refused : made)
        delete refused;

    for (auto* spent : { &water, &girder })
        if (spent->usesLeft > 0)
            spent->usesLeft = 0;
}
} // namespace

//==============================================================================
Whisky::Whisky() : ItemKind ("Whisky", mysteryLiquid, 0.725f, allGone, 1, "item_whisky.png", mysteryLiquidPicture) {}
void Whisky::applyToItem (Item&, Player&) { say (sillyThing); }
void Whisky::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void Whisky::applyToSelf (Player& player) { drinkAlcohol (*this, player, 2); }

Ale::Ale() : ItemKind ("Ale", mysteryLiquid, 0.725f, allGone, 1, "item_ale.png", mysteryLiquidPicture) {}
void Ale::applyToItem (Item&, Player&) { say (sillyThing); }
void Ale::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void Ale::applyToSelf (Player& player) { drinkAlcohol (*this, player, 2); }

Lager::Lager() : ItemKind ("Lager", mysteryLiquid, 0.725f, allGone, 1, "item_lager.png", mysteryLiquidPicture) {}
void Lager::applyToItem (Item&, Player&) { say (sillyThing); }
void Lager::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void Lager::applyToSelf (Player& player) { drinkAlcohol (*this, player, 1); }

Vodka::Vodka() : ItemKind ("Vodka", mysteryLiquid, 0.725f, allGone, 5, "item_vodka.png", mysteryLiquidPicture) {}
void Vodka::applyToItem (Item&, Player&) { say (sillyThing); }
void Vodka::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void Vodka::applyToSelf (Player& player) { drinkAlcohol (*this, player, 2); }

RedWine::RedWine() : ItemKind ("Red Wine", mysteryLiquid, 0.7f, allGone, 1, "item_red_wine.png", mysteryLiquidPicture) {}
void RedWine::applyToItem (Item&, Player&) { say (sillyThing); }
void RedWine::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void RedWine::applyToSelf (Player& player) { drinkAlcohol (*this, player, 2); }

WhiteWine::WhiteWine() : ItemKind ("White Wine", mysteryLiquid, 0.7f, allGone, 1, "item_white_wine.png", mysteryLiquidPicture) {}
void WhiteWine::applyToItem (Item&, Player&) { say (sillyThing); }
void WhiteWine::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void WhiteWine::applyToSelf (Player& player) { drinkAlcohol (*this, player, 1); }

RoseWine::RoseWine() : ItemKind ("Rose Wine", mysteryLiquid, 0.85f, allGone, 1, "item_rose_wine.png", mysteryLiquidPicture) {}
void RoseWine::applyToItem (Item&, Player&) { say (sillyThing); }
void RoseWine::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void RoseWine::applyToSelf (Player& player) { drinkAlcohol (*this, player, 1); }

Champagne::Champagne() : ItemKind ("Champagne", mysteryLiquid, 0.8f, allGone, 1, "item_champagne.png", mysteryLiquidPicture) {}
void Champagne::applyToItem (Item&, Player&) { say (sillyThing); }
void Champagne::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 1); }
void Champagne::applyToSelf (Player& player) { drinkAlcohol (*this, player, 2); }

//==============================================================================
IrnBru::IrnBru() : ItemKind ("Irn Bru", mysteryLiquid, 0.7f, allGone, 1, "item_irn_bru.png", mysteryLiquidPicture) {}
void IrnBru::applyToItem (Item&, Player&) { say (sillyThing); }
void IrnBru::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 41, 20); }

void IrnBru::applyToSelf (Player& player)
{
    say (drinking (*this));
    player.heal (20);
    player.getExtraHealthy (2);
    player.addScore (2);

    // The taste gives it away, but only the first time.
    if (! isIdentified())
    {
        say ("The Mystery Liquid was Irn Bru!");
        setIdentified (true);
    }

    spendUse (*this);
}

Lemonade::Lemonade() : ItemKind ("Lemonade", mysteryLiquid, 0.7f, allGone, 1, "item_lemonade.png", mysteryLiquidPicture) {}
void Lemonade::applyToItem (Item&, Player&) { say (sillyThing); }
void Lemonade::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 2); }
void Lemonade::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 2); }

Melonade::Melonade() : ItemKind ("Melonade", mysteryLiquid, 0.7f, allGone, 1, "item_melonade.png", mysteryLiquidPicture) {}
void Melonade::applyToItem (Item&, Player&) { say (sillyThing); }
void Melonade::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 2); }
void Melonade::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 2); }

OrangeJuice::OrangeJuice() : ItemKind ("Orange Juice", mysteryLiquid, 0.7f, allGone, 1, "item_orange_juice.png", mysteryLiquidPicture) {}
void OrangeJuice::applyToItem (Item&, Player&) { say (sillyThing); }
void OrangeJuice::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 1); }
void OrangeJuice::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 1); }

AppleJuice::AppleJuice() : ItemKind ("Apple Juice", mysteryLiquid, 0.7f, allGone, 1, "item_apple_juice.png", mysteryLiquidPicture) {}
void AppleJuice::applyToItem (Item&, Player&) { say (sillyThing); }
void AppleJuice::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 2); }
void AppleJuice::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 2); }

BottledWater::BottledWater() : ItemKind ("Bottled Water", mysteryLiquid, 0.25f, allGone, 1, "item_bottled_water.png", mysteryLiquidPicture) {}
void BottledWater::applyToMonster (Monster& target, Player&) { sipOrDouse (*this, target, 21, 1); }
void BottledWater::applyToSelf (Player& player) { healPlayer (*this, player, drinking (*this), 1); }

void BottledWater::applyToItem (Item& other, Player& player)
{
    if (other.name == "Girder")
        makeIrnBru (*this, other, player);
    else
        say (sillyThing);
}

//==============================================================================
BrainJuice::BrainJuice() : ItemKind ("Brain Juice", mysteryLiquid, 0.95f, allGone, 1, "item_brain_juice.png", mysteryLiquidPicture) {}
void BrainJuice::applyToItem (Item&, Player&) { say (sillyThing); }
void BrainJuice::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 2); }

void BrainJuice::applyToSelf (Player& player)
{
    say (drinking (*this));
    identifyRucksack (player);
    CounterManager::getInstance().add ("Examine");
    player.addScore (1);
    spendUse (*this);
}

StupidJuice::StupidJuice() : ItemKind ("Stupid Juice", mysteryLiquid, 0.9f, allGone, 1, "item_stupid_juice.png", mysteryLiquidPicture) {}
void StupidJuice::applyToItem (Item&, Player&) { say (sillyThing); }
void StupidJuice::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 2); }

void StupidJuice::applyToSelf (Player& player)
{
    say (drinking (*this));
    forgetRucksack (player);
    spendUse (*this);
}

BefuddlementJuice::BefuddlementJuice()
    : ItemKind ("Befuddlement Juice", mysteryLiquid, 0.875f, allGone, 1, "item_befuddlement_juice.png", mysteryLiquidPicture)
{
}

void BefuddlementJuice::applyToItem (Item&, Player&) { say (sillyThing); }
void BefuddlementJuice::applyToMonster (Monster& target, Player&) { healMonster (*this, target, sipping (*this, target), 2); }

void BefuddlementJuice::applyToSelf (Player& player)
{
    say (drinking (*this));
    player.setTurnLength (player.turnLength * 2.0f);
    maybeForgetEach (player);
    spendUse (*this);
}

Poison::Poison() : ItemKind ("Poison", mysteryLiquid, 0.9f, allGone, 1, "item_poison.png", mysteryLiquidPicture) {}
void Poison::applyToItem (Item&, Player&) { say (sillyThing); }
void Poison::applyToMonster (Monster& target, Player&) { woundMonster (*this, target, sipping (*this, target), 11); }
void Poison::applyToSelf (Player& player) { hurtPlayer (*this, player, drinking (*this), 10); }
