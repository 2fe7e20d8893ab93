// The three registries of kinds, and making kinds by name and at random.

#include "core/GameRandom.h"
#include "engine/GameEngine.h"
#include "engine/Registries.h"
#include "entities/Catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>

// Only the two engines are built before the counts are taken, so the test expects each registered
// catalogue row to be in its registry once even with a second engine alive; filling the registries
// again would make every size too large.
TEST (Registries, HoldEveryKindOnceEvenAfterASecondGame)
{
    GameEngine first;
    GameEngine second;

    // Counts only the rows marked registered, leaving out the kinds made only by hand, so that
    // each count can be compared with a registry size.
    auto registeredIn = [] (const std::vector<CatalogueEntry>& entries)
    { return (int) std::count_if (entries.begin(), entries.end(), [] (auto& entry) { return entry.registered; }); };

    EXPECT_EQ (getItemConstructors().size(), registeredIn (itemCatalogueEntries()));
    EXPECT_EQ (getMonsterConstructors().size(), registeredIn (monsterCatalogueEntries()));
    EXPECT_EQ (getSceneryConstructors().size(), registeredIn (sceneryCatalogueEntries()));

    // addIfNotAlreadyThere drops repeats, so the name list is as long as the registry only if no
    // name appears twice.
    juce::StringArray names;

    for (int i = 0; i < getItemConstructors().size(); ++i)
        names.addIfNotAlreadyThere (getItemConstructors()[i].getName());

    EXPECT_EQ (names.size(), getItemConstructors().size());
}

TEST (Registries, NamesAreTheShownNamesExactly)
{
    registerAllConstructors();
    auto& items = getItemConstructors();

    struct Case
    {
        const char* name;
        bool found;
    };

    // Lookup is by the exact shown name: dropping the blank or changing the case finds nothing,
    // and so do the unregistered Onion Ring and the empty string; Water Pistol and Broken
    // Omniwhacker must not be found either.
    for (auto c : { Case { "Irn Bru", true }, Case { "IrnBru", false }, Case { "irn bru", false },
                    Case { "Onion Ring", false }, Case { "Water Pistol", false }, Case { "Broken Omniwhacker", false },
                    Case { "Girder", true }, Case { "", false } })
    {
        auto item = createByName (items, c.name);
        EXPECT_EQ (item != nullptr, c.found) << c.name;

        if (item != nullptr)
        {
            EXPECT_EQ (item->name, c.name);
        }
    }

    EXPECT_NE (createByName (getSceneryConstructors(), "Gravestone"), nullptr);
    EXPECT_EQ (createByName (getMonsterConstructors(), "Dragon"), nullptr);
}

TEST (Registries, ARandomDrawNeverGivesAKindThatIsNeverDrawn)
{
    registerAllConstructors();
    // A fixed seed makes the 2000 item draws and 300 creature draws the same on every run.
    GameRandom::setSeed (99);

    for (int i = 0; i < 2000; ++i)
    {
        auto item = createRandom (getItemConstructors());
        ASSERT_NE (item, nullptr);
        EXPECT_LT (item->rarity, 1.0f) << item->name;
    }

    for (int i = 0; i < 300; ++i)
    {
        // A draw for level 1 may only give creatures whose minimumLevel is at most 1, and, as with
        // items, none with a rarity of 1.0 or more.
        auto monster = randomMonsterFor (1);
        ASSERT_NE (monster, nullptr);
        EXPECT_LT (monster->rarity, 1.0f) << monster->name;
        EXPECT_LE (monster->minimumLevel, 1) << monster->name;
    }
}

TEST (Registries, ADrawWithNothingAcceptableGivesUp)
{
    // An empty registry gives nullptr instead of a draw.
    ItemRegistry empty;
    EXPECT_EQ (createRandom (empty), nullptr);

    // Every creature needs at least level 1, so a draw for a level above the surface finds none.
    EXPECT_EQ (randomMonsterFor (-5), nullptr);
}

TEST (Registries, EveryItemKindIsIdentifiedOnItsOwn)
{
    registerAllConstructors();
    auto& factories = getItemConstructors();

    std::vector<std::unique_ptr<Item>> items;
    // before keeps each kind's starting state so the last loop can put it back; identification
    // belongs to the kind, so kinds left forgotten would carry over into later tests.
    std::vector<bool> before, unknown;

    for (int i = 0; i < factories.size(); ++i)
    {
        items.emplace_back (factories[i].create());
        before.push_back (items.back()->isIdentified());
    }

    for (auto& item : items)
        item->setIdentified (false);

    for (auto& item : items)
        unknown.push_back (item->isIdentified()); // true only for kinds that are never a mystery

    // Learns one kind at a time and expects every other item to keep the state it showed after all
    // were forgotten, then forgets that kind again before the next one.
    for (size_t i = 0; i < items.size(); ++i)
    {
        items[i]->setIdentified (true);
        EXPECT_TRUE (items[i]->isIdentified()) << items[i]->name;

        for (size_t j = 0; j < items.size(); ++j)
            if (j != i)
                EXPECT_EQ (items[j]->isIdentified(), unknown[j]) << items[i]->name << " told " << items[j]->name;

        items[i]->setIdentified (false);
    }

    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setIdentified (before[i]);
}
