#pragma once

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "engine/Monster.h"
#include "engine/MonsterMoves.h"
#include "entities/monsters/Strike.h"

/** What a creature may leave where it dies: the item of that name, when a draw made at its death
    comes out right. */
struct Leaving
{
    /** Nothing at all, and no draw. */
    static constexpr Leaving nothing() { return { nullptr, 0, 0 }; }

    /** When nextFloat() is above 0.5. */
    static constexpr Leaving halfTheTime (const char* item) { return { item, 0, 0 }; }

    /** When nextInt (outOf) is at least `atLeast`. */
    static constexpr Leaving when (const char* item, int outOf, int atLeast) { return { item, outOf, atLeast }; }

    bool drawHolds() const
    {
        return outOf == 0 ? GameRandom::nextFloat() > 0.5f : GameRandom::nextInt (outOf) >= atLeast;
    }

    const char* item;
    int outOf;
    int atLeast;
};

/** Whether a creature starts out hostile: calm, or hostile when a draw made at its birth (after
    its gender) is above a bar. */
struct Temper
{
    static constexpr Temper calm() { return { false, 0.0f }; }
    static constexpr Temper hostileAbove (float bar) { return { true, bar }; }

    bool draw() const { return drawn && GameRandom::nextFloat() > bar; }

    bool drawn;
    float bar;
};

/** Whether a creature hunts the wanderer from its birth, or wanders until it is hostile (a blow
    from the wanderer makes it so). */
enum class Hunts
{
    always,
    whenHostile
};

/** A hunting kind's row. The last four may be left out: a hunter that hunts from its birth, is
    calm, leaves nothing and is counted by nothing else when it dies. */
struct HunterRow
{
    const char* name;
    const char* traits;
    float rarity;
    int health; // also its maximum, and the experience its death gives
    float actionCost;
    int minimumLevel;
    int gender; // a Gender value, or Gender::either
    const char* picture;
    Strike strike; // "bites" says "The <name> bites!"
    int damage;    // the wanderer loses up to this much per strike
    Hunts hunts = Hunts::always;
    Temper temper = Temper::calm();
    Leaving leaving = Leaving::nothing();
    const char* deathCounter = nullptr; // added to when it dies
};

/** A creature that hunts the wanderer (or wanders until it has a reason to) and bites. */
template <const HunterRow& row>
class Hunter final : public Monster
{
public:
    Hunter()
        : Monster (row.name, row.traits, row.rarity, row.health, row.actionCost, row.minimumLevel,
                   row.gender == Gender::either ? randomGender() : row.gender)
    {
        hostile = row.temper.draw();
    }

    juce::Image getImage() override { return picture (row.picture); }

    void act (GameEngine& engine) override
    {
        static const juce::String strikeText = row.strike.textFor (row.name);

        if (row.hunts == Hunts::whenHostile)
            MonsterMoves::huntWhenHostile (*this, hostile, engine, strikeText, row.damage);
        else
            MonsterMoves::hunt (*this, engine, strikeText, row.damage);
    }

    void onDeath (GameEngine& engine) override
    {
        if (row.leaving.item != nullptr)
            MonsterMoves::drop (*this, engine, row.leaving.item, row.leaving.drawHolds());

        if (row.deathCounter != nullptr)
            count (row.deathCounter);
    }

    bool hostile = false;
};
