// Every picture the game loads: there, of its size, not blank, on the palette; the looks that
// kinds share are shared, every other kind looks like itself, and no built-in picture is unused.

#include "engine/LevelTheme.h"
#include "engine/Registries.h"
#include "entities/Catalogues.h"
#include "entities/items/Clothing.h"
#include "entities/items/Guns.h"
#include "resources/Pictures.h"
#include "support/Printing.h"
#include "tools/ArtPalette.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace
{
// The pictures the application loads by name besides the themes' own (app/MapView.cpp,
// app/MainPanel.cpp, app/QuilletLAF.cpp, app/StupidWindow.cpp); icon.png is the application's
// small icon, given to the build in CMakeLists.txt.
// clang-format off
const char* const otherAppPictures[] = {
    "wall_tutorial.png", "floor_tutorial.png", "wall_christmas.png", "floor_christmas.png",
    "edge_top.png", "edge_bottom.png", "edge_left.png", "edge_right.png",
    "corner_top_left.png", "corner_top_right.png", "corner_bottom_left.png", "corner_bottom_right.png",
    "ladder_up.png", "ladder_down.png",
    "title.png", "intro.png", "gameover.png", "narrator_a.png", "narrator_b.png",
    "folder.png", "icon.png", "icon_large.png",
};
// clang-format on

/** Every picture the application loads by name: each theme row's four, then the others. */
juce::StringArray appPictures()
{
    juce::StringArray names;

    for (auto& theme : LevelTheme::all())
        for (auto* picture :
             { theme.wallPicture, theme.floorPicture, theme.playerOpenPicture, theme.playerClosedPicture })
            names.addIfNotAlreadyThere (picture);

    for (auto* name : otherAppPictures)
        names.addIfNotAlreadyThere (name);

    return names;
}

// Drawn with the framework's text and shapes rather than pixel by pixel, so held only to their size.
const juce::StringArray fullScreenPictures { "title.png", "intro.png", "gameover.png" };

/** One kind of each family, as the game makes them, kept alive so their pictures stay cached. */
struct AllKinds
{
    std::vector<std::unique_ptr<Item>> items;
    std::vector<std::unique_ptr<Monster>> monsters;
    std::vector<std::unique_ptr<Scenery>> scenery;

    AllKinds()
    {
        registerAllConstructors();

        for (int i = 0; i < getItemConstructors().size(); ++i)
            items.emplace_back (getItemConstructors()[i].create());

        // The game never makes these at random, but it does make them.
        items.push_back (std::make_unique<WaterPistol>());
        items.push_back (std::make_unique<BrokenOmniwhacker>());
        items.push_back (std::make_unique<OnionRing>());

        for (int i = 0; i < getMonsterConstructors().size(); ++i)
            monsters.emplace_back (getMonsterConstructors()[i].create());

        for (int i = 0; i < getSceneryConstructors().size(); ++i)
            scenery.emplace_back (getSceneryConstructors()[i].create());
    }
};

bool onPalette (juce::Colour c)
{
    for (auto& entry : ArtPalette::entries)
        if ((c.getARGB() & 0xffffffu) == entry.rgb)
            return true;

    return false;
}

/** What is wrong with a picture, or an empty string. */
juce::String problemsWith (const juce::Image& image, int width, int height, bool holdToPalette)
{
    if (! image.isValid())
        return "missing";

    if (image.getWidth() != width || image.getHeight() != height)
        return "is " + juce::String (image.getWidth()) + " x " + juce::String (image.getHeight()) + ", not "
               + juce::String (width) + " x " + juce::String (height);

    bool anyOpaque = false;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            auto c = image.getPixelAt (x, y);
            auto where = " at (" + juce::String (x) + ", " + juce::String (y) + ")";
            anyOpaque = anyOpaque || c.getAlpha() == 255;

            if (! holdToPalette || c.getAlpha() == 0)
                continue;

            if (c.getAlpha() != 255)
                return "is partly transparent" + where;

            if (! onPalette (c))
                return "has the colour #" + c.toDisplayString (false) + ", not on the palette," + where;
        }
    }

    return anyOpaque ? juce::String() : "is blank";
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** Whether the kind is never shown as a mystery (forgetting it changes nothing). */
bool alwaysKnown (Item& item)
{
    auto known = item.isIdentified();
    item.setIdentified (false);
    auto always = item.isIdentified();
    item.setIdentified (known);
    return always;
}

void expectTile (const juce::Image& image, const juce::String& who)
{
    EXPECT_EQ (problemsWith (image, 32, 32, true), juce::String()) << who;
}
} // namespace

TEST (Pictures, TheChecksFindWhatIsWrongWithAPicture)
{
    auto tile = [] (juce::Colour c)
    {
        juce::Image image (juce::Image::ARGB, 32, 32, true);
        image.setPixelAt (3, 4, c);
        return image;
    };

    EXPECT_EQ (problemsWith (tile (juce::Colour (0xff5b6ee1)), 32, 32, true), juce::String());
    EXPECT_EQ (problemsWith ({}, 32, 32, true), "missing");
    EXPECT_EQ (problemsWith (tile (juce::Colour (0xff5b6ee1)), 800, 513, true), "is 32 x 32, not 800 x 513");
    EXPECT_EQ (problemsWith (juce::Image (juce::Image::ARGB, 32, 32, true), 32, 32, true), "is blank");
    EXPECT_EQ (problemsWith (tile (juce::Colour (0xff5b6ee2)), 32, 32, true),
               "has the colour #5B6EE2, not on the palette, at (3, 4)");
    EXPECT_EQ (problemsWith (tile (juce::Colour (0x805b6ee1)), 32, 32, true), "is partly transparent at (3, 4)");
    EXPECT_EQ (problemsWith (tile (juce::Colour (0xff5b6ee2)), 32, 32, false), juce::String());
}

TEST (Pictures, EveryItemKindHasBothLooksAsTiles)
{
    AllKinds kinds;
    EXPECT_EQ (kinds.items.size(), itemCatalogueEntries().size());

    for (auto& item : kinds.items)
    {
        expectTile (item->getImage(), item->name);
        expectTile (item->getUnidentifiedImage(), item->name + " while it is a " + item->unidentifiedName);
    }
}

TEST (Pictures, EveryCreatureAndSceneryKindHasATile)
{
    AllKinds kinds;
    EXPECT_EQ (kinds.monsters.size(), monsterCatalogueEntries().size());
    EXPECT_EQ (kinds.scenery.size(), sceneryCatalogueEntries().size());

    for (auto& monster : kinds.monsters)
        expectTile (monster->getImage(), monster->name);

    for (auto& thing : kinds.scenery)
        expectTile (thing->getImage(), thing->name);
}

TEST (Pictures, EveryPictureTheApplicationLoadsByNameIsBuiltInAndWellFormed)
{
    for (auto& name : appPictures())
    {
        EXPECT_TRUE (Pictures::exists (name.toRawUTF8())) << name;
        auto image = Pictures::get (name.toRawUTF8());

        if (fullScreenPictures.contains (name))
        {
            EXPECT_EQ (problemsWith (image, 800, 513, false), juce::String()) << name;
        }
        else if (name == "icon_large.png")
        {
            EXPECT_EQ (problemsWith (image, 128, 128, true), juce::String()) << name;
        }
        else
        {
            expectTile (image, name);
        }
    }

    EXPECT_FALSE (Pictures::exists ("no_such_picture.png"));
    EXPECT_FALSE (Pictures::get ("no_such_picture.png").isValid());
}

TEST (Pictures, KindsOfOneUnidentifiedNameShareOneUnidentifiedLook)
{
    AllKinds kinds;
    std::map<juce::String, std::vector<Item*>> byUnidentifiedName;

    for (auto& item : kinds.items)
        byUnidentifiedName[item->unidentifiedName].push_back (item.get());

    // The looks the art shares; each must still be worn by more than one kind, or the check
    // below would pass without checking anything.
    for (auto* shared : { "Mystery Liquid", "Mystery Berry", "Log", "Black Rock", "Yellow Rock", "Grey Rock",
                          "Clear Gem", "Mystery Gun", "Hammer", "Knife", "Wee Stick", "Mystery Shoes" })
        EXPECT_GE (byUnidentifiedName[shared].size(), 2u) << shared;

    for (auto& [unidentifiedName, group] : byUnidentifiedName)
        for (auto* item : group)
            EXPECT_TRUE (samePixels (item->getUnidentifiedImage(), group.front()->getUnidentifiedImage()))
                << item->name << " does not look like " << group.front()->name << " while both are a "
                << unidentifiedName;
}

TEST (Pictures, KindsLookDifferentUnlessTheyShareAPictureOnPurpose)
{
    AllKinds kinds;

    struct Look
    {
        juce::String who;
        juce::String unidentifiedName; // empty for creatures and scenery
        juce::Image image;
    };

    std::vector<Look> known;
    std::vector<Look> unknown;

    for (auto& item : kinds.items)
    {
        known.push_back ({ item->name, item->unidentifiedName, item->getImage() });

        if (! alwaysKnown (*item))
            unknown.push_back ({ item->unidentifiedName, item->unidentifiedName, item->getUnidentifiedImage() });
    }

    for (auto& monster : kinds.monsters)
        known.push_back ({ monster->name, {}, monster->getImage() });

    for (auto& thing : kinds.scenery)
        known.push_back ({ thing->name, {}, thing->getImage() });

    const std::set<juce::String> sharedOnPurpose {
        "Coal = Graphite",
        "Jet = Opal",
        "Wooden Dagger = Wooden Sword",
        "Magnifying Glass = Super Magnifying Glass",
        "Snail = Angry Snail",
        "Mummy Spider = Daddy Spider",
    };
    std::set<juce::String> alike;

    for (size_t a = 0; a < known.size(); ++a)
        for (size_t b = a + 1; b < known.size(); ++b)
            if (samePixels (known[a].image, known[b].image))
                alike.insert (known[a].who + " = " + known[b].who);

    EXPECT_EQ (alike, sharedOnPurpose);

    // A known kind may look like the mystery it was (the Claw Hammer is drawn as the Hammer),
    // never like the mystery of another name.
    for (auto& k : known)
        for (auto& u : unknown)
        {
            if (k.unidentifiedName != u.unidentifiedName)
            {
                EXPECT_FALSE (samePixels (k.image, u.image)) << k.who << " looks like a " << u.who;
            }
        }
}

TEST (Pictures, EveryBuiltInPictureIsUsed)
{
    AllKinds kinds;
    std::vector<juce::Image> used;

    for (auto& item : kinds.items)
    {
        used.push_back (item->getImage());
        used.push_back (item->getUnidentifiedImage());
    }

    for (auto& monster : kinds.monsters)
        used.push_back (monster->getImage());

    for (auto& thing : kinds.scenery)
        used.push_back (thing->getImage());

    auto byName = appPictures();

    auto names = Pictures::allNames();
    EXPECT_GT (names.size(), 150);

    for (auto& name : names)
    {
        if (byName.contains (name))
            continue;

        // The framework's image cache hands out one image per built-in file, so a kind that
        // loads this file holds this very image.
        auto image = Pictures::get (name.toRawUTF8());
        bool isUsed = false;

        for (auto& u : used)
            isUsed = isUsed || u.getPixelData() == image.getPixelData();

        EXPECT_TRUE (isUsed) << name << " is built in, but nothing shows it";
    }
}
