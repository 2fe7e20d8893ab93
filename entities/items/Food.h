#pragma once

#include "entities/ItemKind.h"

// Prepared food, the pills some creatures leave behind, and raw vegetables.

class Cake final : public ItemKind<Cake, Identification::knownFromStart>
{
public:
    Cake();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Trifle final : public ItemKind<Trifle, Identification::knownFromStart>
{
public:
    Trifle();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class YuleLog final : public ItemKind<YuleLog>
{
public:
    YuleLog();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class CheeseSandwich final : public ItemKind<CheeseSandwich, Identification::always>
{
public:
    CheeseSandwich();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class WeakLemonDrink final : public ItemKind<WeakLemonDrink, Identification::always>
{
public:
    WeakLemonDrink();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class NethackFoodRation final : public ItemKind<NethackFoodRation, Identification::always>
{
public:
    NethackFoodRation();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class CastleEctoplasm final : public ItemKind<CastleEctoplasm, Identification::always>
{
public:
    CastleEctoplasm();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class VectorPillGreen final : public ItemKind<VectorPillGreen, Identification::always>
{
public:
    VectorPillGreen();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class VectorPillRed final : public ItemKind<VectorPillRed, Identification::always>
{
public:
    VectorPillRed();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Potato final : public ItemKind<Potato, Identification::always>
{
public:
    Potato();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Carrot final : public ItemKind<Carrot, Identification::always>
{
public:
    Carrot();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Onion final : public ItemKind<Onion, Identification::always>
{
public:
    Onion();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Tomato final : public ItemKind<Tomato, Identification::always>
{
public:
    Tomato();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Lettuce final : public ItemKind<Lettuce, Identification::always>
{
public:
    Lettuce();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Cabbage final : public ItemKind<Cabbage, Identification::always>
{
public:
    Cabbage();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
