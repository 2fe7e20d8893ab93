#include "support/TestKinds.h"

#include "core/MessageLog.h"

juce::StringArray& testCalls()
{
    // A function-local static: made on first use and kept for the whole process, so only
    // ScenarioTest::SetUp empties it between tests.
    static juce::StringArray calls;
    return calls;
}

//==============================================================================
TestMonster::TestMonster (const juce::String& monsterName, const juce::String& monsterTraits, int startHealth,
                          float cost, float monsterRarity, int lowestLevel, bool groups)
    : Monster (monsterName, monsterTraits, monsterRarity, startHealth, cost, lowestLevel, 3, groups)
{
}

void TestMonster::act (GameEngine& engine)
{
    // The order is count, record, announce, strike, callback, so onAct sees the blow already
    // dealt.
    ++actions;
    testCalls().add ("act " + name);

    if (announceActs)
        MessageLog::getInstance().post ("The " + name + " acts.");

    // Adjacent counts diagonals too, and the same cell: both offsets at most 1, so from (3, 3) a
    // creature at (4, 4) strikes.
    if (strikeDamage > 0 && std::abs (engine.player.x - x) <= 1 && std::abs (engine.player.y - y) <= 1)
    {
        MessageLog::getInstance().post ("The " + name + " hits you!");
        engine.player.hurt (strikeDamage);
    }

    if (onAct)
        onAct (engine, *this);
}

void TestMonster::onDeath (GameEngine& engine)
{
    testCalls().add ("death " + name);

    if (onDeathDo)
        onDeathDo (engine, *this);
}

//==============================================================================
bool TestItem::identified = false;

TestItem::TestItem (const juce::String& itemName, const juce::String& unidentified, int uses,
                    const juce::String& usedUp, float itemRarity)
    : Item (itemName, unidentified, itemRarity, usedUp, uses)
{
}

void TestItem::setIdentified (bool shouldBeIdentified)
{
    // Records "identify <name> 1" or "identify <name> 0".
    testCalls().add ("identify " + name + " " + juce::String ((int) shouldBeIdentified));
    // Static, so identifying one plain TestItem identifies every one of them.
    identified = shouldBeIdentified;
}

void TestItem::spendUse()
{
    // -1 stays -1 and never runs out; 0 also stays 0.
    if (usesLeft > 0)
        --usesLeft;
}

void TestItem::applyToItem (Item& other, Player& player)
{
    testCalls().add ("item " + name + " to " + other.name);
    // The use is spent before the callback runs, so the callback sees the count after this use.
    spendUse();

    if (onApplyToItem)
        onApplyToItem (*this, other, player);
}

void TestItem::applyToMonster (Monster& target, Player& player)
{
    testCalls().add ("monster " + name + " to " + target.name);
    MessageLog::getInstance().post ("You hit the " + target.name + " with the " + shownName() + ".");
    // There is no clamp: health can fall below 0; the default damage 0 leaves it as it was.
    target.health -= damage;
    spendUse();

    if (onApplyToMonster)
        onApplyToMonster (*this, target, player);
}

void TestItem::applyToSelf (Player& player)
{
    testCalls().add ("self " + name);
    spendUse();

    if (onApplyToSelf)
        onApplyToSelf (*this, player);
}

void TestGun::zap (int direction, GameEngine&)
{
    // Records the direction as a number, as in "zap Test Gun 2".
    testCalls().add ("zap " + name + " " + juce::String (direction));
    MessageLog::getInstance().post ("Zap!");
    spendUse();
}

//==============================================================================
void TestScenery::onLook()
{
    testCalls().add ("look " + name);
    MessageLog::getInstance().post ("It is a " + name + ".");
}

void TestScenery::onPickUp (GameEngine&) { testCalls().add ("pick " + name); }

void TestScenery::onDance (Player&) { testCalls().add ("dance " + name); }

//==============================================================================
ScopedRegistries::ScopedRegistries()
    : savedItems (getItemConstructors()),
      savedMonsters (getMonsterConstructors()),
      savedScenery (getSceneryConstructors())
{
    // The member initialisers have already copied the registries, so emptying them here loses
    // nothing.
    clearAll();
}

ScopedRegistries::~ScopedRegistries()
{
    // Plain assignment throws away whatever the test registered.
    getItemConstructors() = savedItems;
    getMonsterConstructors() = savedMonsters;
    getSceneryConstructors() = savedScenery;
}

void ScopedRegistries::clearAll()
{
    getItemConstructors() = ItemRegistry();
    getMonsterConstructors() = MonsterRegistry();
    getSceneryConstructors() = SceneryRegistry();
}

ScopedRegistries& ScopedRegistries::allStandIns()
{
    using namespace standIn;

    // Each call appends one constructor and returns the same object, so the calls chain. The
    // rarity-0 kinds (Wanderer, DeepDweller, Pack, Trinket, Statue) are left out; a test that
    // wants them registers them itself.
    monster<VectorBuzz>().monster<VectorBoom>().monster<Lichen>().monster<Newt>().monster<FloatingEye>();
    monster<Ghost>().monster<Tank>().monster<Pipes>().monster<Vat>().monster<RockMonster>();
    monster<PlanetaryEngine>().monster<Snail>().monster<BikiniWhale>().monster<PsychedelicOctopus>();
    item<Gold>().item<Silver>().item<Diamond>().item<Coal>().item<IrnBru>().item<Lemonade>().item<MagnifyingGlass>();
    scenery<Bush>();
    return *this;
}
