// Every kind of weapon, tool and gun with the constants the game gives it, how its kind is
// identified, and which kinds the registry knows.

#include "ToolTestKit.h"

#include "entities/Catalogues.h"

#include "entities/items/Bats.h"
#include "entities/items/Blades.h"
#include "entities/items/Examiners.h"
#include "entities/items/Guns.h"
#include "entities/items/Hammers.h"
#include "entities/items/Sticks.h"
#include "entities/items/Tools.h"

using namespace toolTests;

namespace
{
// One kind's constants plus two flags: whether it starts known and stays known when forgotten, and
// whether the registry should list it.
struct KindRow
{
    // Called to build a fresh item of the row's type.
    MakeItem make;
    const char* name;
    const char* unidentifiedName;
    float rarity;
    int uses;
    const char* usedUpText;
    bool alwaysIdentified;
    bool registered;
};

// Built once on the first call and shared by every test; its order is the order the registry test
// expects.
const std::vector<KindRow>& catalogue()
{
    static const std::vector<KindRow> rows {
        // clang-format off
        { make<Hammer>(),               "Claw Hammer",                  "Hammer",      0.8f,   200, " broke.",                       false, true },
        { make<Mallet>(),               "Mallet",                       "Hammer",      0.8f,   200, " broke.",                       false, true },
        { make<Sledgehammer>(),         "Sledgehammer",                 "Hammer",      0.8f,   200, " broke.",                       false, true },
        { make<IndustrialGirder>(),     "Girder",                       "Girder",      1.0f,   100, " is all gone.",                 true,  true },
        { make<SharpKnife>(),           "Sharp Knife",                  "Knife",       0.8f,   -1,  " snapped.",                     false, true },
        { make<ButterKnife>(),          "Butter Knife",                 "Knife",       0.6f,   -1,  " snapped.",                     false, true },
        { make<ButcherKnife>(),         "Butcher Knife",                "Knife",       0.75f,  -1,  " snapped.",                     false, true },
        { make<KitchenKnife>(),         "Kitchen Knife",                "Knife",       0.75f,  -1,  " snapped.",                     false, true },
        { make<UpsideDownKnife>(),      "UpsideDown Knife",             "Knife",       0.9f,   -1,  " snapped.",                     false, true },
        { make<Spade>(),                "Spade",                        "Spade",       0.85f,  -1,  " shatters.",                    true,  true },
        { make<PointyStick>(),          "Pointy Stick",                 "Wee Stick",   0.6f,   20,  " snapped like a twig.",         false, true },
        { make<Pencil>(),               "Pencil",                       "Wee Stick",   0.75f,  10,  " wore down to a nub.",          false, true },
        { make<WoodenDagger>(),         "Wooden Dagger",                "Wee Stick",   0.65f,  20,  " splintered into tiny pieces.", false, true },
        { make<WoodenSword>(),          "Wooden Sword",                 "Log",         0.675f, 30,  " splintered into tiny pieces.", false, true },
        { make<CricketBat>(),           "Cricket Bat",                  "Log",         0.7f,   100, " splintered into tiny pieces.", false, true },
        { make<CricketBatWithNails>(),  "Cricket Bat with Nails in it", "Log",         0.95f,  100, " splintered into tiny pieces.", false, true },
        { make<BigBat>(),               "Big Bat",                      "Log",         0.975f, 150, " splintered into tiny pieces.", false, true },
        { make<Raygun>(),               "Raygun",                       "Mystery Gun", 0.99f,  4,   " broke.",                       false, true },
        { make<WaterPistol>(),          "Water Pistol",                 "Mystery Gun", 0.75f,  20,  " ran out of water.",            false, false },
        { make<GooGun>(),               "Goo Gun",                      "Mystery Gun", 0.75f,  25,  " ran out of goo.",              false, true },
        { make<Omniwhacker>(),          "Omniwhacker",                  "Mystery Gun", 0.9f,   4,   " broke.",                       false, true },
        { make<SuperOmniwhacker>(),     "Super Omniwhacker",            "Mystery Gun", 0.95f,  4,   " broke.",                       false, true },
        { make<BrokenOmniwhacker>(),    "Broken Omniwhacker",           "Mystery Gun", 0.9f,   4,   " broke.",                       false, false },
        { make<MagnifyingGlass>(),      "Magnifying Glass",             "Magnifying Glass", 0.85f, 1, " mysteriously disappears.",   true,  true },
        { make<SuperMagnifyingGlass>(), "Super Magnifying Glass",       "Super Magnifying Glass", 0.95f, 5, " mysteriously disappears.", true, true },
        { make<Glasses>(),              "Glasses",                      "Glasses",     0.85f,  -1,  " mysteriously disappear.",      true,  true },
        { make<Newspaper>(),            "Newspaper",                    "Mystery Document", 0.65f, 2, " disintegrated.",             false, true },
        { make<Plaster>(),              "Plaster",                      "Plaster",     0.65f,  1,   " is used up.",                  true,  true },
    };
    // clang-format on

    return rows;
}

// Gives the ToolTest fixture a name for these tests and adds nothing to it.
class ToolCatalogue : public ToolTest
{
};
} // namespace

// One entry per row in catalogue order with the row's registered flag; Water Pistol and Broken
// Omniwhacker are the rows marked false.
std::vector<CatalogueEntry> toolCatalogueEntries()
{
    std::vector<CatalogueEntry> entries;

    for (auto& row : catalogue())
        entries.push_back ({ row.name, row.registered });

    return entries;
}

TEST_F (ToolCatalogue, EveryKindHasItsConstants)
{
    for (auto& row : catalogue())
    {
        auto item = row.make();
        SCOPED_TRACE (row.name);

        EXPECT_EQ (item->name, row.name);
        EXPECT_EQ (item->unidentifiedName, row.unidentifiedName);
        EXPECT_EQ (item->rarity, row.rarity);
        EXPECT_EQ (item->usesLeft, row.uses);
        EXPECT_EQ (item->usedUpText, row.usedUpText);
        // Every new item starts at (1, 1).
        EXPECT_EQ (item->x, 1);
        EXPECT_EQ (item->y, 1);
    }
}

TEST_F (ToolCatalogue, AMysteryKindShowsItsUnidentifiedNameUntilItIsKnown)
{
    for (auto& row : catalogue())
    {
        auto item = row.make();
        SCOPED_TRACE (row.name);

        // Always-identified kinds such as Spade show their true name from the start; the rest show
        // their shared look, as Mallet shows Hammer.
        EXPECT_EQ (item->isIdentified(), row.alwaysIdentified);
        EXPECT_EQ (item->shownName(), row.alwaysIdentified ? row.name : row.unidentifiedName);

        item->setIdentified (true);
        EXPECT_TRUE (item->isIdentified());
        EXPECT_EQ (item->shownName(), row.name);

        // Forgetting returns a mystery kind to unknown, while an always-identified kind stays
        // known.
        item->setIdentified (false);
        EXPECT_EQ (item->isIdentified(), row.alwaysIdentified);
    }
}

TEST_F (ToolCatalogue, KnowingOneItemKnowsItsWholeKindAndNoOther)
{
    // Two Mallets and a Sledgehammer that looks the same, so identifying the first shows that
    // knowledge is shared by kind.
    Mallet first, second;
    Sledgehammer lookalike;

    first.setIdentified (true);

    EXPECT_EQ (second.shownName(), "Mallet");
    // The Sledgehammer and Claw Hammer share the Hammer look but are separate kinds, so they stay
    // unknown.
    EXPECT_EQ (lookalike.shownName(), "Hammer");
    EXPECT_EQ (Hammer().shownName(), "Hammer");
}

TEST_F (ToolCatalogue, TheRegistryKnowsEveryKindTheGameMakesInCatalogueOrderByItsShownName)
{
    // Cleared first so registrations from earlier tests cannot change the order or contents.
    registries.clearAll();
    registerAllConstructors();

    juce::StringArray ours;

    for (auto& row : catalogue())
        ours.add (row.name);

    juce::StringArray registered;
    auto& items = getItemConstructors();

    // Only catalogue names are kept, in registry order, so the comparison checks both membership
    // and order.
    for (int i = 0; i < items.size(); ++i)
        if (ours.contains (items[i].getName()))
            registered.add (items[i].getName());

    juce::StringArray expected;

    for (auto& row : catalogue())
        if (row.registered)
            expected.add (row.name);

    EXPECT_EQ (registered, expected);

    for (auto& row : catalogue())
    {
        SCOPED_TRACE (row.name);
        // Looked up in the freshly built registry by the row's true name.
        auto made = createByName (items, row.name);

        // Kinds the game never makes must not be found by name.
        if (! row.registered)
        {
            EXPECT_EQ (made, nullptr);
            continue;
        }

        ASSERT_NE (made, nullptr);
        auto model = row.make();
        // The name must build the same concrete class as the row's own factory.
        EXPECT_EQ (typeid (*made), typeid (*model));
    }

    // Hammer is only a look shared by several kinds, and the class-like spelling BrokenOmniwhacker
    // is not a registered name.
    EXPECT_EQ (createByName (items, "Hammer"), nullptr);
    EXPECT_EQ (createByName (items, "BrokenOmniwhacker"), nullptr);
}

TEST_F (ToolCatalogue, TheKindsTheGameNeverMakesStillHaveWorkingFactories)
{
    // The factory exists for kinds left out of the registry and reports the same name and rarity
    // as their catalogue rows.
    EXPECT_EQ (ItemConstructor<WaterPistol>::instance().getName(), "Water Pistol");
    EXPECT_EQ (ItemConstructor<BrokenOmniwhacker>::instance().getRarity(), 0.9f);

    // create() builds the right class even though the registry never lists it.
    std::unique_ptr<Item> made (ItemConstructor<BrokenOmniwhacker>::instance().create());
    EXPECT_NE (dynamic_cast<BrokenOmniwhacker*> (made.get()), nullptr);
}

TEST_F (ToolCatalogue, TheGirderIsNeverDrawnAtRandom)
{
    registries.clearAll();
    // With only the girder and standIn::Trinket registered, all 200 random draws are expected to
    // be named Common Test Item, which shows the girder is never picked.
    registries.item<IndustrialGirder>().item<standIn::Trinket>();

    for (int i = 0; i < 200; ++i)
        EXPECT_EQ (createRandom (getItemConstructors())->name, "Common Test Item");
}
