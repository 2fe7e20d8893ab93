#pragma once

// What the drink and food tests share: the catalogue of the 45 kinds as the game describes them,
// a way to make each kind by its class, and a fixture that starts every test with the kinds
// known exactly as at the start of a run (the flags are process-wide and other tests change them).

#include "core/GameRandom.h"
#include "engine/ItemKind.h"
#include "support/Scenario.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

/** How a kind was declared, read from its class: ItemKind<Cake, Identification::knownFromStart>. */
template <class Kind, Identification identification>
constexpr Identification declaredIdentification (const ItemKind<Kind, identification>*)
{
    return identification;
}

/** Makes one kind by its class, and tells what that class declares. */
struct KindMaker
{
    std::function<std::unique_ptr<Item>()> make;
    Identification declared;
    std::type_index type;
};

template <class Kind>
KindMaker kind()
{
    return { [] { return std::unique_ptr<Item> (new Kind()); }, declaredIdentification (static_cast<Kind*> (nullptr)),
             std::type_index (typeid (Kind)) };
}

/** One row of the catalogue: the constants every item of the kind starts with. */
struct CatalogueRow
{
    KindMaker maker;
    const char* name;
    const char* unidentifiedName;
    float rarity;
    int uses;
    Identification identification;
};

/** All 45 drinks, berries, foods, pills and vegetables, in the game's order. */
const std::vector<CatalogueRow>& foodCatalogue();

/** Known and unknown kinds as when the program starts: only Cake and Trifle are known. */
void forgetEveryFoodKind();

/** A level with the wanderer, a plain creature 'd' (a "Dog") and a fiery one 'f', no wandering
    creatures, and every food kind as at the start of a run. */
class FoodTest : public ScenarioTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Player& player() { return engine->player; }

    template <class Kind>
    Kind* carryNew (bool known = false)
    {
        auto* item = carry (new Kind());

        if (known)
            item->setIdentified (true);

        return item;
    }

    Item* carryNew (const KindMaker& maker, bool known = false);

    /** Queues exact draws, then one more that no effect may take, so an effect that draws too
        often or too seldom fails drawsTakenExactly(). */
    static void scriptDraws (std::initializer_list<double> draws);
    static void scriptDraws (const std::vector<double>& draws);
    static bool drawsTakenExactly() { return GameRandom::scriptedLeft() == 1; }

    static juce::StringArray lines (std::initializer_list<const char*> texts);
};
