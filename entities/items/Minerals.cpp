#include "entities/items/Minerals.h"

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "engine/Player.h"
#include "entities/Monster.h"

namespace
{
void post (const juce::String& text) { MessageLog::getInstance().post (text); }

const char* const blackRock = "item_black_rock.png";
const char* const yellowRock = "item_yellow_rock.png";
const char* const greyRock = "item_grey_rock.png";
const char* const clearGem = "item_clear_gem.png";

/** Whether a blow wears the rock down by one use. */
enum Wear
{
    wearsDown,
    lasts
};

void spend (Item& rock, Wear wear)
{
    // Rocks that never run out start at -1 and simply count further down.
    if (wear == wearsDown)
        --rock.usesLeft;
}

/** The rock's own part of a blow: a uniform draw in [0, n), or a fixed amount. */
struct OwnDamage
{
    int take() const { return drawn ? GameRandom::nextInt (amount) : amount; }

    int amount;
    bool drawn;
};

OwnDamage below (int n) { return { n, true }; }
OwnDamage exactly (int n) { return { n, false }; }

void bashSelf (Item& rock, Player& player, int damage, Wear wear = wearsDown)
{
    post ("You bash yourself with the " + rock.shownName() + "...");
    player.hurt (damage);
    spend (rock, wear);
}

/** The same strength bonus as every other weapon's: strength / 12, drawn when above 1. */
int strengthBonus (const Player& player)
{
    auto bonus = player.strength / 12;
    return bonus > 1 ? GameRandom::nextInt (bonus + 1) : bonus;
}

void bash (Item& rock, Monster& target, const Player& player, OwnDamage own, Wear wear)
{
    post ("You bash the " + target.name + " with the " + rock.shownName() + "...");
    target.health -= strengthBonus (player);
    target.health -= own.take();
    spend (rock, wear);
}

void sillyThing() { post ("That's a silly thing to do."); }
} // namespace

//==============================================================================
// Coal and Graphite look like black rock whatever the wanderer knows about them.
Coal::Coal() : ItemKind ("Coal", "Black Rock", 0.8f, " crumbles to black dust.", 1, blackRock) {}
void Coal::applyToSelf (Player& player) { bashSelf (*this, player, 2); }
void Coal::applyToItem (Item&, Player&) { sillyThing(); }

void Coal::applyToMonster (Monster& target, Player& player)
{
    if (target.name == "Planetary Engine")
        feed (player);
    else
        bash (*this, target, player, below (3), wearsDown);
}

void Coal::feed (Player& player)
{
    --coalNeeded;

    // Coal fed after the engine is running sets it going all over again.
    if (coalNeeded < 1)
    {
        post ("The Engine shudders and creaks...");
        post ("You hear enormous gears shift into motion...");
        post ("The planet suddenly lurches into life!");
        post ("You've done it!  The planet is turning again!  What will you do now?");
        player.markEngineRestarted();
    }
    else
    {
        post ("The Engine gurgles contentedly...");
    }

    if (! isIdentified())
    {
        post ("The Black Rock was a piece of Coal!");
        setIdentified (true);
    }

    spend (*this, wearsDown);
}

//==============================================================================
Graphite::Graphite() : ItemKind ("Graphite", "Black Rock", 0.7f, " crumbles to pencil shavings.", 4, blackRock) {}
void Graphite::applyToSelf (Player& player) { bashSelf (*this, player, 2); }
void Graphite::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, below (3), wearsDown); }
void Graphite::applyToItem (Item&, Player&) { sillyThing(); }

//==============================================================================
// Jet and Opal cannot be told apart even once known.
Jet::Jet() : ItemKind ("Jet", "Black Rock", 0.8f, " shatters.", -1, "item_jet_and_opal.png", blackRock) {}
void Jet::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void Jet::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void Jet::applyToItem (Item&, Player&) { sillyThing(); }

Opal::Opal() : ItemKind ("Opal", "Black Rock", 0.8f, " shatters.", -1, "item_jet_and_opal.png", blackRock) {}
void Opal::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void Opal::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void Opal::applyToItem (Item&, Player&) { sillyThing(); }

//==============================================================================
Gold::Gold() : ItemKind ("Gold", "Yellow Rock", 0.925f, " crumbles away.", 3, "item_gold.png", yellowRock) {}
void Gold::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void Gold::applyToItem (Item&, Player&) { sillyThing(); }

void Gold::applyToSelf (Player&)
{
    post ("You bite the " + shownName() + "...");

    if (! isIdentified())
    {
        post ("The Yellow Rock is Gold!");
        setIdentified (true);
    }

    spend (*this, wearsDown);
}

FoolsGold::FoolsGold()
    : ItemKind ("Fool's Gold", "Yellow Rock", 0.7f, " crumbles away.", 6, "item_fools_gold.png", yellowRock)
{
}

void FoolsGold::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void FoolsGold::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void FoolsGold::applyToItem (Item&, Player&) { sillyThing(); }

//==============================================================================
Granite::Granite() : ItemKind ("Granite", "Grey Rock", 0.8f, " crumbles away.", -1, "item_granite.png", greyRock) {}
void Granite::applyToSelf (Player& player) { bashSelf (*this, player, 4); }
void Granite::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, below (5), lasts); }
void Granite::applyToItem (Item&, Player&) { sillyThing(); }

Silver::Silver() : ItemKind ("Silver", "Grey Rock", 0.8f, " crumbles away.", 8, "item_silver.png", greyRock) {}
void Silver::applyToSelf (Player& player) { bashSelf (*this, player, 2); }
void Silver::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, below (3), lasts); }
void Silver::applyToItem (Item&, Player&) { sillyThing(); }

//==============================================================================
Saphire::Saphire()
    : ItemKind ("Saphire", "Blue Rock", 0.8f, " shatters.", -1, "item_saphire.png", "item_blue_rock.png")
{
}

void Saphire::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void Saphire::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void Saphire::applyToItem (Item&, Player&) { sillyThing(); }

Jade::Jade() : ItemKind ("Jade", "Green Rock", 0.8f, " shatters.", -1, "item_jade.png", "item_green_rock.png") {}
void Jade::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void Jade::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), lasts); }
void Jade::applyToItem (Item&, Player&) { sillyThing(); }

//==============================================================================
Diamond::Diamond() : ItemKind ("Diamond", "Clear Gem", 0.95f, " shatters.", -1, "item_diamond.png", clearGem) {}
void Diamond::applyToSelf (Player& player) { bashSelf (*this, player, 5, lasts); }
void Diamond::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, below (6), lasts); }
void Diamond::applyToItem (Item&, Player&) { sillyThing(); }

Glass::Glass()
    : ItemKind ("Piece of Glass", "Clear Gem", 0.75f, " shatters.", 1, "item_piece_of_glass.png", clearGem)
{
}

void Glass::applyToSelf (Player& player) { bashSelf (*this, player, 1); }
void Glass::applyToMonster (Monster& target, Player& player) { bash (*this, target, player, exactly (1), wearsDown); }
void Glass::applyToItem (Item&, Player&) { sillyThing(); }
