#pragma once

// The kinds each family's catalogue test lists, for the test that holds them all against the
// registries (CatalogueCompletenessTest.cpp): a kind registered without its catalogue row, or
// listed twice, fails there.

#include <juce_core/juce_core.h>

#include <vector>

/** A kind as its family's catalogue test lists it. */
struct CatalogueEntry
{
    juce::String name;
    bool registered; // false for the kinds the game makes only by hand (the Onion Ring, ...)
};

std::vector<CatalogueEntry> foodCatalogueEntries();            // items/FoodKinds.cpp
std::vector<CatalogueEntry> toolCatalogueEntries();            // items/ToolCatalogueTest.cpp
std::vector<CatalogueEntry> rocksAndClothesCatalogueEntries(); // items/RocksAndClothesCatalogueTest.cpp
std::vector<CatalogueEntry> monsterCatalogueEntries();         // monsters/MonsterCatalogueTest.cpp
std::vector<CatalogueEntry> sceneryCatalogueEntries();         // scenery/SceneryTest.cpp

/** Every item kind of the three item catalogues, registered or not. */
std::vector<CatalogueEntry> itemCatalogueEntries();
