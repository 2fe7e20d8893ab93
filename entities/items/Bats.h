#pragma once

#include "entities/ItemKind.h"

/** Until they are known, the bats look like plain logs. */
class CricketBat final : public ItemKind<CricketBat>
{
public:
    CricketBat()
        : ItemKind ("Cricket Bat", "Log", 0.7f, " splintered into tiny pieces.", 100,
                    "item_cricket_bat.png", "item_log.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class CricketBatWithNails final : public ItemKind<CricketBatWithNails>
{
public:
    CricketBatWithNails()
        : ItemKind ("Cricket Bat with Nails in it", "Log", 0.95f, " splintered into tiny pieces.", 100,
                    "item_cricket_bat_with_nails_in_it.png", "item_log.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

/** Hits so hard that whoever holds it forgets what everything in the rucksack is. */
class BigBat final : public ItemKind<BigBat>
{
public:
    BigBat()
        : ItemKind ("Big Bat", "Log", 0.975f, " splintered into tiny pieces.", 150,
                    "item_big_bat.png", "item_log.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
