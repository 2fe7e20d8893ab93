#include "entities/items/ToolKit.h"

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "engine/Player.h"
#include "entities/Monster.h"

namespace ToolKit
{
void say (const juce::String& text) { MessageLog::getInstance().post (text); }

int Damage::roll() const { return fixed ? amount : GameRandom::nextInt (amount); }

int strengthBonus (const Player& player)
{
    auto bonus = player.strength / 12;
    return bonus > 1 ? GameRandom::nextInt (bonus + 1) : bonus;
}

void strike (Monster& target, const Player& player, Damage own)
{
    target.health -= strengthBonus (player);
    target.health -= own.roll();
}

void hitWith (const Item& weapon, Monster& target, const Player& player, const juce::String& verb, Damage own)
{
    say ("You " + verb + " the " + target.name + " with the " + weapon.shownName() + "...");
    strike (target, player, own);
}

void hurtYourself (const Item& item, Player& player, const juce::String& verb, int damage)
{
    say ("You " + verb + " yourself with the " + item.shownName() + ".  Ow!");
    player.hurt (damage);
}

void hitAndWear (Item& weapon, Monster& target, const Player& player, const juce::String& verb, Damage own)
{
    hitWith (weapon, target, player, verb, own);
    --weapon.usesLeft;
}

void hurtYourselfAndWear (Item& item, Player& player, const juce::String& verb, int damage)
{
    hurtYourself (item, player, verb, damage);
    --item.usesLeft;
}

void forgetEverything (Player& player)
{
    for (int i = player.inventory.size(); --i >= 0;)
        if (player.inventory[i]->isIdentified())
            player.inventory[i]->setIdentified (false);
}

void handOver (std::unique_ptr<Item> made, Player& player)
{
    juce::Array<Item*> offered { made.get() };
    player.pickUpItems (offered);

    // Whatever the rucksack took is owned by it now; a refused item stays ours and goes.
    if (offered.isEmpty())
        made.release();
}

void useUpIngredient (Item& item)
{
    if (item.usesLeft > 0)
        item.usesLeft = 0;
}
} // namespace ToolKit
