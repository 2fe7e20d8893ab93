// What every rock, gem and piece of clothing is, before anyone uses it.

#include "RocksAndClothesScenario.h"

#include "entities/Catalogues.h"

namespace
{
// The constants one kind starts with, compared field by field against a freshly made item.
struct CatalogueRow
{
    const char* name;
    const char* unidentifiedName;
    float rarity;
    int usesLeft;
    const char* usedUpText;
    bool learned; // false: always shown by its true name
};

// In the order the item registry lists them; the Onion Ring last, as it is never registered.
const CatalogueRow catalogue[] = {
    { "Coal", "Black Rock", 0.8f, 1, " crumbles to black dust.", true },
    { "Graphite", "Black Rock", 0.7f, 4, " crumbles to pencil shavings.", true },
    { "Jet", "Black Rock", 0.8f, -1, " shatters.", true },
    { "Opal", "Black Rock", 0.8f, -1, " shatters.", true },
    { "Gold", "Yellow Rock", 0.925f, 3, " crumbles away.", true },
    { "Fool's Gold", "Yellow Rock", 0.7f, 6, " crumbles away.", true },
    { "Granite", "Grey Rock", 0.8f, -1, " crumbles away.", true },
    { "Silver", "Grey Rock", 0.8f, 8, " crumbles away.", true },
    { "Saphire", "Blue Rock", 0.8f, -1, " shatters.", true },
    { "Jade", "Green Rock", 0.8f, -1, " shatters.", true },
    { "Diamond", "Clear Gem", 0.95f, -1, " shatters.", true },
    { "Piece of Glass", "Clear Gem", 0.75f, 1, " shatters.", true },
    { "Speedy Boots", "Mystery Shoes", 0.875f, -1, " mysteriously disappear.", true },
    { "Sticky Boots", "Mystery Shoes", 0.85f, -1, " mysteriously disappear.", true },
    { "Onion Ring", "Onion Ring", 0.999f, -1, " mysteriously disappear.", false },
};

// The Onion Ring is built directly because the registry has no entry for it; every other kind is
// made by name.
std::unique_ptr<Item> makeAny (const juce::String& kindName)
{
    if (kindName == "Onion Ring")
        return std::make_unique<OnionRing>();

    return createByName (getItemConstructors(), kindName);
}
} // namespace

// One entry per row in catalogue order, flagged as registered for every kind but the Onion Ring.
std::vector<CatalogueEntry> rocksAndClothesCatalogueEntries()
{
    std::vector<CatalogueEntry> entries;

    for (auto& row : catalogue)
        entries.push_back ({ row.name, juce::String (row.name) != "Onion Ring" });

    return entries;
}

TEST_F (RocksAndClothes, EveryKindStartsWithItsOwnConstants)
{
    for (auto& row : catalogue)
    {
        SCOPED_TRACE (row.name);
        auto item = makeAny (row.name);
        // Stops this row if its kind name cannot be made.
        ASSERT_NE (item, nullptr);

        EXPECT_EQ (item->name, row.name);
        EXPECT_EQ (item->unidentifiedName, row.unidentifiedName);
        EXPECT_EQ (item->rarity, row.rarity);
        EXPECT_EQ (item->usesLeft, row.usesLeft);
        EXPECT_EQ (item->usedUpText, row.usedUpText);
        // Every new item starts at (1, 1).
        EXPECT_EQ (item->x, 1);
        EXPECT_EQ (item->y, 1);

        // Learned kinds start unknown and show their look-alike name; the Onion Ring is identified
        // from the start.
        EXPECT_EQ (item->isIdentified(), ! row.learned);
        EXPECT_EQ (item->shownName(), row.learned ? row.unidentifiedName : row.name);

        item->setIdentified (true);
        EXPECT_EQ (item->shownName(), row.name);

        // Forgetting only works on what can be learned.
        item->setIdentified (false);
        EXPECT_EQ (item->shownName(), row.learned ? row.unidentifiedName : row.name);
    }
}

TEST_F (RocksAndClothes, ClothingIsNotWornWhenFound)
{
    EXPECT_FALSE (SpeedyBoots().worn);
    EXPECT_FALSE (StickyBoots().worn);
    EXPECT_FALSE (OnionRing().worn);
}

TEST_F (RocksAndClothes, TheRegistryKnowsEveryKindByNameExceptTheOnionRing)
{
    juce::StringArray registered;

    // Collects every registered name in registry order.
    for (int i = 0; i < getItemConstructors().size(); ++i)
        registered.add (getItemConstructors()[i].getName());

    juce::StringArray ours;

    for (auto& row : catalogue)
        if (registered.contains (row.name))
            ours.add (row.name);

    juce::StringArray expected;

    for (auto& row : catalogue)
        if (juce::String (row.name) != "Onion Ring")
            expected.add (row.name);

    EXPECT_EQ (ours, expected);
    EXPECT_EQ (createByName (getItemConstructors(), "Onion Ring").get(), nullptr);
    // Lookup goes by the displayed name with its space and apostrophe, so the class-like spelling
    // finds nothing.
    EXPECT_EQ (createByName (getItemConstructors(), "FoolsGold").get(), nullptr);

    // The shown names build the classes whose names differ, FoolsGold and Glass.
    EXPECT_NE (dynamic_cast<FoolsGold*> (createByName (getItemConstructors(), "Fool's Gold").get()), nullptr);
    EXPECT_NE (dynamic_cast<Glass*> (createByName (getItemConstructors(), "Piece of Glass").get()), nullptr);
}

TEST_F (RocksAndClothes, RocksOfOneColourAreStillLearnedKindByKind)
{
    auto gold = make ("Gold");
    auto otherGold = make ("Gold");
    auto foolsGold = make ("Fool's Gold");

    // Identifying one Gold makes every Gold known, but not Fool's Gold, though both look like a
    // Yellow Rock.
    gold->setIdentified (true);

    EXPECT_EQ (otherGold->shownName(), "Gold");
    EXPECT_EQ (foolsGold->shownName(), "Yellow Rock");
}

TEST_F (RocksAndClothes, NothingHereCanBeZapped)
{
    for (auto& row : catalogue)
    {
        SCOPED_TRACE (row.name);
        clearMessages();
        auto item = makeAny (row.name);

        // Zapping is refused for each kind and spends no use.
        item->zap (3, *engine);

        EXPECT_EQ (messages(), juce::StringArray ("You can't zap that."));
        EXPECT_EQ (item->usesLeft, row.usesLeft);
    }
}

TEST_F (RocksAndClothes, ApplyingOneToAnotherItemOnlyTalks)
{
    for (auto& row : catalogue)
    {
        SCOPED_TRACE (row.name);
        // Emptied each row so items from earlier rows do not pile up in the rucksack.
        player().inventory.clear();
        clearMessages();
        auto* item = carry (makeAny (row.name).release());
        // Granite, starting with uses -1, is the target for every row.
        auto* other = carried ("Granite");

        engine->applyItemToItem (item, other);

        // Shoes and the Onion Ring answer Nope..., while rocks and gems answer that it is silly;
        // neither item is spent or dropped.
        auto isClothing =
            juce::String (row.unidentifiedName) == "Mystery Shoes" || juce::String (row.name) == "Onion Ring";
        EXPECT_EQ (messages(), juce::StringArray (isClothing ? "Nope..." : "That's a silly thing to do."));
        EXPECT_EQ (item->usesLeft, row.usesLeft);
        EXPECT_EQ (other->usesLeft, -1);
        EXPECT_TRUE (player().carries (item));
        EXPECT_TRUE (player().carries (other));
    }
}
