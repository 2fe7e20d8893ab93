// What each drink, berry, food, pill and vegetable does when the wanderer has it, gives it to a
// creature or applies it to another item: one table per operation, one row per kind (and a few
// rows more where a kind has a branch or a bound worth pinning down). Every row scripts its
// random draws exactly and checks the messages word for word.

#include "FoodKinds.h"

#include "entities/items/Berries.h"
#include "entities/items/Drinks.h"
#include "entities/items/Food.h"

#include <set>
#include <vector>

namespace
{
using Texts = std::vector<const char*>;

// Turns a row's expected texts into the StringArray form that messages() returns, keeping their
// order.
juce::StringArray toLines (const Texts& texts)
{
    juce::StringArray result;

    for (auto* text : texts)
        result.add (text);

    return result;
}

// Names each generated test after its row's label, so a failure reads as, for example,
// Kinds/FoodOnSelf.HasItsEffectAndSpendsOneUse/PoisonAtBest; labels must therefore be unique
// within a table and hold only letters and digits.
template <class Case>
std::string caseName (const testing::TestParamInfo<Case>& info)
{
    return info.param.label;
}
} // namespace

//==============================================================================
// The wanderer starts with 20 of 100 health, sight 4 and a clear head, and carries only the item.

struct SelfCase
{
    // The suffix of the generated test's name; see caseName.
    const char* label;
    // Makes the item and records its class, which is also what the completeness check at the end
    // counts.
    KindMaker maker;
    // Whether the kind is identified before use, which decides whether the messages show the real
    // name or the mystery name.
    bool known;
    // The exact random draws the effect must take, in order; scriptDraws feeds them in, and
    // drawsTakenExactly must hold afterwards.
    std::vector<double> draws;
    // The expected health, maxHealth, drunkenness and sight radius after use, starting from 20,
    // 100, 0 and 4.
    int health;
    int maxHealth;
    int drunkenness;
    // Only a Carrot or a Red Vector Pill with the right draw raises sight from 4 to 5.
    int sight;
    Texts messages;
};

// Lets gtest print a failing row by its label instead of its bytes.
void PrintTo (const SelfCase& c, std::ostream* out) { *out << c.label; }

// Each row of selfCases becomes one instance of this fixture.
class FoodOnSelf : public FoodTest, public testing::WithParamInterface<SelfCase>
{
};

TEST_P (FoodOnSelf, HasItsEffectAndSpendsOneUse)
{
    auto& c = GetParam();
    // The item is the only thing carried; known sets its kind's identification before use.
    auto* item = carryNew (c.maker, c.known);
    // usesLeft is read after carrying, so the later check is relative and each kind may start with
    // a different count.
    auto usesBefore = item->usesLeft;
    // Health at 20 of 100 leaves room for every heal in the table, so a row can show either the
    // full gain or a cap.
    player().health = 20;
    player().maxHealth = 100;

    // Draws are scripted just before the call, so only the effect can take them.
    scriptDraws (c.draws);
    item->applyToSelf (player());

    // The messages include any reveal: an unknown Irn Bru adds "The Mystery Liquid was Irn Bru!"
    // and a known one does not. Vegetables print no eating line: Carrot, Tomato, Lettuce and
    // Cabbage just heal 1, while Potato and Onion only complain.
    EXPECT_EQ (messages(), toLines (c.messages));
    EXPECT_EQ (player().health, c.health);
    EXPECT_EQ (player().maxHealth, c.maxHealth);
    // Alcohol raises drunkenness by 2, or by 1 for Lager, White Wine and Rose Wine; every other
    // kind leaves it at 0.
    EXPECT_EQ (player().drunkenness, c.drunkenness);
    EXPECT_EQ (player().sightRadius, c.sight);
    // Every kind in this table spends exactly one use on the wanderer.
    EXPECT_EQ (item->usesLeft, usesBefore - 1);
    // Because drawsTakenExactly must hold, a row with no draws proves the effect takes none, and a
    // row with a draw proves it takes exactly that one.
    EXPECT_TRUE (drawsTakenExactly());
}

namespace
{
// The first lines when an unknown drink or an unknown berry is used on the wanderer.
constexpr auto drinkUnknown = "You drink the Mystery Liquid...";
constexpr auto eatUnknown = "You eat the Mystery Berry...";
} // namespace

// Worked rows: IrnBru heals 20 and then raises the maximum by 2, so 20 + 20 + 2 = 42 of 102.
// Poison with a draw of 10 ends at 10 while 11 leaves 20, and Evilberry likewise ends at 8 on 12
// but leaves 20 on 13. Carrot heals on a draw of 0.9 but gives sight 5 on 0.91. The Red Vector
// Pill's 80 stops at 100, then 2 is added to both, and a draw of 9 instead of 8 also gives sight
// 5.
const std::vector<SelfCase> selfCases {
    // label                kind                       known  draws     health max  drunk sight messages
    // clang-format off
    { "Whisky",             kind<Whisky>(),            false, { 0 },    21,    100, 2,    4,    { drinkUnknown, "You gained 1HP" } },
    { "WhiskyKnown",        kind<Whisky>(),            true,  { 2 },    21,    100, 2,    4,    { "You drink the Whisky...", "You gained 1HP" } },
    { "Ale",                kind<Ale>(),               false, { 0 },    21,    100, 2,    4,    { drinkUnknown, "You gained 1HP" } },
    { "Lager",              kind<Lager>(),             false, { 0 },    21,    100, 1,    4,    { drinkUnknown, "You gained 1HP" } },
    { "Vodka",              kind<Vodka>(),             false, { 0 },    21,    100, 2,    4,    { drinkUnknown, "You gained 1HP" } },
    { "RedWine",            kind<RedWine>(),           false, { 0 },    21,    100, 2,    4,    { drinkUnknown, "You gained 1HP" } },
    { "WhiteWine",          kind<WhiteWine>(),         false, { 0 },    21,    100, 1,    4,    { drinkUnknown, "You gained 1HP" } },
    { "RoseWine",           kind<RoseWine>(),          false, { 0 },    21,    100, 1,    4,    { drinkUnknown, "You gained 1HP" } },
    { "Champagne",          kind<Champagne>(),         false, { 0 },    21,    100, 2,    4,    { drinkUnknown, "You gained 1HP" } },
    { "IrnBru",             kind<IrnBru>(),            false, {},       42,    102, 0,    4,    { drinkUnknown, "You gained 20HP", "You gained 2HP",
                                                                                                  "The Mystery Liquid was Irn Bru!" } },
    { "IrnBruKnown",        kind<IrnBru>(),            true,  {},       42,    102, 0,    4,    { "You drink the Irn Bru...", "You gained 20HP",
                                                                                                  "You gained 2HP" } },
    { "Lemonade",           kind<Lemonade>(),          false, {},       22,    100, 0,    4,    { drinkUnknown, "You gained 2HP" } },
    { "Melonade",           kind<Melonade>(),          false, {},       22,    100, 0,    4,    { drinkUnknown, "You gained 2HP" } },
    { "OrangeJuice",        kind<OrangeJuice>(),       false, {},       21,    100, 0,    4,    { drinkUnknown, "You gained 1HP" } },
    { "AppleJuice",         kind<AppleJuice>(),        false, {},       22,    100, 0,    4,    { drinkUnknown, "You gained 2HP" } },
    { "BottledWater",       kind<BottledWater>(),      false, {},       21,    100, 0,    4,    { drinkUnknown, "You gained 1HP" } },
    { "BottledWaterKnown",  kind<BottledWater>(),      true,  {},       21,    100, 0,    4,    { "You drink the Bottled Water...", "You gained 1HP" } },
    { "BrainJuice",         kind<BrainJuice>(),        false, {},       20,    100, 0,    4,    { drinkUnknown } },
    { "StupidJuice",        kind<StupidJuice>(),       true,  {},       20,    100, 0,    4,    { "You drink the Stupid Juice..." } },
    { "BefuddlementJuice",  kind<BefuddlementJuice>(), false, { 1 },    20,    100, 0,    4,    { drinkUnknown } },
    { "Poison",             kind<Poison>(),            false, { 10 },   10,    100, 0,    4,    { drinkUnknown } },
    { "PoisonAtBest",       kind<Poison>(),            false, { 11 },   20,    100, 0,    4,    { drinkUnknown } },
    { "Blackberry",         kind<Blackberry>(),        false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "BlackberryKnown",    kind<Blackberry>(),        true,  {},       21,    100, 0,    4,    { "You eat the Blackberry...", "You gained 1HP" } },
    { "Blueberry",          kind<Blueberry>(),         false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Raspberry",          kind<Raspberry>(),         false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Strawberry",         kind<Strawberry>(),        false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Elderberry",         kind<Elderberry>(),        false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Gooseberry",         kind<Gooseberry>(),        false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Blackcurrant",       kind<Blackcurrant>(),      false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Grape",              kind<Grape>(),             false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Redcurrant",         kind<Redcurrant>(),        false, {},       21,    100, 0,    4,    { eatUnknown, "You gained 1HP" } },
    { "Bramble",            kind<Bramble>(),           false, {},       22,    100, 0,    4,    { eatUnknown, "You gained 2HP" } },
    { "Evilberry",          kind<Evilberry>(),         false, { 12 },   8,     100, 0,    4,    { eatUnknown } },
    { "EvilberryAtBest",    kind<Evilberry>(),         false, { 13 },   20,    100, 0,    4,    { eatUnknown } },
    { "Magicberry",         kind<Magicberry>(),        false, { 0 },    32,    102, 0,    4,    { eatUnknown, "You gained 10HP", "You gained 2HP" } },
    { "Cake",               kind<Cake>(),              true,  {},       30,    100, 0,    4,    { "You eat the cake...", "You gained 10HP" } },
    { "Trifle",             kind<Trifle>(),            true,  {},       25,    100, 0,    4,    { "You eat the trifle...", "You gained 5HP" } },
    { "YuleLog",            kind<YuleLog>(),           false, {},       30,    100, 0,    4,    { "You eat the yule log...", "You gained 10HP" } },
    { "CheeseSandwich",     kind<CheeseSandwich>(),    false, {},       22,    100, 0,    4,    { "You eat the Cheese Sandwich...", "You gained 2HP" } },
    { "WeakLemonDrink",     kind<WeakLemonDrink>(),    false, {},       21,    100, 0,    4,    { "You drink the Weak Lemon Drink...",
                                                                                                  "You gained 1HP" } },
    { "FoodRation",         kind<NethackFoodRation>(), false, {},       30,    100, 0,    4,    { "You eat the Food Ration...", "You gained 10HP" } },
    { "Ectoplasm",          kind<CastleEctoplasm>(),   false, {},       21,    100, 0,    4,    { "You eat the Ectoplasm...", "You gained 1HP" } },
    { "GreenVectorPill",    kind<VectorPillGreen>(),   false, {},       100,   100, 0,    4,    { "You eat the Green Vector Pill...",
                                                                                                  "You gained 80HP" } },
    { "RedVectorPill",      kind<VectorPillRed>(),     false, { 8 },    102,   102, 0,    4,    { "You eat the Red Vector Pill...",
                                                                                                  "You gained 80HP", "You gained 2HP" } },
    { "RedVectorPillSight", kind<VectorPillRed>(),     false, { 9 },    102,   102, 0,    5,    { "You eat the Red Vector Pill...",
                                                                                                  "You gained 80HP", "You gained 2HP" } },
    { "Potato",             kind<Potato>(),            false, {},       20,    100, 0,    4,    { "Yuck!  Potatoes do not taste good raw." } },
    { "Carrot",             kind<Carrot>(),            false, { 0.9 },  21,    100, 0,    4,    { "You gained 1HP" } },
    { "CarrotSight",        kind<Carrot>(),            false, { 0.91 }, 20,    100, 0,    5,    { "You can see a bit better..." } },
    { "Onion",              kind<Onion>(),             false, {},       20,    100, 0,    4,    { "Yuck!  Onions do not taste good raw." } },
    { "Tomato",             kind<Tomato>(),            false, {},       21,    100, 0,    4,    { "You gained 1HP" } },
    { "Lettuce",            kind<Lettuce>(),           false, {},       21,    100, 0,    4,    { "You gained 1HP" } },
    { "Cabbage",            kind<Cabbage>(),           false, {},       21,    100, 0,    4,    { "You gained 1HP" } },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P (Kinds, FoodOnSelf, testing::ValuesIn (selfCases), caseName<SelfCase>);

//==============================================================================
// The creature has 50 of 100 health ('d' a Dog, 'f' a creature of fire), unless the row says.

struct MonsterCase
{
    const char* label;
    KindMaker maker;
    bool known;
    // Which test creature is the target: 'd' the Dog or 'f' the creature of fire; the fire rows
    // show which drinks harm it.
    char creature;
    // Health before the gift; maxHealth is 100 throughout and is checked to stay so.
    int startHealth;
    // Draws the gift must take, listed only where the effect is random: harm to the Fire, Poison,
    // Evilberry and Magicberry.
    std::vector<double> draws;
    int health;
    Texts messages;
};

void PrintTo (const MonsterCase& c, std::ostream* out) { *out << c.label; }

class FoodOnMonster : public FoodTest, public testing::WithParamInterface<MonsterCase>
{
};

TEST_P (FoodOnMonster, HasItsEffectAndSpendsOneUse)
{
    auto& c = GetParam();
    auto* item = carryNew (c.maker, c.known);
    auto usesBefore = item->usesLeft;
    // creature returns the fixture's Dog or Fire by its letter; its health is set from the row
    // before the draws are scripted.
    auto& target = creature (c.creature);
    target.health = c.startHealth;
    // The wanderer's health is set to 3 and checked afterwards, so a gift that healed or hurt the
    // giver would show.
    player().health = 3;

    scriptDraws (c.draws);
    // Called on the item directly, with the wanderer as the giver, not through the engine.
    item->applyToMonster (target, player());

    EXPECT_EQ (messages(), toLines (c.messages));
    // The creature's health must end at the row's value, and its maxHealth stays at 100 in every
    // row: no gift raises a creature's maximum the way some raise the wanderer's.
    EXPECT_EQ (target.health, c.health);
    EXPECT_EQ (target.maxHealth, 100);
    EXPECT_EQ (player().health, 3);
    // Giving spends one use, even for a vegetable that only bashes.
    EXPECT_EQ (item->usesLeft, usesBefore - 1);
    // As on the wanderer, a row with no draws proves the gift draws nothing; Whisky on the Dog
    // takes none here, though it takes one on the wanderer.
    EXPECT_TRUE (drawsTakenExactly());
}

namespace
{
// The first line when an unknown drink is given to the Dog; fireSipUnknown differs only because
// the creature's name is part of the text.
constexpr auto sipUnknown = "You give the Dog a sip of the Mystery Liquid...";
constexpr auto fireSipUnknown = "You give the Fire a sip of the Mystery Liquid...";
// Berries use the "give ... to" wording instead of the sip wording of drinks.
constexpr auto berryUnknown = "You give the Mystery Berry to the Dog...";
// The message after bashing with a vegetable; the creature's health does not change.
constexpr auto bashed = "That only seems to make it angry...";
} // namespace

// Worked rows: IrnBru heals the Dog by 20, but from 90 only by the 10 that reach the maximum of
// 100. On the Fire, IrnBru with a draw of 40 leaves 10 and with 41 leaves 50, and the lemonades,
// juices and water with 20 leave 30. Poison with 10 leaves 40 on either creature. Magicberry hurts
// the Dog just as Evilberry does, 50 to 38 on a draw of 12. A Blackberry at full health says
// Nothing happens, and both Vector Pills from 30 gain only the 70 that fill it.
const std::vector<MonsterCase> monsterCases {
    // label                kind                       known  who  start draws   health messages
    // clang-format off
    { "Whisky",             kind<Whisky>(),            false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "WhiskyKnown",        kind<Whisky>(),            true,  'd', 50,   {},     51,    { "You give the Dog a sip of the Whisky...",
                                                                                          "The Dog gained 1HP." } },
    { "WhiskyOnFire",       kind<Whisky>(),            false, 'f', 50,   {},     51,    { fireSipUnknown, "The Fire gained 1HP." } },
    { "Ale",                kind<Ale>(),               false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "Lager",              kind<Lager>(),             false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "Vodka",              kind<Vodka>(),             false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "RedWine",            kind<RedWine>(),           false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "WhiteWine",          kind<WhiteWine>(),         false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "RoseWine",           kind<RoseWine>(),          false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "Champagne",          kind<Champagne>(),         false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "IrnBru",             kind<IrnBru>(),            false, 'd', 50,   {},     70,    { sipUnknown, "The Dog gained 20HP." } },
    { "IrnBruToTheBrim",    kind<IrnBru>(),            false, 'd', 90,   {},     100,   { sipUnknown, "The Dog gained 10HP." } },
    { "IrnBruOnFire",       kind<IrnBru>(),            false, 'f', 50,   { 40 }, 10,    { fireSipUnknown } },
    { "IrnBruOnFireAtBest", kind<IrnBru>(),            false, 'f', 50,   { 41 }, 50,    { fireSipUnknown } },
    { "Lemonade",           kind<Lemonade>(),          false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "LemonadeOnFire",     kind<Lemonade>(),          false, 'f', 50,   { 20 }, 30,    { fireSipUnknown } },
    { "Melonade",           kind<Melonade>(),          false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "MelonadeOnFire",     kind<Melonade>(),          false, 'f', 50,   { 20 }, 30,    { fireSipUnknown } },
    { "OrangeJuice",        kind<OrangeJuice>(),       false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "OrangeJuiceOnFire",  kind<OrangeJuice>(),       false, 'f', 50,   { 20 }, 30,    { fireSipUnknown } },
    { "OrangeJuiceAtBest",  kind<OrangeJuice>(),       false, 'f', 50,   { 21 }, 50,    { fireSipUnknown } },
    { "AppleJuice",         kind<AppleJuice>(),        false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "AppleJuiceOnFire",   kind<AppleJuice>(),        false, 'f', 50,   { 20 }, 30,    { fireSipUnknown } },
    { "BottledWater",       kind<BottledWater>(),      false, 'd', 50,   {},     51,    { sipUnknown, "The Dog gained 1HP." } },
    { "BottledWaterOnFire", kind<BottledWater>(),      false, 'f', 50,   { 20 }, 30,    { fireSipUnknown } },
    { "BrainJuice",         kind<BrainJuice>(),        false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "BrainJuiceOnFire",   kind<BrainJuice>(),        false, 'f', 50,   {},     52,    { fireSipUnknown, "The Fire gained 2HP." } },
    { "StupidJuice",        kind<StupidJuice>(),       false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "BefuddlementJuice",  kind<BefuddlementJuice>(), false, 'd', 50,   {},     52,    { sipUnknown, "The Dog gained 2HP." } },
    { "Poison",             kind<Poison>(),            false, 'd', 50,   { 10 }, 40,    { sipUnknown } },
    { "PoisonAtBest",       kind<Poison>(),            false, 'd', 50,   { 11 }, 50,    { sipUnknown } },
    { "PoisonOnFire",       kind<Poison>(),            false, 'f', 50,   { 10 }, 40,    { fireSipUnknown } },
    { "Blackberry",         kind<Blackberry>(),        false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "BlackberryKnown",    kind<Blackberry>(),        true,  'd', 50,   {},     51,    { "You give the Blackberry to the Dog...",
                                                                                          "The Dog gained 1HP." } },
    { "BlackberryTooMany",  kind<Blackberry>(),        false, 'd', 100,  {},     100,   { berryUnknown, "Nothing happens." } },
    { "Blueberry",          kind<Blueberry>(),         false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Raspberry",          kind<Raspberry>(),         false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Strawberry",         kind<Strawberry>(),        false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Elderberry",         kind<Elderberry>(),        false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Gooseberry",         kind<Gooseberry>(),        false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Blackcurrant",       kind<Blackcurrant>(),      false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Grape",              kind<Grape>(),             false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Redcurrant",         kind<Redcurrant>(),        false, 'd', 50,   {},     51,    { berryUnknown, "The Dog gained 1HP." } },
    { "Bramble",            kind<Bramble>(),           false, 'd', 50,   {},     52,    { berryUnknown, "The Dog gained 2HP." } },
    { "Evilberry",          kind<Evilberry>(),         false, 'd', 50,   { 12 }, 38,    { berryUnknown } },
    { "EvilberryAtBest",    kind<Evilberry>(),         false, 'd', 50,   { 13 }, 50,    { berryUnknown } },
    { "Magicberry",         kind<Magicberry>(),        false, 'd', 50,   { 12 }, 38,    { berryUnknown } },
    { "MagicberryAtBest",   kind<Magicberry>(),        false, 'd', 50,   { 13 }, 50,    { berryUnknown } },
    { "Cake",               kind<Cake>(),              true,  'd', 50,   {},     60,    { "You feed the Cake to the Dog...", "The Dog gained 10HP." } },
    { "Trifle",             kind<Trifle>(),            true,  'd', 50,   {},     55,    { "You feed the Trifle to the Dog...", "The Dog gained 5HP." } },
    { "YuleLog",            kind<YuleLog>(),           false, 'd', 50,   {},     60,    { "You feed the Log to the Dog...", "The Dog gained 10HP." } },
    { "YuleLogKnown",       kind<YuleLog>(),           true,  'd', 50,   {},     60,    { "You feed the Yule Log to the Dog...",
                                                                                          "The Dog gained 10HP." } },
    { "CheeseSandwich",     kind<CheeseSandwich>(),    false, 'd', 50,   {},     52,    { "You feed the Dog the Cheese Sandwich...",
                                                                                          "The Dog gained 2HP." } },
    { "WeakLemonDrink",     kind<WeakLemonDrink>(),    false, 'd', 50,   {},     51,    { "You splash the Dog with the Weak Lemon Drink...",
                                                                                          "The Dog gained 1HP." } },
    { "FoodRation",         kind<NethackFoodRation>(), false, 'd', 50,   {},     60,    { "You give the Food Ration to the Dog...",
                                                                                          "The Dog gained 10HP." } },
    { "Ectoplasm",          kind<CastleEctoplasm>(),   false, 'd', 50,   {},     51,    { "You give the Ectoplasm to the Dog...",
                                                                                          "The Dog gained 1HP." } },
    { "GreenVectorPill",    kind<VectorPillGreen>(),   false, 'd', 30,   {},     100,   { "You give the Green Vector Pill to the Dog...",
                                                                                          "The Dog gained 70HP." } },
    { "RedVectorPill",      kind<VectorPillRed>(),     false, 'd', 30,   {},     100,   { "You give the Red Vector Pill to the Dog...",
                                                                                          "The Dog gained 70HP." } },
    { "Potato",             kind<Potato>(),            false, 'd', 50,   {},     50,    { "You bash the Dog with the Potato...", bashed } },
    { "Carrot",             kind<Carrot>(),            false, 'd', 50,   {},     50,    { "You bash the Dog with the Carrot...", bashed } },
    { "Onion",              kind<Onion>(),             false, 'd', 50,   {},     50,    { "You bash the Dog with the Onion...", bashed } },
    { "Tomato",             kind<Tomato>(),            false, 'd', 50,   {},     50,    { "You bash the Dog with the Tomato...", bashed } },
    { "Lettuce",            kind<Lettuce>(),           false, 'd', 50,   {},     50,    { "You bash the Dog with the Lettuce...", bashed } },
    { "Cabbage",            kind<Cabbage>(),           false, 'f', 50,   {},     50,    { "You bash the Fire with the Cabbage...", bashed } },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P (Kinds, FoodOnMonster, testing::ValuesIn (monsterCases), caseName<MonsterCase>);

//==============================================================================
// Applied to another carried item, each only has something to say; neither item is spent.

struct ItemCase
{
    const char* label;
    KindMaker maker;
    // The single line that applying this kind to another item prints.
    const char* message;
};

void PrintTo (const ItemCase& c, std::ostream* out) { *out << c.label; }

class FoodOnItem : public FoodTest, public testing::WithParamInterface<ItemCase>
{
};

TEST_P (FoodOnItem, OnlySaysSomething)
{
    auto& c = GetParam();
    auto* item = carryNew (c.maker);
    auto usesBefore = item->usesLeft;
    // A plain TestItem with 3 uses is the target; its uses, the rucksack count of 2 and
    // testCalls() must all stay unchanged, so the food does nothing to it.
    auto* pebble = carry (new TestItem ("Pebble", "Pebble", 3));

    // With no draws scripted, drawsTakenExactly holds only if the kind draws nothing when applied
    // to an item.
    scriptDraws ({});
    item->applyToItem (*pebble, player());

    EXPECT_EQ (messages(), toLines ({ c.message }));
    // Unlike the other two tables, applying to an item spends no use of the food.
    EXPECT_EQ (item->usesLeft, usesBefore);
    EXPECT_EQ (pebble->usesLeft, 3);
    // Both items stay in the rucksack: nothing is dropped, broken or used up.
    EXPECT_EQ (player().inventory.size(), 2);
    EXPECT_TRUE (testCalls().isEmpty());
    EXPECT_TRUE (drawsTakenExactly());
}

namespace
{
// Said by the drinks, the vegetables, the Cheese Sandwich and the Weak Lemon Drink.
constexpr auto silly = "That's a silly thing to do.";
// Said by every berry, Evilberry and Magicberry included.
constexpr auto squishy = "You make a squishy mess...";
} // namespace

// Cake and Yule Log share "Cakes are for eating!", Trifle has its own line, and the Food Ration,
// the Ectoplasm and both Vector Pills say "Nope...".
const std::vector<ItemCase> itemCases {
    // label               kind                       message
    // clang-format off
    { "Whisky",            kind<Whisky>(),            silly },
    { "Ale",               kind<Ale>(),               silly },
    { "Lager",             kind<Lager>(),             silly },
    { "Vodka",             kind<Vodka>(),             silly },
    { "RedWine",           kind<RedWine>(),           silly },
    { "WhiteWine",         kind<WhiteWine>(),         silly },
    { "RoseWine",          kind<RoseWine>(),          silly },
    { "Champagne",         kind<Champagne>(),         silly },
    { "IrnBru",            kind<IrnBru>(),            silly },
    { "Lemonade",          kind<Lemonade>(),          silly },
    { "Melonade",          kind<Melonade>(),          silly },
    { "OrangeJuice",       kind<OrangeJuice>(),       silly },
    { "AppleJuice",        kind<AppleJuice>(),        silly },
    { "BottledWater",      kind<BottledWater>(),      silly },
    { "BrainJuice",        kind<BrainJuice>(),        silly },
    { "StupidJuice",       kind<StupidJuice>(),       silly },
    { "BefuddlementJuice", kind<BefuddlementJuice>(), silly },
    { "Poison",            kind<Poison>(),            silly },
    { "Blackberry",        kind<Blackberry>(),        squishy },
    { "Blueberry",         kind<Blueberry>(),         squishy },
    { "Raspberry",         kind<Raspberry>(),         squishy },
    { "Strawberry",        kind<Strawberry>(),        squishy },
    { "Elderberry",        kind<Elderberry>(),        squishy },
    { "Gooseberry",        kind<Gooseberry>(),        squishy },
    { "Blackcurrant",      kind<Blackcurrant>(),      squishy },
    { "Grape",             kind<Grape>(),             squishy },
    { "Redcurrant",        kind<Redcurrant>(),        squishy },
    { "Bramble",           kind<Bramble>(),           squishy },
    { "Evilberry",         kind<Evilberry>(),         squishy },
    { "Magicberry",        kind<Magicberry>(),        squishy },
    { "Cake",              kind<Cake>(),              "Cakes are for eating!" },
    { "Trifle",            kind<Trifle>(),            "Trifles are for eating!" },
    { "YuleLog",           kind<YuleLog>(),           "Cakes are for eating!" },
    { "CheeseSandwich",    kind<CheeseSandwich>(),    silly },
    { "WeakLemonDrink",    kind<WeakLemonDrink>(),    silly },
    { "FoodRation",        kind<NethackFoodRation>(), "Nope..." },
    { "Ectoplasm",         kind<CastleEctoplasm>(),   "Nope..." },
    { "GreenVectorPill",   kind<VectorPillGreen>(),   "Nope..." },
    { "RedVectorPill",     kind<VectorPillRed>(),     "Nope..." },
    { "Potato",            kind<Potato>(),            silly },
    { "Carrot",            kind<Carrot>(),            silly },
    { "Onion",             kind<Onion>(),             silly },
    { "Tomato",            kind<Tomato>(),            silly },
    { "Lettuce",           kind<Lettuce>(),           silly },
    { "Cabbage",           kind<Cabbage>(),           silly },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P (Kinds, FoodOnItem, testing::ValuesIn (itemCases), caseName<ItemCase>);

// Each table is reduced to its set of distinct classes, and that count must equal the catalogue's
// size, so a new kind needs rows in all three tables, while extra rows for a kind already covered
// do not count twice.
TEST_F (FoodTest, EveryKindHasRowsInEachTable)
{
    // A kind added to the catalogue without rows here would go untested.
    auto kindsIn = [] (auto& rows)
    {
        std::set<std::type_index> kinds;

        // row.maker.type is the class the maker builds, so labels like WhiskyKnown add no new
        // kind.
        for (auto& row : rows)
            kinds.insert (row.maker.type);

        return kinds.size();
    };

    EXPECT_EQ (kindsIn (selfCases), foodCatalogue().size());
    EXPECT_EQ (kindsIn (monsterCases), foodCatalogue().size());
    EXPECT_EQ (kindsIn (itemCases), foodCatalogue().size());
}
