/*
 * Lays out one contact sheet: a row per 32 x 32 picture, optionally only those whose names start
 * with given prefixes, showing it at 1x on the first floor and at 2x on each level style's floor,
 * on black for unknown cells and under the remembered shade; below, without prefixes, one small
 * map per style. Library looks pictures up by name in a vector it holds by reference, so the
 * vector must outlive it. Enlargement is by whole pixels, and every image is drawn through
 * drawOpaque because the translucent shade colour would otherwise fade the next picture.
 */
#include "ArtSheet.h"

namespace
{
constexpr int tileSize = 32;
constexpr int zoom = 2;
// A tile's size in the 2x columns: 64 pixels.
constexpr int cell = tileSize * zoom;
constexpr int labelWidth = 190;
constexpr int gap = 8;

// The game shades remembered cells that are out of sight with this.
const juce::Colour rememberedShade (0xa0000000);

// Only styles that have a floor_<style> picture become columns and maps, in this order.
const char* const styles[] = { "normal", "vector", "nethack", "castle", "industrial", "tutorial", "christmas" };

struct Library
{
    const std::vector<ArtSheet::Picture>& pictures;

    juce::Image find (const juce::String& name) const
    {
        for (auto& p : pictures)
            if (p.name == name)
                return p.image;

        // An empty image when no picture has that name; callers test isValid where it matters.
        return {};
    }

    juce::Image playerFor (const juce::String& style) const
    {
        // Tries player_<style>_open, then player_<style>, and falls back to player_open for styles
        // with neither.
        for (auto name : { "player_" + style + "_open", "player_" + style })
            if (auto image = find (name); image.isValid())
                return image;

        return find ("player_open");
    }
};

/** Images are drawn with the opacity of the current colour, and the shade colour is translucent,
    so every picture is drawn through this. */
void drawOpaque (juce::Graphics& g, const juce::Image& image, juce::AffineTransform at)
{
    g.setOpacity (1.0f);
    g.drawImageTransformed (image, at);
}

void drawOpaque (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    drawOpaque (g, image, juce::AffineTransform::translation ((float) x, (float) y));
}

juce::Image scaled (const juce::Image& source, int factor)
{
    juce::Image result (juce::Image::ARGB, source.getWidth() * factor, source.getHeight() * factor, true);

    for (int y = 0; y < result.getHeight(); ++y)
        for (int x = 0; x < result.getWidth(); ++x)
            result.setPixelAt (x, y, source.getPixelAt (x / factor, y / factor));

    return result;
}

void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                juce::Justification justification = juce::Justification::centredLeft)
{
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (juce::Font::getDefaultSansSerifFontName(), 14.0f, juce::Font::plain));
    // The final true shortens text that does not fit with an ellipsis, so a long name cannot spill
    // into the pictures.
    g.drawText (text, area, justification, true);
}

/** A small map in one level style: unknown cells black, the edges of the known area softened
    by the overlays, a ladder each way, the player, and the right part shaded as remembered. */
juce::Image drawMap (const Library& library, const juce::String& style)
{
    // '?' is unknown, '#' a wall and every other character a floor; '@' adds the player, 'U' and
    // 'D' the ladders. Ten columns by seven rows.
    static const char* const plan[] = {
        "??????????", "?####.###?", "?#......#?", "?#.@..D.#?", "??#.U...#?", "???######?", "??????????",
    };
    const int rows = (int) (sizeof (plan) / sizeof (plan[0]));
    const int columns = 10;
    // Columns 6 to 9 are shaded as remembered.
    const int rememberedFrom = 6;

    // Anything outside the plan counts as unknown, so cells on the border get edges as well.
    auto known = [&] (int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows && plan[y][x] != '?'; };

    juce::Image map (juce::Image::ARGB, columns * tileSize, rows * tileSize, true);
    juce::Graphics g (map);
    g.fillAll (juce::Colours::black);

    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < columns; ++x)
        {
            if (! known (x, y))
                continue;

            auto at = juce::AffineTransform::translation ((float) (x * tileSize), (float) (y * tileSize));
            auto c = plan[y][x];
            // Every known cell gets its wall or floor first, so the markers and overlays below lie
            // over it.
            drawOpaque (g, library.find ((c == '#' ? "wall_" : "floor_") + style), at);

            if (c == '@')
                drawOpaque (g, library.playerFor (style), at);
            else if (c == 'U')
                drawOpaque (g, library.find ("ladder_up"), at);
            else if (c == 'D')
                drawOpaque (g, library.find ("ladder_down"), at);

            // An edge overlay on each side that faces an unknown cell.
            if (! known (x, y - 1))
                drawOpaque (g, library.find ("edge_top"), at);
            if (! known (x, y + 1))
                drawOpaque (g, library.find ("edge_bottom"), at);
            if (! known (x - 1, y))
                drawOpaque (g, library.find ("edge_left"), at);
            if (! known (x + 1, y))
                drawOpaque (g, library.find ("edge_right"), at);

            // Inner corners: both neighbours on the two sides known but the diagonal between them
            // unknown; e.g. the floor at (2, 3) has the wall below and to its left known and (1,
            // 4) unknown, so it gets corner_bottom_left.
            if (known (x, y - 1) && known (x - 1, y) && ! known (x - 1, y - 1))
                drawOpaque (g, library.find ("corner_top_left"), at);
            if (known (x, y - 1) && known (x + 1, y) && ! known (x + 1, y - 1))
                drawOpaque (g, library.find ("corner_top_right"), at);
            if (known (x, y + 1) && known (x - 1, y) && ! known (x - 1, y + 1))
                drawOpaque (g, library.find ("corner_bottom_left"), at);
            if (known (x, y + 1) && known (x + 1, y) && ! known (x + 1, y + 1))
                drawOpaque (g, library.find ("corner_bottom_right"), at);

            // The shade comes after all overlays so they are darkened with the cell.
            if (x >= rememberedFrom)
            {
                g.setColour (rememberedShade);
                g.fillRect (x * tileSize, y * tileSize, tileSize, tileSize);
            }
        }
    }

    return map;
}
} // namespace

namespace ArtSheet
{
juce::Image render (const std::vector<Picture>& pictures, const juce::StringArray& onlyPrefixes)
{
    Library library { pictures };
    juce::StringArray floors;

    for (auto style : styles)
        if (library.find ("floor_" + juce::String (style)).isValid())
            floors.add (style);

    std::vector<Picture> tiles;

    auto wanted = [&] (const juce::String& name)
    {
        if (onlyPrefixes.isEmpty())
            return true;

        for (auto& prefix : onlyPrefixes)
            if (name.startsWith (prefix))
                return true;

        return false;
    };

    // Only pictures of exactly 32 x 32 become rows; the full-screen pictures and any other size
    // are left out.
    for (auto& p : pictures)
        if (p.image.getWidth() == tileSize && p.image.getHeight() == tileSize && wanted (p.name))
            tiles.push_back (p);

    // Columns: each floor, then the unknown black, then the normal floor under the remembered shade.
    const int columns = floors.size() + 2;
    // 72 pixels per row: the 64-pixel cell and an 8-pixel gap.
    const int rowHeight = cell + gap;
    // The map of 10 x 7 tiles, drawn at 2x: 640 x 448.
    const int mapWidth = 10 * cell, mapHeight = 7 * cell;
    const int mapsPerRow = 2;
    const int tableHeight = 24 + (int) tiles.size() * rowHeight;
    // A sheet of chosen tiles leaves the maps out: it is for looking at those tiles.
    const int mapCount = onlyPrefixes.isEmpty() ? floors.size() : 0;
    // Rounded up: seven styles give four map rows.
    const int mapRows = (mapCount + mapsPerRow - 1) / mapsPerRow;
    // With seven floors the table is 190 + 32 + 16 + 9 x 72 = 886 wide and two maps 2 x 648 =
    // 1296, so the sheet is 1296 + 8 = 1304 wide.
    const int width = juce::jmax (labelWidth + tileSize + 2 * gap + columns * (cell + gap),
                                  mapCount > 0 ? mapsPerRow * (mapWidth + gap) : 0)
                      + gap;
    // Each map row takes 480: a 20-pixel label, the map from 22 below it, and the gap.
    const int height = tableHeight + mapRows * (mapHeight + 24 + gap) + gap;

    juce::Image sheet (juce::Image::ARGB, width, height, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xffd0d0d0));

    // A column at the real size first, on the normal floor: the picture must read there too.
    const int actualX = labelWidth;
    // 190 + 32 + 16 = 238, where the 2x columns begin.
    const int firstColumnX = actualX + tileSize + 2 * gap;
    auto columnX = [&] (int column) { return firstColumnX + column * (cell + gap); };

    drawLabel (g, "1x", { actualX, 4, tileSize, 16 }, juce::Justification::centred);

    for (int i = 0; i < floors.size(); ++i)
        drawLabel (g, floors[i], { columnX (i), 4, cell + gap, 16 }, juce::Justification::centred);

    drawLabel (g, "unknown", { columnX (floors.size()), 4, cell + gap, 16 }, juce::Justification::centred);
    drawLabel (g, "remembered", { columnX (floors.size() + 1) - 4, 4, cell + gap, 16 }, juce::Justification::centred);

    for (size_t row = 0; row < tiles.size(); ++row)
    {
        // The first 24 pixels hold the column headings.
        auto y = 24 + (int) row * rowHeight;
        auto big = scaled (tiles[row].image, zoom);
        drawLabel (g, tiles[row].name, { gap, y, labelWidth - gap, cell });

        // The 1x picture is centred in the 64-pixel row: (64 - 32) / 2 = 16 down.
        if (floors.size() > 0)
            drawOpaque (g, library.find ("floor_" + floors[0]), actualX, y + (cell - tileSize) / 2);

        drawOpaque (g, tiles[row].image, actualX, y + (cell - tileSize) / 2);

        for (int column = 0; column < columns; ++column)
        {
            auto x = columnX (column);
            // Columns 0 to floors.size() - 1 are the floors, floors.size() the black unknown
            // column and floors.size() + 1 the remembered one on the first floor.
            auto onFloor = column < floors.size();
            auto remembered = column == floors.size() + 1;

            if (onFloor || remembered)
            {
                auto floor = library.find ("floor_" + (onFloor ? floors[column] : floors[0]));
                drawOpaque (g, scaled (floor, zoom), x, y);
            }
            else
            {
                g.setColour (juce::Colours::black);
                g.fillRect (x, y, cell, cell);
            }

            drawOpaque (g, big, x, y);

            if (remembered)
            {
                // Drawn after the picture so the picture itself is darkened, as the game shows
                // remembered cells.
                g.setColour (rememberedShade);
                g.fillRect (x, y, cell, cell);
            }
        }
    }

    for (int i = 0; i < mapCount; ++i)
    {
        // Two maps to a row: the fourth map (i 3) goes in column 1 of row 1.
        auto x = gap + (i % mapsPerRow) * (mapWidth + gap);
        auto y = tableHeight + (i / mapsPerRow) * (mapHeight + 24 + gap);
        drawLabel (g, floors[i], { x, y, mapWidth, 20 });
        // The map is drawn at 1x and then enlarged, so its pixels match the 2x table.
        drawOpaque (g, scaled (drawMap (library, floors[i]), zoom), x, y + 22);
    }

    return sheet;
}
} // namespace ArtSheet
