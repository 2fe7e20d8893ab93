/*
 * Draws sheets of the game's pictures into PNG files, one file per family. writeSheets registers
 * every constructor, then builds the families: terrain patches, the wanderer, edges and ladders,
 * the creatures from the monster registry, the items split into four families by registration
 * order, the scenery, and the folder and icons. Each family is drawn by FamilySheet::draw and
 * written to the folder; every failure becomes a message and the rest still goes ahead.
 * SharedLooks marks a picture that repeats one already seen within the same family, so deliberate
 * reuse is labelled.
 */
#include "ArtFamilies.h"
#include "FamilySheet.h"

#include "engine/Registries.h"
#include "entities/items/Clothing.h"
#include "entities/items/Guns.h"
#include "resources/Pictures.h"

#include <memory>

namespace
{
using FamilySheet::Entry;
using FamilySheet::Family;
using FamilySheet::Strip;

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Different sizes can never match, so the pixel loop only runs on same-sized pictures.
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** Kinds that share a picture on purpose are marked so, so the reader does not take it for a slip. */
class SharedLooks
{
public:
    juce::String noteFor (const juce::String& name, const juce::Image& image)
    {
        // A matching picture is not added to the seen list, so identical A, B and C all point back
        // to A: B and C both read "same picture as A".
        for (auto& [otherName, otherImage] : seen)
            if (samePixels (image, otherImage))
                return "same picture as " + otherName;

        seen.push_back ({ name, image });
        return {};
    }

private:
    std::vector<std::pair<juce::String, juce::Image>> seen;
};

Entry single (const char* picture, const juce::String& caption, const juce::String& note = {})
{
    // An entry with one picture: one cell of image, caption and note.
    return { { { Pictures::get (picture), caption, note } } };
}

Family creatures()
{
    Family family { "sheet-creatures.png", "Creatures", {}, 3 };
    SharedLooks shared;
    auto& kinds = getMonsterConstructors();

    for (int i = 0; i < kinds.size(); ++i)
    {
        // The monster exists only long enough to take its picture and name.
        std::unique_ptr<Monster> monster (kinds[i].create());
        auto image = monster->getImage();
        family.entries.push_back ({ { { image, monster->name, shared.noteFor (monster->name, image) } } });
    }

    // The title ends with the count, as in "Creatures (14 kinds)".
    family.title << " (" << (int) family.entries.size() << " kinds)";
    return family;
}

/** Whether identifying or forgetting never changes what the wanderer sees of this kind. */
bool alwaysKnown (Item& item)
{
    // The current state is saved and put back afterwards, so the probe leaves the item as it found
    // it; it counts as always known when it still reads as identified right after being told to
    // forget.
    auto known = item.isIdentified();
    item.setIdentified (false);
    auto always = item.isIdentified();
    item.setIdentified (known);
    return always;
}

Entry itemEntry (Item& item, SharedLooks& shared)
{
    auto image = item.getImage();
    // Only the identified picture goes through SharedLooks; the unidentified one is never checked
    // for repeats.
    return { { { image, item.name, shared.noteFor (item.name, image) },
               { item.getUnidentifiedImage(), item.unidentifiedName,
                 alwaysKnown (item) ? "unidentified look (never shown: always known)" : "unidentified" } } };
}

/** The registered item kinds fall into the families in the order they are registered; a family
    runs from its first kind up to the next family's first kind. */
std::vector<Family> itemFamilies (juce::StringArray& errors)
{
    struct Part
    {
        const char* firstKind;
        Family family;
    };

    // The first kinds must match registered names exactly. Part starts at 0, so kinds registered
    // before "Whisky" also land in the first family.
    std::vector<Part> parts {
        { "Whisky", { "sheet-items-drinks-and-berries.png", "Items: drinks and berries", {}, 3 } },
        { "Cake", { "sheet-items-food.png", "Items: food", {}, 3 } },
        { "Claw Hammer", { "sheet-items-weapons-and-tools.png", "Items: weapons and tools", {}, 3 } },
        { "Coal", { "sheet-items-rocks-and-clothing.png", "Items: rocks, gems and clothing", {}, 3 } },
    };

    SharedLooks shared;
    auto& kinds = getItemConstructors();
    size_t part = 0;

    for (int i = 0; i < kinds.size(); ++i)
    {
        std::unique_ptr<Item> item (kinds[i].create());

        // Only the next family's first kind moves on. If "Cake" were missing, "Claw Hammer" would
        // never be checked, and every later kind would stay in the drinks family.
        if (part + 1 < parts.size() && item->name == parts[part + 1].firstKind)
            ++part;

        parts[part].family.entries.push_back (itemEntry (*item, shared));
    }

    // An empty family means its first kind was never met.
    for (auto& p : parts)
        if (p.family.entries.empty())
            errors.add ("no item family starts with '" + juce::String (p.firstKind) + "' any more");

    // The kinds the game never makes at random, shown with their relatives all the same.
    WaterPistol waterPistol;
    BrokenOmniwhacker brokenOmniwhacker;
    OnionRing onionRing;
    // The fixed indices are the weapons-and-tools family (2) and the rocks-and-clothing family
    // (3). These are added after the emptiness check, so they cannot hide a family whose first
    // kind has gone.
    parts[2].family.entries.push_back (itemEntry (waterPistol, shared));
    parts[2].family.entries.push_back (itemEntry (brokenOmniwhacker, shared));
    parts[3].family.entries.push_back (itemEntry (onionRing, shared));

    std::vector<Family> families;

    for (auto& p : parts)
    {
        // The counts include the kinds added by hand above.
        p.family.title << " (" << (int) p.family.entries.size() << " kinds)";
        families.push_back (std::move (p.family));
    }

    return families;
}

Family scenery()
{
    Family family { "sheet-scenery.png", "Scenery", {}, 2 };
    auto& kinds = getSceneryConstructors();

    for (int i = 0; i < kinds.size(); ++i)
    {
        std::unique_ptr<Scenery> thing (kinds[i].create());
        // Scenery has no SharedLooks check, so its note is always empty.
        family.entries.push_back ({ { { thing->getImage(), thing->name, {} } } });
    }

    return family;
}

/** A wall, a floor and a small room of them at 2x, so the reader sees the floor tile seamlessly. */
juce::Image terrainPatch (const juce::String& style)
{
    auto wall = Pictures::get (("wall_" + style + ".png").toRawUTF8());
    auto floor = Pictures::get (("floor_" + style + ".png").toRawUTF8());
    static const char* const plan[] = { "######", "#.....", "#.....", "#....." };
    // Each tile is 32 x 2 = 64 pixels. roomX = 2 × (64 + 8) + 8 = 152, so the wall sits at x 0,
    // the lone floor at 72 and the room from 152. The patch is 152 + 6 × 64 = 536 wide and 4 × 64
    // = 256 high.
    constexpr int size = 32, zoom = 2, gap = 8, roomX = 2 * (size * zoom + gap) + gap;

    // The final argument clears the image to transparent, so the gaps stay empty.
    juce::Image patch (juce::Image::ARGB, roomX + 6 * size * zoom, 4 * size * zoom, true);
    juce::Graphics g (patch);
    // Nearest-neighbour resampling keeps the doubled pixels sharp instead of blurring them.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Scaling first and translating after puts x and y in patch pixels, not in tile pixels.
    auto at = [] (int x, int y)
    { return juce::AffineTransform::scale ((float) zoom).translated ((float) x, (float) y); };

    g.drawImageTransformed (wall, at (0, 0));
    g.drawImageTransformed (floor, at (size * zoom + gap, 0));

    // The plan is 4 rows of 6 cells: walls along the top row and the left column, floor elsewhere.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            g.drawImageTransformed (plan[y][x] == '#' ? wall : floor, at (roomX + x * size * zoom, y * size * zoom));

    return patch;
}

Family terrain()
{
    Family family { "sheet-terrain.png", "Terrain: wall, floor and a corner of a room, by level style", {}, 2 };
    const std::pair<const char*, const char*> styles[] = {
        { "normal", "Normal" },
        { "vector", "Vector" },
        { "nethack", "Nethack" },
        { "castle", "Castle" },
        { "industrial", "Industrial" },
        { "tutorial", "tutorial" },
        { "christmas", "Normal on 25 December" },
    };

    for (auto& [style, label] : styles)
        family.entries.push_back (
            { { { terrainPatch (style), label, "wall_" + juce::String (style) + ", floor_" + style, false } } });

    return family;
}

Family player()
{
    return { "sheet-player.png",
             "The wanderer",
             { single ("player_open.png", "Wanderer, eyes open", "Normal, Castle, Industrial, tutorial"),
               single ("player_closed.png", "Wanderer, eyes closed", "blinks every half second"),
               single ("player_vector_open.png", "Vector wanderer, eyes open"),
               single ("player_vector_closed.png", "Vector wanderer, eyes closed"),
               single ("player_nethack.png", "Nethack wanderer", "eyes open and closed alike") },
             2 };
}

Family overlaysAndLadders()
{
    Family family { "sheet-overlays-and-ladders.png", "Edges of the known area, and the ladders", {}, 2 };
    const std::pair<const char*, const char*> pictures[] = {
        { "edge_top.png", "Edge above" },
        { "edge_bottom.png", "Edge below" },
        { "edge_left.png", "Edge to the left" },
        { "edge_right.png", "Edge to the right" },
        { "corner_top_left.png", "Corner, upper left" },
        { "corner_top_right.png", "Corner, upper right" },
        { "corner_bottom_left.png", "Corner, lower left" },
        { "corner_bottom_right.png", "Corner, lower right" },
        { "ladder_up.png", "Ladder up" },
        { "ladder_down.png", "Ladder down" },
    };

    for (auto& [picture, caption] : pictures)
        family.entries.push_back (single (picture, caption));

    return family;
}

Family folderAndIcon()
{
    return { "sheet-folder-and-icon.png",
             "Folder, icon and the narrator",
             { single ("folder.png", "Folder", "file chooser"),
               single ("icon.png", "Icon", "window and application"),
               single ("narrator_a.png", "Narrator", "story page, frame A"),
               single ("narrator_b.png", "Narrator", "story page, frame B"),
               { { { Pictures::get ("icon_large.png"), "Icon, 128 x 128", {}, false } } } },
             2 };
}
} // namespace

namespace ArtFamilies
{
juce::StringArray writeSheets (const juce::File& folder)
{
    juce::StringArray errors;
    // Must come before the families are built, since creatures(), itemFamilies() and scenery()
    // read the registries it fills.
    registerAllConstructors();

    std::vector<Family> families { terrain(), player(), overlaysAndLadders(), creatures() };

    for (auto& f : itemFamilies (errors))
        families.push_back (std::move (f));

    families.push_back (scenery());
    families.push_back (folderAndIcon());

    // A failure here is recorded but the writes are still tried; each then adds its own error.
    if (! folder.createDirectory())
        errors.add ("cannot make the folder " + folder.getFullPathName());

    for (auto& family : families)
    {
        auto file = folder.getChildFile (family.fileName);
        juce::FileOutputStream out (file);

        // A FileOutputStream opens an existing file at its end, so it is rewound and truncated
        // first; otherwise a new sheet would follow the old bytes. The || stops at the first
        // failed step, giving one error per file.
        if (! out.openedOk() || ! out.setPosition (0) || ! out.truncate().wasOk()
            || ! juce::PNGImageFormat().writeImageToStream (FamilySheet::draw (family), out))
            errors.add ("cannot write " + file.getFullPathName());
    }

    // Empty when every sheet was written.
    return errors;
}
} // namespace ArtFamilies
