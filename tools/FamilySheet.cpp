/*
 * Lays out a family of pictures as one sheet image on the game's panel colour. Each entry is a
 * vertical stack of strips. A strip is either its image as it is, or a tile shown at 1x on the
 * first floor and then at 2x on every floor from floors(). Either kind is followed by a caption
 * and an optional grey note. draw first measures every strip to get one column width and the
 * height of each row, then paints the title, the floor headers and the entries in a grid of
 * family.columns columns.
 */
#include "FamilySheet.h"

#include "resources/Pictures.h"

namespace
{
constexpr int tileSize = 32;
constexpr int zoom = 2;
constexpr int cell = tileSize * zoom;
constexpr int tileGap = 4;
constexpr int actualSizeGap = 10;
constexpr int captionHeight = 20;
constexpr int entryGap = 14;
constexpr int columnGap = 32;
constexpr int margin = 16;
constexpr int titleHeight = 34;
constexpr int headerHeight = 18;

// The colour of the game's own panels, so the sheets look like part of the game.
const juce::Colour background (0xffeeece1);
const juce::Colour noteColour (0xff6a6a6a);

// Nearest-neighbour enlargement: result pixel (x, y) copies source pixel (x / factor, y / factor),
// so each source pixel becomes a factor x factor block.
juce::Image scaled (const juce::Image& source, int factor)
{
    juce::Image result (juce::Image::ARGB, source.getWidth() * factor, source.getHeight() * factor, true);

    for (int y = 0; y < result.getHeight(); ++y)
        for (int x = 0; x < result.getWidth(); ++x)
            result.setPixelAt (x, y, source.getPixelAt (x / factor, y / factor));

    return result;
}

/** Drawn pixel for pixel: no smoothing, and not faded by the opacity of the last colour set. */
void drawImage (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageAt (image, x, y);
}

juce::Font font (float height, bool bold = false)
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), height, bold ? juce::Font::bold : juce::Font::plain);
}

int stripWidth (const FamilySheet::Strip& strip)
{
    if (! strip.onFloors)
        return strip.image.getWidth();

    // A floor strip is the 1x tile, a gap, then one cell per floor with gaps only between cells.
    // With the seven floors that is 32 + 10 + 7 x 68 - 4 = 514 pixels.
    return tileSize + actualSizeGap + (int) FamilySheet::floors().size() * (cell + tileGap) - tileGap;
}

int stripHeight (const FamilySheet::Strip& strip)
{
    // A floor strip is one cell tall whatever its image's height, and every strip adds a caption
    // row below.
    return (strip.onFloors ? cell : strip.image.getHeight()) + captionHeight;
}

int entryHeight (const FamilySheet::Entry& entry)
{
    int height = 0;

    for (auto& strip : entry.strips)
        height += stripHeight (strip);

    return height + entryGap;
}

void drawStrip (juce::Graphics& g, const FamilySheet::Strip& strip, int x, int y)
{
    if (strip.onFloors)
    {
        // The 1x tile sits on the first floor, centred in the cell's height: (64 - 32) / 2 = 16
        // pixels down.
        drawImage (g, Pictures::get (FamilySheet::floors().front().picture), x, y + (cell - tileSize) / 2);
        drawImage (g, strip.image, x, y + (cell - tileSize) / 2);

        auto big = scaled (strip.image, zoom);
        auto tileX = x + tileSize + actualSizeGap;

        for (auto& floor : FamilySheet::floors())
        {
            drawImage (g, scaled (Pictures::get (floor.picture), zoom), tileX, y);
            drawImage (g, big, tileX, y);
            tileX += cell + tileGap;
        }
    }
    else
    {
        drawImage (g, strip.image, x, y);
    }

    auto captionY = y + stripHeight (strip) - captionHeight;
    juce::GlyphArrangement caption;
    // The caption is built as a GlyphArrangement so its width can be measured to place the note.
    // Its baseline sits 15 pixels into the caption row.
    caption.addLineOfText (font (15.0f, true), strip.caption, (float) x, (float) captionY + 15.0f);
    g.setColour (juce::Colours::black);
    caption.draw (g);

    if (strip.note.isNotEmpty())
    {
        // The note starts 8 pixels after the caption's bounding box and is clipped to the strip
        // width that remains.
        auto noteX = x + (int) std::ceil (caption.getBoundingBox (0, -1, true).getWidth()) + 8;
        g.setColour (noteColour);
        g.setFont (font (13.0f));
        g.drawText (strip.note, noteX, captionY, stripWidth (strip) - (noteX - x), captionHeight - 2,
                    juce::Justification::centredLeft, true);
    }
}

/** The floor names over the 2x columns of one column of entries. */
void drawHeader (juce::Graphics& g, int x, int y)
{
    g.setColour (juce::Colours::black);
    g.setFont (font (12.0f));
    g.drawText ("1x", x, y, tileSize, headerHeight, juce::Justification::centred);

    auto tileX = x + tileSize + actualSizeGap;

    for (auto& floor : FamilySheet::floors())
    {
        g.drawText (floor.label, tileX - 2, y, cell + 4, headerHeight, juce::Justification::centred);
        tileX += cell + tileGap;
    }
}
} // namespace

namespace FamilySheet
{
const std::vector<Floor>& floors()
{
    static const std::vector<Floor> all {
        // clang-format off
        {"floor_normal.png", "Normal"},         {"floor_vector.png", "Vector"},
        {"floor_nethack.png", "Nethack"},       {"floor_castle.png", "Castle"},
        {"floor_industrial.png", "Industrial"}, {"floor_tutorial.png", "Tutorial"},
        {"floor_christmas.png", "25 Dec."},
    };
    // clang-format on
    return all;
}

juce::Image draw (const Family& family)
{
    // At least one column, so a zero or negative count cannot cause a division or modulo by zero
    // below.
    const int columns = juce::jmax (1, family.columns);
    int columnWidth = 0;
    bool anyOnFloors = false;

    // All columns share the widest strip's width, so the entries line up in a grid.
    for (auto& entry : family.entries)
        for (auto& strip : entry.strips)
        {
            columnWidth = juce::jmax (columnWidth, stripWidth (strip));
            anyOnFloors = anyOnFloors || strip.onFloors;
        }

    // Entries are laid out in rows; each row is as tall as its tallest entry.
    std::vector<int> rowHeights;

    for (size_t i = 0; i < family.entries.size(); ++i)
    {
        // Entry i belongs to row i / columns. With 5 entries and 2 columns, the rows hold entries
        // 0-1, 2-3 and 4.
        if (i % (size_t) columns == 0)
            rowHeights.push_back (0);

        rowHeights.back() = juce::jmax (rowHeights.back(), entryHeight (family.entries[i]));
    }

    // Room for the floor header row and its 4-pixel gap is reserved only when some strip shows
    // floors.
    const int top = margin + titleHeight + (anyOnFloors ? headerHeight + 4 : 0);
    int height = top + margin;

    for (auto h : rowHeights)
        height += h;

    const int usedColumns = juce::jmin (columns, (int) family.entries.size());
    // Only as many columns as there are entries are counted, and jmax keeps one column for an
    // empty family. The sheet is then widened to at least 400 pixels.
    const int width = 2 * margin + juce::jmax (1, usedColumns) * (columnWidth + columnGap) - columnGap;

    juce::Image sheet (juce::Image::ARGB, juce::jmax (width, 400), height, true);
    juce::Graphics g (sheet);
    g.fillAll (background);

    g.setColour (juce::Colours::black);
    g.setFont (font (22.0f, true));
    g.drawText (family.title, margin, margin, sheet.getWidth() - 2 * margin, titleHeight - 6,
                juce::Justification::centredLeft);

    if (anyOnFloors)
        for (int c = 0; c < usedColumns; ++c)
            drawHeader (g, margin + c * (columnWidth + columnGap), margin + titleHeight);

    int y = top;

    for (size_t i = 0; i < family.entries.size(); ++i)
    {
        auto column = (int) (i % (size_t) columns);
        auto stripY = y;

        for (auto& strip : family.entries[i].strips)
        {
            drawStrip (g, strip, margin + column * (columnWidth + columnGap), stripY);
            stripY += stripHeight (strip);
        }

        // y moves down by the whole row's height only after the row's last column or the final
        // entry, so every entry in a row starts at the same y.
        if (column == columns - 1 || i + 1 == family.entries.size())
            y += rowHeights[i / (size_t) columns];
    }

    return sheet;
}
} // namespace FamilySheet
