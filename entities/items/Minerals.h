#pragma once

#include "entities/ItemKind.h"

// Rocks, metals and gems: mostly things to bash with, and the coal that the planet's engine
// burns. Every kind shows "That's a silly thing to do." when applied to another item.

/** Feeding it to the Planetary Engine is how the planet gets turning again. */
class Coal final : public ItemKind<Coal>
{
public:
    Coal();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;

    /** How much coal the engine takes before it turns: counted over every game of the run. */
    static constexpr int coalForTheEngine = 4;
    inline static int coalNeeded = coalForTheEngine;

    /** For tests only: the engine as hungry as when the program started. */
    static void resetCoalNeededForTests() { coalNeeded = coalForTheEngine; }

private:
    void feed (Player& player);
};

/** Once identified, the stuff a Pointy Stick is sharpened into a Pencil with. */
class Graphite final : public ItemKind<Graphite>
{
public:
    Graphite();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Jet final : public ItemKind<Jet>
{
public:
    Jet();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Opal final : public ItemKind<Opal>
{
public:
    Opal();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

/** Biting it is the one test that tells it from Fool's Gold. */
class Gold final : public ItemKind<Gold>
{
public:
    Gold();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class FoolsGold final : public ItemKind<FoolsGold>
{
public:
    FoolsGold();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Granite final : public ItemKind<Granite>
{
public:
    Granite();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Silver final : public ItemKind<Silver>
{
public:
    Silver();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Saphire final : public ItemKind<Saphire>
{
public:
    Saphire();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Jade final : public ItemKind<Jade>
{
public:
    Jade();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

/** Too hard to wear out, whatever it hits. */
class Diamond final : public ItemKind<Diamond>
{
public:
    Diamond();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};

class Glass final : public ItemKind<Glass>
{
public:
    Glass();
    void applyToSelf (Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToItem (Item& other, Player& player) override;
};
