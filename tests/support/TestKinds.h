#pragma once

// Creatures, items and scenery that exist only in the tests. The tests of the engine's rules must
// not depend on the game's own catalogue: these kinds do exactly what a test tells them and write
// down every call they get.

#include "engine/GameEngine.h"
#include "engine/Item.h"
#include "engine/Monster.h"
#include "engine/Registries.h"
#include "engine/Scenery.h"

#include <functional>

/** Every call the test kinds receive, in order, e.g. "act Orc", "death Orc", "self Potion". */
juce::StringArray& testCalls();

//==============================================================================
/** A creature whose behaviour is set by the test. By default it only writes down its turns. */
class TestMonster : public Monster
{
public:
    explicit TestMonster (const juce::String& name = "Test Monster", const juce::String& traits = {}, int health = 5,
                          float actionCost = 4.0f, float rarity = 1.0f, int minimumLevel = 1,
                          bool comesInGroups = false);

    juce::Image getImage() override { return {}; }
    void act (GameEngine& engine) override;
    void onDeath (GameEngine& engine) override;

    int actions = 0;

    /** Posts "The <name> acts." on every action, so tests can see where in the message order the
        monsters had their turn. */
    bool announceActs = false;

    /** When above 0, an action next to the wanderer is a blow: "The <name> hits you!" and hurt(n). */
    int strikeDamage = 0;

    std::function<void (GameEngine&, TestMonster&)> onAct;
    std::function<void (GameEngine&, TestMonster&)> onDeathDo;
};

//==============================================================================
/** An item whose uses and effects are set by the test. Each use spends one of `usesLeft` unless
    that is -1 (never runs out). Identification is shared by all plain TestItems. */
class TestItem : public Item
{
public:
    explicit TestItem (const juce::String& name = "Test Item", const juce::String& unidentifiedName = "Mystery Thing",
                       int usesLeft = -1, const juce::String& usedUpText = " is used up.", float rarity = 1.0f);

    static bool identified;

    void setIdentified (bool shouldBeIdentified) override;
    bool isIdentified() const override { return alwaysIdentified || identified; }
    void applyToItem (Item& other, Player& player) override;
    void applyToMonster (Monster& target, Player& player) override;
    void applyToSelf (Player& player) override;
    juce::Image getImage() override { return {}; }
    juce::Image getUnidentifiedImage() override { return {}; }

    /** Health taken from a monster the item is applied to (or that is hit with it). */
    int damage = 0;

    /** Kinds made for the registries show their true name from the start. */
    bool alwaysIdentified = false;

    std::function<void (TestItem&, Monster&, Player&)> onApplyToMonster;
    std::function<void (TestItem&, Item&, Player&)> onApplyToItem;
    std::function<void (TestItem&, Player&)> onApplyToSelf;

protected:
    void spendUse();
};

/** A TestItem that can be zapped: "Zap!" and one charge spent. */
class TestGun : public TestItem
{
public:
    explicit TestGun (int charges) : TestItem ("Test Gun", "Mystery Gun", charges, " is out of charge.") {}
    void zap (int direction, GameEngine& engine) override;
};

/** A piece of scenery that writes down every call. */
class TestScenery : public Scenery
{
public:
    explicit TestScenery (const juce::String& kindName = "Test Scenery", float kindRarity = 1.0f)
        : Scenery (kindName, kindRarity)
    {
    }

    juce::Image getImage() override { return {}; }
    void onLook() override;
    void onPickUp (GameEngine& engine) override;
    void onDance (Player& player) override;
};

//==============================================================================
// Stand-ins carrying the names of the game's real kinds. Where the engine asks the item registry
// for a kind by name (the vault's "Gold", "Silver" ..., the tutorial's "Irn Bru" ...) they let a
// test decide what it gets. The creatures and the Bush that the engine makes itself are real
// classes; registering their stand-ins shows that the engine does not ask the registry for them.
// Each is a class of its own, as the factories need one class per kind.

// clang-format off
#define VUSKO_TEST_MONSTER_KIND(ClassName, shownName, rarity, minimumLevel, groups)                                   \
    class ClassName final : public TestMonster                                                                         \
    {                                                                                                                  \
    public:                                                                                                            \
        ClassName() : TestMonster (shownName, {}, 5, 4.0f, rarity, minimumLevel, groups) {}                            \
    };

#define VUSKO_TEST_ITEM_KIND(ClassName, shownName, rarity)                                                             \
    class ClassName final : public TestItem                                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        ClassName() : TestItem (shownName, shownName, -1, " is gone.", rarity) { alwaysIdentified = true; }            \
        void setIdentified (bool flag) override { testCalls().add ("identify " + name + " " + juce::String ((int) flag)); } \
    };

#define VUSKO_TEST_SCENERY_KIND(ClassName, shownName, rarity)                                                          \
    class ClassName final : public TestScenery                                                                         \
    {                                                                                                                  \
    public:                                                                                                            \
        ClassName() : TestScenery (shownName, rarity) {}                                                               \
    };
// clang-format on

namespace standIn
{
VUSKO_TEST_MONSTER_KIND (VectorBuzz, "Vector Buzz", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (VectorBoom, "Vector Boom", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Lichen, "Lichen", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Newt, "Newt", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (FloatingEye, "Floating Eye", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Ghost, "Ghost", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Tank, "Tank of some kind", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Pipes, "Pipes", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (Vat, "Vat", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (RockMonster, "Rock Monster", 1.0f, 49, false)
VUSKO_TEST_MONSTER_KIND (PlanetaryEngine, "Planetary Engine", 1.0f, 50, false)
VUSKO_TEST_MONSTER_KIND (Snail, "Snail", 1.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (BikiniWhale, "Bikini Whale", 1.0f, 200, false)
VUSKO_TEST_MONSTER_KIND (PsychedelicOctopus, "Psychedelic Octopus", 1.0f, 16, false)

// Kinds the random draws accept at once (rarity 0).
VUSKO_TEST_MONSTER_KIND (Wanderer, "Wandering Test Monster", 0.0f, 1, false)
VUSKO_TEST_MONSTER_KIND (DeepDweller, "Deep Test Monster", 0.0f, 5, false)
VUSKO_TEST_MONSTER_KIND (Pack, "Pack Test Monster", 0.0f, 1, true)

VUSKO_TEST_ITEM_KIND (Gold, "Gold", 1.0f)
VUSKO_TEST_ITEM_KIND (Silver, "Silver", 1.0f)
VUSKO_TEST_ITEM_KIND (Diamond, "Diamond", 1.0f)
VUSKO_TEST_ITEM_KIND (Coal, "Coal", 1.0f)
VUSKO_TEST_ITEM_KIND (IrnBru, "Irn Bru", 1.0f)
VUSKO_TEST_ITEM_KIND (Lemonade, "Lemonade", 1.0f)
VUSKO_TEST_ITEM_KIND (MagnifyingGlass, "Magnifying Glass", 1.0f)
VUSKO_TEST_ITEM_KIND (Trinket, "Common Test Item", 0.0f)

VUSKO_TEST_SCENERY_KIND (Bush, "Bush", 0.5f)
VUSKO_TEST_SCENERY_KIND (Statue, "Common Test Scenery", 0.0f)
} // namespace standIn

//==============================================================================
/** Saves the three process-wide registries, empties them, and puts the saved state back when it
    goes, so a test can register exactly the kinds it needs without other tests seeing them. */
class ScopedRegistries
{
public:
    ScopedRegistries();
    ~ScopedRegistries();

    /** Empties all three registries (e.g. after a GameEngine has registered the game's kinds). */
    void clearAll();

    template <class T>
    ScopedRegistries& monster()
    {
        getMonsterConstructors().add (MonsterConstructor<T>::instance());
        return *this;
    }

    template <class T>
    ScopedRegistries& item()
    {
        getItemConstructors().add (ItemConstructor<T>::instance());
        return *this;
    }

    template <class T>
    ScopedRegistries& scenery()
    {
        getSceneryConstructors().add (SceneryConstructor<T>::instance());
        return *this;
    }

    /** Every stand-in named after one of the game's kinds; none of them is ever drawn at random. */
    ScopedRegistries& allStandIns();

private:
    ItemRegistry savedItems;
    MonsterRegistry savedMonsters;
    SceneryRegistry savedScenery;

    JUCE_DECLARE_NON_COPYABLE (ScopedRegistries)
};
