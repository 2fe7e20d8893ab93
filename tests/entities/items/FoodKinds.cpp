/*
 * Builds the 45 food kinds' catalogue once, as a static table, and uses it to put the per-kind
 * identification flags back to how a run starts. Each row's KindMaker creates a fresh item, which
 * reaches the kind's shared flag. The FoodTest fixture calls forgetEveryFoodKind in both SetUp and
 * TearDown, so tests in any order start from the same known and unknown kinds. scriptDraws queues
 * exact random draws plus one extra, and drawsTakenExactly checks that only the extra is left.
 */
#include "FoodKinds.h"

#include "entities/Catalogues.h"

#include "core/MessageLog.h"
#include "entities/items/Berries.h"
#include "entities/items/Drinks.h"
#include "entities/items/Food.h"

namespace
{
// Short aliases keep the catalogue's last column as narrow as the others so the table stays
// aligned.
constexpr auto learned = Identification::learned;
constexpr auto fromStart = Identification::knownFromStart;
constexpr auto always = Identification::always;
} // namespace

// The function-local static is built on the first call and then returned by reference, so every
// caller walks the same rows in the same order.
const std::vector<CatalogueRow>& foodCatalogue()
{
    // Columns follow CatalogueRow: maker, name, unidentified name, rarity, uses, identification;
    // Vodka's 5 uses and the Weak Lemon Drink's 2 are the counts the rucksack tests drink through.
    static const std::vector<CatalogueRow> rows {
        // clang-format off
        { kind<Whisky>(),            "Whisky",             "Mystery Liquid",     0.725f, 1, learned },
        { kind<Ale>(),               "Ale",                "Mystery Liquid",     0.725f, 1, learned },
        { kind<Lager>(),             "Lager",              "Mystery Liquid",     0.725f, 1, learned },
        { kind<Vodka>(),             "Vodka",              "Mystery Liquid",     0.725f, 5, learned },
        { kind<RedWine>(),           "Red Wine",           "Mystery Liquid",     0.7f,   1, learned },
        { kind<WhiteWine>(),         "White Wine",         "Mystery Liquid",     0.7f,   1, learned },
        { kind<RoseWine>(),          "Rose Wine",          "Mystery Liquid",     0.85f,  1, learned },
        { kind<Champagne>(),         "Champagne",          "Mystery Liquid",     0.8f,   1, learned },
        { kind<IrnBru>(),            "Irn Bru",            "Mystery Liquid",     0.7f,   1, learned },
        { kind<Lemonade>(),          "Lemonade",           "Mystery Liquid",     0.7f,   1, learned },
        { kind<Melonade>(),          "Melonade",           "Mystery Liquid",     0.7f,   1, learned },
        { kind<OrangeJuice>(),       "Orange Juice",       "Mystery Liquid",     0.7f,   1, learned },
        { kind<AppleJuice>(),        "Apple Juice",        "Mystery Liquid",     0.7f,   1, learned },
        { kind<BottledWater>(),      "Bottled Water",      "Mystery Liquid",     0.25f,  1, learned },
        { kind<BrainJuice>(),        "Brain Juice",        "Mystery Liquid",     0.95f,  1, learned },
        { kind<StupidJuice>(),       "Stupid Juice",       "Mystery Liquid",     0.9f,   1, learned },
        { kind<BefuddlementJuice>(), "Befuddlement Juice", "Mystery Liquid",     0.875f, 1, learned },
        { kind<Poison>(),            "Poison",             "Mystery Liquid",     0.9f,   1, learned },

        { kind<Blackberry>(),        "Blackberry",         "Mystery Berry",      0.8f,   1, learned },
        { kind<Blueberry>(),         "Blueberry",          "Mystery Berry",      0.8f,   1, learned },
        { kind<Raspberry>(),         "Raspberry",          "Mystery Berry",      0.8f,   1, learned },
        { kind<Strawberry>(),        "Strawberry",         "Mystery Berry",      0.8f,   1, learned },
        { kind<Elderberry>(),        "Elderberry",         "Mystery Berry",      0.8f,   1, learned },
        { kind<Gooseberry>(),        "Gooseberry",         "Mystery Berry",      0.8f,   1, learned },
        { kind<Blackcurrant>(),      "Blackcurrant",       "Mystery Berry",      0.8f,   1, learned },
        { kind<Grape>(),             "Grape",              "Mystery Berry",      0.8f,   1, learned },
        { kind<Redcurrant>(),        "Redcurrant",         "Mystery Berry",      0.8f,   1, learned },
        { kind<Bramble>(),           "Bramble",            "Mystery Berry",      0.8f,   1, learned },
        { kind<Evilberry>(),         "Evilberry",          "Mystery Berry",      0.6f,   1, learned },
        { kind<Magicberry>(),        "Magicberry",         "Mystery Berry",      0.6f,   1, learned },

        { kind<Cake>(),              "Cake",               "Cake",               0.75f,  1, fromStart },
        { kind<Trifle>(),            "Trifle",             "Trifle",             0.75f,  1, fromStart },
        { kind<YuleLog>(),           "Yule Log",           "Log",                0.85f,  1, learned },
        { kind<CheeseSandwich>(),    "Cheese Sandwich",    "Cheese Sandwich",    0.65f,  1, always },
        { kind<WeakLemonDrink>(),    "Weak Lemon Drink",   "Weak Lemon Drink",   0.7f,   2, always },
        { kind<NethackFoodRation>(), "Food Ration",        "Food Ration",        1.0f,   1, always },
        { kind<CastleEctoplasm>(),   "Ectoplasm",          "Ectoplasm",          1.0f,   1, always },
        { kind<VectorPillGreen>(),   "Green Vector Pill",  "Green Vector Pill",  1.0f,   1, always },
        { kind<VectorPillRed>(),     "Red Vector Pill",    "Red Vector Pill",    1.0f,   1, always },
        { kind<Potato>(),            "Potato",             "Potato",             0.65f,  1, always },
        { kind<Carrot>(),            "Carrot",             "Carrot",             0.65f,  1, always },
        { kind<Onion>(),             "Onion",              "Onion",              0.65f,  1, always },
        { kind<Tomato>(),            "Tomato",             "Tomato",             0.65f,  1, always },
        { kind<Lettuce>(),           "Lettuce",            "Lettuce",            0.65f,  1, always },
        { kind<Cabbage>(),           "Cabbage",            "Cabbage",            0.65f,  1, always },
    };
    // clang-format on

    return rows;
}

// Gives one entry per catalogue row, in catalogue order, each paired with true.
std::vector<CatalogueEntry> foodCatalogueEntries()
{
    std::vector<CatalogueEntry> entries;

    // The loop takes the row's name, not its unidentified name, so entries read "Whisky" rather
    // than "Mystery Liquid".
    for (auto& row : foodCatalogue())
        entries.push_back ({ row.name, true });

    return entries;
}

// The item made for each row is a temporary that dies at the end of its statement, so
// setIdentified must act on state shared by the whole kind for this to have any effect.
void forgetEveryFoodKind()
{
    // The check reads the class's declared identification, not the row's column, so only kinds
    // declared knownFromStart (Cake and Trifle) come back known; every other kind is set unknown.
    for (auto& row : foodCatalogue())
        row.maker.make()->setIdentified (row.maker.declared == Identification::knownFromStart);
}

//==============================================================================
void FoodTest::SetUp()
{
    // The base scenario must be set up first, because setLevel and creature() below rely on its
    // engine.
    ScenarioTest::SetUp();

    // clang-format off
    setLevel ({ "#######",
                "#.@d..#",
                "#..f..#",
                "#######" },
              { { 'd', { "Dog", "Pet", 50 } }, { 'f', { "Fire", "Incorporeal Fire", 50 } } });
    // clang-format on

    // The creatures here only stand and watch, and none wanders in.
    engine->tutorial = true;
    // Both creatures get the same health ceiling, so an effect aimed at either one starts from
    // equal footing.
    creature ('d').maxHealth = 100;
    creature ('f').maxHealth = 100;

    // Flags are reset only after the level exists, and the log is cleared last, so messages() in a
    // test holds only that test's lines.
    forgetEveryFoodKind();
    MessageLog::getInstance().clear();
}

void FoodTest::TearDown()
{
    // Reset before the base tear-down so the next test, in this suite or another, never inherits
    // this test's flags.
    forgetEveryFoodKind();
    ScenarioTest::TearDown();
}

// The maker version of carryNew lets a loop over KindMakers carry kinds that are chosen at run
// time.
Item* FoodTest::carryNew (const KindMaker& maker, bool known)
{
    // release hands the new item to carry; the unique_ptr no longer owns it afterwards.
    auto* item = carry (maker.make().release());

    if (known)
        item->setIdentified (true);

    return item;
}

// Forwards to the vector overload so a braced list and a built vector queue draws in the same way.
void FoodTest::scriptDraws (std::initializer_list<double> draws) { scriptDraws (std::vector<double> (draws)); }

void FoodTest::scriptDraws (const std::vector<double>& draws)
{
    // Clearing first drops any draws that an earlier test left unused.
    GameRandom::clearScript();

    // Each draw is queued on its own, in order, so effects take them first to last.
    for (auto draw : draws)
        GameRandom::script ({ draw });

    // The trailing 0.5 must still be there at the end: if an effect takes one draw too many it
    // consumes this value, and if it takes one too few an earlier draw is left, and either way
    // scriptedLeft() is not 1.
    GameRandom::script ({ 0.5 });
}

// Builds the expected message or call lines for comparison with messages() and testCalls().
juce::StringArray FoodTest::lines (std::initializer_list<const char*> texts)
{
    juce::StringArray result;

    for (auto* text : texts)
        result.add (text);

    return result;
}
