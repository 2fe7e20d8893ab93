// Every drink, berry, food, pill and vegetable starts with the constants of the game's catalogue,
// is found in the item registry under its name, and is known, learned or forgotten as a kind.

#include "FoodKinds.h"

#include "core/MessageLog.h"
#include "engine/Registries.h"

#include <set>

namespace
{
// Gives the row's name as the trace label for each catalogue row.
juce::String describe (const CatalogueRow& row) { return row.name; }
} // namespace

class FoodCatalogue : public FoodTest
{
};

TEST_F (FoodCatalogue, HoldsDifferentKindsOfDifferentClasses)
{
    // Putting the names and classes into sets and comparing their sizes with the catalogue shows
    // that no two rows share a name or a class.
    std::set<juce::String> names;
    std::set<std::type_index> classes;

    for (auto& row : foodCatalogue())
    {
        names.insert (row.name);
        classes.insert (row.maker.type);
    }

    EXPECT_EQ (names.size(), foodCatalogue().size());
    EXPECT_EQ (classes.size(), foodCatalogue().size());
}

TEST_F (FoodCatalogue, EveryKindStartsWithItsConstants)
{
    for (auto& row : foodCatalogue())
    {
        SCOPED_TRACE (describe (row).toStdString());
        // Each freshly made item must match its row's name, unidentified name, rarity and uses,
        // and stand at (1, 1); the maker's declared identification must equal the row's.
        auto item = row.maker.make();

        EXPECT_EQ (item->name, row.name);
        EXPECT_EQ (item->unidentifiedName, row.unidentifiedName);
        EXPECT_EQ (item->rarity, row.rarity);
        EXPECT_EQ (item->usesLeft, row.uses);
        EXPECT_EQ (item->usedUpText, " is all gone.");
        EXPECT_EQ (item->x, 1);
        EXPECT_EQ (item->y, 1);
        EXPECT_EQ (row.maker.declared, row.identification);
    }
}

TEST_F (FoodCatalogue, OnlyCakeAndTrifleAreKnownAtTheStartAmongTheKindsThatCanBeLearned)
{
    for (auto& row : foodCatalogue())
    {
        SCOPED_TRACE (describe (row).toStdString());
        auto item = row.maker.make();

        // A kind starts identified unless its row says Identification::learned, and its shown name
        // follows that state.
        EXPECT_EQ (item->isIdentified(), row.identification != Identification::learned);
        EXPECT_EQ (item->shownName(), item->isIdentified() ? row.name : row.unidentifiedName);
    }
}

TEST_F (FoodCatalogue, KindsWithAFlagAreLearnedAndForgottenWhileTheOthersAreNeverAMystery)
{
    for (auto& row : foodCatalogue())
    {
        SCOPED_TRACE (describe (row).toStdString());
        auto item = row.maker.make();
        // Identification is held per kind, not per item: learning it on item changes twin too,
        // while forgetting leaves a kind with Identification::always still known.
        auto twin = row.maker.make();
        auto hasFlag = row.identification != Identification::always;

        item->setIdentified (true);
        EXPECT_TRUE (twin->isIdentified());
        EXPECT_EQ (twin->shownName(), row.name);

        item->setIdentified (false);
        EXPECT_EQ (twin->isIdentified(), ! hasFlag);
        EXPECT_EQ (twin->shownName(), hasFlag ? row.unidentifiedName : row.name);
    }
}

TEST_F (FoodCatalogue, KnowingOneKindTellsNothingAboutAnother)
{
    for (auto& row : foodCatalogue())
    {
        if (row.identification == Identification::always)
            continue;

        SCOPED_TRACE (describe (row).toStdString());
        // Every kind is reset before this kind's state is flipped; the test then counts the kinds
        // whose state differs from how they start, and exactly one may differ.
        forgetEveryFoodKind();
        row.maker.make()->setIdentified (! row.maker.make()->isIdentified());

        int changed = 0;

        for (auto& other : foodCatalogue())
            if (other.maker.make()->isIdentified() != (other.identification != Identification::learned))
                ++changed;

        EXPECT_EQ (changed, 1);
    }
}

TEST_F (FoodCatalogue, AWhiskyLearnedInTheRucksackShowsItsNameOnTheFloorToo)
{
    // The first catalogue row is expected to be Whisky; the carried one and the one on the floor
    // share the kind, so learning the carried one renames the one on the floor.
    auto carried = foodCatalogue()[0].maker;
    auto* inRucksack = carryNew (carried);
    auto* onFloor = putOnFloor (carried.make().release(), 4, 1);

    EXPECT_EQ (onFloor->shownName(), "Mystery Liquid");
    inRucksack->setIdentified (true);
    EXPECT_EQ (onFloor->shownName(), "Whisky");
}

TEST_F (FoodCatalogue, EveryKindIsRegisteredUnderItsName)
{
    registerAllConstructors();

    for (auto& row : foodCatalogue())
    {
        SCOPED_TRACE (describe (row).toStdString());
        auto item = createByName (getItemConstructors(), row.name);

        ASSERT_NE (item, nullptr);
        // The registry must make an object of the row's own class, not just one with the right
        // name.
        EXPECT_EQ (std::type_index (typeid (*item)), row.maker.type);
    }

    // The key is the name with its blanks, not the class.
    EXPECT_EQ (createByName (getItemConstructors(), "IrnBru"), nullptr);
    EXPECT_EQ (createByName (getItemConstructors(), "Log"), nullptr);
}

TEST_F (FoodCatalogue, RegisteringTwiceAddsNothing)
{
    registerAllConstructors();
    auto count = getItemConstructors().size();

    // A second registerAllConstructors must leave the item registry's size unchanged.
    registerAllConstructors();
    EXPECT_EQ (getItemConstructors().size(), count);
}

TEST_F (FoodCatalogue, TheFactoriesReportNameAndRarity)
{
    registerAllConstructors();
    auto& registry = getItemConstructors();
    int found = 0;

    for (auto& row : foodCatalogue())
    {
        for (int i = 0; i < registry.size(); ++i)
        {
            if (registry[i].getName() == row.name)
            {
                ++found;
                EXPECT_EQ (registry[i].getRarity(), row.rarity) << row.name;
            }
        }
    }

    // found equals the catalogue size only if each food name appears once in the registry, given
    // that the names are distinct.
    EXPECT_EQ (found, (int) foodCatalogue().size());
}

TEST_F (FoodCatalogue, NoneOfThemCanBeZapped)
{
    for (auto& row : foodCatalogue())
    {
        SCOPED_TRACE (describe (row).toStdString());
        MessageLog::getInstance().clear();
        auto* item = carryNew (row.maker);

        // Zapping is refused with one message and spends no use.
        item->zap (3, *engine);

        EXPECT_EQ (messages(), lines ({ "You can't zap that." }));
        EXPECT_EQ (item->usesLeft, row.uses);
    }
}
