#pragma once

#include "entities/ItemKind.h"

// Alcohol, soft drinks and juices, and the magic drinks. Every one is a "Mystery Liquid" until
// its kind is known, and all of them share one bottle while they are.

class Whisky final : public ItemKind<Whisky>
{
public:
    Whisky();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Ale final : public ItemKind<Ale>
{
public:
    Ale();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Lager final : public ItemKind<Lager>
{
public:
    Lager();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Vodka final : public ItemKind<Vodka>
{
public:
    Vodka();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class RedWine final : public ItemKind<RedWine>
{
public:
    RedWine();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class WhiteWine final : public ItemKind<WhiteWine>
{
public:
    WhiteWine();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class RoseWine final : public ItemKind<RoseWine>
{
public:
    RoseWine();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Champagne final : public ItemKind<Champagne>
{
public:
    Champagne();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class IrnBru final : public ItemKind<IrnBru>
{
public:
    IrnBru();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Lemonade final : public ItemKind<Lemonade>
{
public:
    Lemonade();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Melonade final : public ItemKind<Melonade>
{
public:
    Melonade();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class OrangeJuice final : public ItemKind<OrangeJuice>
{
public:
    OrangeJuice();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class AppleJuice final : public ItemKind<AppleJuice>
{
public:
    AppleJuice();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class BottledWater final : public ItemKind<BottledWater>
{
public:
    BottledWater();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class BrainJuice final : public ItemKind<BrainJuice>
{
public:
    BrainJuice();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class StupidJuice final : public ItemKind<StupidJuice>
{
public:
    StupidJuice();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class BefuddlementJuice final : public ItemKind<BefuddlementJuice>
{
public:
    BefuddlementJuice();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};

class Poison final : public ItemKind<Poison>
{
public:
    Poison();
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
};
