// The catalogue tests together know every kind the registries hold, each exactly once. The
// numbers of kinds the game has are written here and nowhere else: every other test compares
// with its catalogue's size.

#include "engine/Registries.h"
#include "entities/Catalogues.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
// clang-format off
// family       kinds the game has
constexpr int itemKinds       = 85; // registered; three more are made only by hand
constexpr int itemKindsInAll  = 88;
constexpr int creatureKinds   = 42;
constexpr int sceneryKinds    = 4;
// clang-format on

template <class Registry>
juce::StringArray namesIn (Registry& registry)
{
    juce::StringArray names;

    for (int i = 0; i < registry.size(); ++i)
        names.add (registry[i].getName());

    return names;
}

/** How often each registered entry names a kind, registered ones only. */
std::map<juce::String, int> registeredCounts (const std::vector<CatalogueEntry>& entries)
{
    std::map<juce::String, int> counts;

    for (auto& entry : entries)
        if (entry.registered)
            ++counts[entry.name];

    return counts;
}

/** Every registered name has exactly one catalogue row, and every registered row a registered kind. */
void expectSameKinds (const juce::StringArray& registered, const std::vector<CatalogueEntry>& entries)
{
    auto counts = registeredCounts (entries);

    for (auto& name : registered)
    {
        EXPECT_EQ (counts[name], 1) << name << " is registered, so its family's catalogue test lists it once";
        EXPECT_EQ (std::count (registered.begin(), registered.end(), name), 1) << name << " is registered twice";
    }

    for (auto& [name, count] : counts)
        EXPECT_TRUE (registered.contains (name)) << name << " is in a catalogue test but not registered";

    std::map<juce::String, int> all;

    for (auto& entry : entries)
        EXPECT_EQ (++all[entry.name], 1) << entry.name << " is listed twice in the catalogue tests";
}
} // namespace

TEST (CatalogueCompleteness, TheItemCataloguesHoldEveryRegisteredItemOnce)
{
    registerAllConstructors();
    auto entries = itemCatalogueEntries();

    expectSameKinds (namesIn (getItemConstructors()), entries);
    EXPECT_EQ (getItemConstructors().size(), itemKinds);
    EXPECT_EQ ((int) entries.size(), itemKindsInAll);
}

TEST (CatalogueCompleteness, TheCreatureCatalogueHoldsEveryRegisteredCreatureOnce)
{
    registerAllConstructors();
    expectSameKinds (namesIn (getMonsterConstructors()), monsterCatalogueEntries());
    EXPECT_EQ (getMonsterConstructors().size(), creatureKinds);
}

TEST (CatalogueCompleteness, TheSceneryCatalogueHoldsEveryRegisteredSceneryOnce)
{
    registerAllConstructors();
    expectSameKinds (namesIn (getSceneryConstructors()), sceneryCatalogueEntries());
    EXPECT_EQ (getSceneryConstructors().size(), sceneryKinds);
}

TEST (CatalogueCompleteness, AKindWithoutItsRowOrWithTwoRowsIsCaught)
{
    // The check itself: a kind registered without its row, a row without its kind, a row twice.
    EXPECT_NONFATAL_FAILURE (expectSameKinds ({ "Whisky", "Stout" }, { { "Whisky", true }, { "Onion Ring", false } }),
                             "Stout is registered, so its family's catalogue test lists it once");
    EXPECT_NONFATAL_FAILURE (expectSameKinds ({}, { { "Whisky", true } }),
                             "Whisky is in a catalogue test but not registered");
    EXPECT_NONFATAL_FAILURE (expectSameKinds ({}, { { "Onion Ring", false }, { "Onion Ring", false } }),
                             "Onion Ring is listed twice in the catalogue tests");
}

std::vector<CatalogueEntry> itemCatalogueEntries()
{
    auto entries = foodCatalogueEntries();

    for (auto* family : { &toolCatalogueEntries, &rocksAndClothesCatalogueEntries })
    {
        auto more = family();
        entries.insert (entries.end(), more.begin(), more.end());
    }

    return entries;
}
