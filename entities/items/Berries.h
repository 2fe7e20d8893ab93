#pragma once

#include "entities/ItemKind.h"

// Berries: each a "Mystery Berry" until its kind is known, all sharing one look while they are.

class Blackberry final : public ItemKind<Blackberry>
{
public:
    Blackberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Blueberry final : public ItemKind<Blueberry>
{
public:
    Blueberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Raspberry final : public ItemKind<Raspberry>
{
public:
    Raspberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Strawberry final : public ItemKind<Strawberry>
{
public:
    Strawberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Elderberry final : public ItemKind<Elderberry>
{
public:
    Elderberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Gooseberry final : public ItemKind<Gooseberry>
{
public:
    Gooseberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Blackcurrant final : public ItemKind<Blackcurrant>
{
public:
    Blackcurrant();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Grape final : public ItemKind<Grape>
{
public:
    Grape();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Redcurrant final : public ItemKind<Redcurrant>
{
public:
    Redcurrant();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Bramble final : public ItemKind<Bramble>
{
public:
    Bramble();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Evilberry final : public ItemKind<Evilberry>
{
public:
    Evilberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Magicberry final : public ItemKind<Magicberry>
{
public:
    Magicberry();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
