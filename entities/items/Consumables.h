#pragma once

#include "core/MessageLog.h"
#include "engine/ItemKind.h"

/** What drinks, berries and food share: their texts and looks, the use each swallow spends, and
    the ways they act on the wanderer, on a creature and on the rucksack. Every helper that
    describes what happens posts its message before it changes anything. */
namespace Consumables
{
constexpr auto allGone = " is all gone.";
constexpr auto sillyThing = "That's a silly thing to do.";

constexpr auto mysteryLiquid = "Mystery Liquid";
constexpr auto mysteryLiquidPicture = "item_mystery_liquid.png";
constexpr auto mysteryBerry = "Mystery Berry";
constexpr auto mysteryBerryPicture = "item_mystery_berry.png";

/** One swallow, bite or gift less. */
void spendUse (Item& item);

// clang-format off
juce::String drinking (const Item& drink);                   // "You drink the Whisky..."
juce::String eating (const Item& food);                      // "You eat the Blackberry..."
juce::String sipping (const Item& drink, const Monster& target);  // "You give the Dog a sip of the Whisky..."
juce::String giving (const Item& food, const Monster& target);    // "You give the Grape to the Dog..."
juce::String feeding (const Item& food, const Monster& target);   // "You feed the Cake to the Dog..."
// clang-format on

//==============================================================================
/** The message, then the wanderer heals by `health`; one use spent. */
void healPlayer (Item& item, Player& player, const juce::String& message, int health);

/** The message, then the wanderer is hurt by up to `damage`; one use spent. */
void hurtPlayer (Item& item, Player& player, const juce::String& message, int damage);

/** Raw vegetables heal a little without a word of their own. */
void eatQuietly (Item& item, Player& player);

/** A vegetable that is no good raw: only the complaint, and it is gone all the same. */
void tasteRaw (Item& item, const juce::String& complaint);

/** Alcohol: a little healing, `units` of drunkenness, then maybe something forgotten. */
void drinkAlcohol (Item& drink, Player& player, int units);

//==============================================================================
/** The message, then the shared creature heal by `health`; one use spent. */
void healMonster (Item& item, Monster& target, const juce::String& message, int health);

/** The message, then the creature loses a random 0 ... damageBound - 1 health; one use spent. */
void woundMonster (Item& item, Monster& target, const juce::String& message, int damageBound);

/** A soft drink or juice: it puts out a fiery creature (0 ... damageBound - 1 damage) and heals
    any other by `health`. */
void sipOrDouse (Item& drink, Monster& target, int damageBound, int health);

/** A vegetable swung at a creature: it only annoys it. Uses the true name, as a vegetable is
    never a mystery. */
void bashWithVegetable (Item& vegetable, Monster& target);

//==============================================================================
/** Every carried kind not yet known is identified. */
void identifyRucksack (Player& player);

/** Every carried kind is forgotten. */
void forgetRucksack (Player& player);

/** Each carried kind not yet known is identified when nextInt (2) is above 0; the draw is made
    only for items still unknown when they are reached. */
void maybeIdentifyEach (Player& player);

/** Each carried item's kind is forgotten when nextInt (3) is 0; one draw per item. */
void maybeForgetEach (Player& player);

/** After a drink, with nextInt (4) above 2: the last carried item whose kind is known (the drink
    itself included) is forgotten, and nothing else. */
void maybeForgetLastKnown (Player& player);
} // namespace Consumables
