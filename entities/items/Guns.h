#pragma once

#include "entities/ItemKind.h"

/** A gun is zapped in a direction; each shot spends one charge. In the hand it is only a club. */
class Raygun final : public ItemKind<Raygun>
{
public:
    Raygun()
        : ItemKind ("Raygun", "Mystery Gun", 0.99f, " broke.", 4,
                    "item_raygun.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

/** Never found in the game: no level makes one and no factory of the registry knows it. */
class WaterPistol final : public ItemKind<WaterPistol>
{
public:
    WaterPistol()
        : ItemKind ("Water Pistol", "Mystery Gun", 0.75f, " ran out of water.", 20,
                    "item_water_pistol.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

class GooGun final : public ItemKind<GooGun>
{
public:
    GooGun()
        : ItemKind ("Goo Gun", "Mystery Gun", 0.75f, " ran out of goo.", 25,
                    "item_goo_gun.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

/** A whacker strikes every creature on the level at once, whichever way it is pointed. */
class Omniwhacker final : public ItemKind<Omniwhacker>
{
public:
    Omniwhacker()
        : ItemKind ("Omniwhacker", "Mystery Gun", 0.9f, " broke.", 4,
                    "item_omniwhacker.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

class SuperOmniwhacker final : public ItemKind<SuperOmniwhacker>
{
public:
    SuperOmniwhacker()
        : ItemKind ("Super Omniwhacker", "Mystery Gun", 0.95f, " broke.", 4,
                    "item_super_omniwhacker.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};

/** Never found in the game, like the Water Pistol. Mostly it goes off in the wanderer's face. */
class BrokenOmniwhacker final : public ItemKind<BrokenOmniwhacker>
{
public:
    BrokenOmniwhacker()
        : ItemKind ("Broken Omniwhacker", "Mystery Gun", 0.9f, " broke.", 4,
                    "item_broken_omniwhacker.png", "item_mystery_gun.png")
    {
    }

    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    void zap (int direction, GameEngine& engine) override;
};
