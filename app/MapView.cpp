#include "app/MapView.h"

#include "app/CommandTable.h"
#include "engine/GameClock.h"
#include "engine/LevelTheme.h"
#include "resources/Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

MapView::MapView (GameEngine& gameEngine) : engine (gameEngine)
{
    auto now = GameClock::now();
    christmas = now.getMonth() == 11 && now.getDayOfMonth() == 25;
}

void MapView::record (juce::Point<int> cell)
{
    visibleCells.add (cell);
    engine.level.memory.setTile (cell.x, cell.y, engine.level.map.getTile (cell.x, cell.y));
}

bool MapView::wallBetween (int k, float sine, float cosine) const
{
    auto& level = engine.level.map;

    for (int j = k - 1; j >= 1; --j)
        if (level.getTile (engine.player.x + (int) ((float) j * sine), engine.player.y + (int) ((float) j * cosine))
            == Wall)
            return true;

    return false;
}

void MapView::computeVisibleCells()
{
    auto& level = engine.level.map;
    auto px = engine.player.x, py = engine.player.y;
    auto radius = engine.player.sightRadius;

    visibleCells.clearQuick();
    record ({ px, py });

    if (radius < 0)
        return;

    auto rays = 10.0f * (float) radius;

    // 40 rays a turn, walked outwards ring by ring; only walls block the line of sight, and a
    // non-floor cell is seen only when the ray reaches it straight from floor.
    for (int k = 0; k <= radius; ++k)
    {
        for (int i = 0; (float) i < rays; ++i)
        {
            auto theta = (float) i * 0.025f * 6.2831855f;
            auto sine = std::sin (theta);
            auto cosine = std::cos (theta);
            juce::Point<int> cell (px + (int) ((float) k * sine), py + (int) ((float) k * cosine));

            if (level.getTile (cell.x, cell.y) != Floor)
            {
                juce::Point<int> nearer (px + (int) ((float) (k - 1) * sine), py + (int) ((float) (k - 1) * cosine));

                if (level.getTile (nearer.x, nearer.y) != Floor)
                    continue;
            }

            if (isListed (cell) || wallBetween (k, sine, cosine))
                continue;

            record (cell);
        }
    }
}

MapView::Tiles MapView::loadTiles (bool showHints) const
{
    Tiles tiles;
    auto& theme = LevelTheme::of (engine.level.memory.type);

    const char* wall = theme.wallPicture;
    const char* floor = theme.floorPicture;

    // The tutorial's hints need its own plain ground; Christmas dresses only the ordinary theme.
    if (showHints)
    {
        wall = "wall_tutorial.png";
        floor = "floor_tutorial.png";
    }
    else if (christmas && theme.type == Normal)
    {
        wall = "wall_christmas.png";
        floor = "floor_christmas.png";
    }

    tiles.wall = Pictures::getOpaque (wall);
    tiles.floor = Pictures::getOpaque (floor);
    tiles.playerOpen = Pictures::get (theme.playerOpenPicture);
    tiles.playerClosed = Pictures::get (theme.playerClosedPicture);

    tiles.edgeTop = Pictures::get ("edge_top.png");
    tiles.edgeBottom = Pictures::get ("edge_bottom.png");
    tiles.edgeLeft = Pictures::get ("edge_left.png");
    tiles.edgeRight = Pictures::get ("edge_right.png");
    tiles.cornerTopLeft = Pictures::get ("corner_top_left.png");
    tiles.cornerTopRight = Pictures::get ("corner_top_right.png");
    tiles.cornerBottomLeft = Pictures::get ("corner_bottom_left.png");
    tiles.cornerBottomRight = Pictures::get ("corner_bottom_right.png");
    tiles.ladderUp = Pictures::get ("ladder_up.png");
    tiles.ladderDown = Pictures::get ("ladder_down.png");
    return tiles;
}

void MapView::drawInCell (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    if (! image.isValid())
        return;

    // A picture of the cell's own size is copied as it is, which is much quicker than the
    // general scaled drawing and gives the same pixels; any other size is scaled into the cell.
    if (image.getWidth() == cellSize && image.getHeight() == cellSize)
        g.drawImageAt (image, x * cellSize, y * cellSize);
    else
        g.drawImage (image, x * cellSize, y * cellSize, cellSize, cellSize, 0, 0, image.getWidth(), image.getHeight(),
                     false);
}

void MapView::drawMap (juce::Graphics& g, bool eyesClosed, bool showHints, juce::ApplicationCommandManager* commands)
{
    auto tiles = loadTiles (showHints);
    computeVisibleCells();

    for (int y = 0; y < LevelMap::height; ++y)
    {
        for (int x = 0; x < LevelMap::width; ++x)
        {
            if (engine.level.memory.getTile (x, y) == Blank)
                drawUnknownCell (g, tiles, x, y);
            else
                drawCell (g, tiles, x, y);
        }
    }

    drawCreatures (g);
    drawInCell (g, eyesClosed ? tiles.playerClosed : tiles.playerOpen, engine.player.x, engine.player.y);

    if (showHints && commands != nullptr)
        drawHints (g, *commands);
}

namespace
{
/** Whether a picture copied unscaled leaves every pixel either as it was or as the picture's:
    each of its pixels is opaque or clear, none half-transparent. */
bool isCrisp (const juce::Image& image)
{
    if (! image.hasAlphaChannel())
        return true;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (auto alpha = pixels.getPixelColour (x, y).getAlpha(); alpha != 0 && alpha != 255)
                return false;

    return true;
}

/** What a pile of creatures on one cell needs drawn, in order, for the very pixels that drawing
    every one of them gives. Crisp pictures copied unscaled: only the last copy of each picture
    shows, since an opaque pixel covers what lies below and a clear one leaves it. Otherwise a
    picture drawn over itself again and again blends each channel towards a fixed value, one step
    at least each time it changes, so after 256 copies in a row another changes nothing. */
std::vector<juce::Image> picturesOfPile (const std::vector<juce::Image>& pile, bool unscaled)
{
    // The last copy of each picture, in the order of those last copies.
    std::vector<juce::Image> lastCopies;

    for (auto i = pile.rbegin(); i != pile.rend(); ++i)
        if (std::find (lastCopies.begin(), lastCopies.end(), *i) == lastCopies.end())
            lastCopies.push_back (*i);

    std::reverse (lastCopies.begin(), lastCopies.end());

    auto copiedCrisp = [unscaled] (const juce::Image& image)
    {
        return unscaled && image.getWidth() == MapView::cellSize && image.getHeight() == MapView::cellSize
               && isCrisp (image);
    };

    if (std::all_of (lastCopies.begin(), lastCopies.end(), copiedCrisp))
        return lastCopies;

    constexpr int settledAfter = 256;
    std::vector<juce::Image> shown;
    int run = 0;

    for (size_t i = 0; i < pile.size(); ++i)
    {
        run = i > 0 && pile[i] == pile[i - 1] ? run + 1 : 1;

        if (run <= settledAfter)
            shown.push_back (pile[i]);
    }

    return shown;
}
} // namespace

void MapView::drawCreatures (juce::Graphics& g)
{
    // The creatures are sorted by cell once (keeping their order on each cell), and each cell in
    // sight draws its own: many creatures may share a cell, and many identical ones cost one draw.
    constexpr int cells = LevelMap::cellCount;
    std::vector<int> firstOfCell (cells + 1, 0);
    std::vector<Monster*> byCell;
    juce::Array<Monster*> outside;
    auto& monsters = engine.level.monsters;

    for (auto* monster : monsters)
        if (LevelMap::isInside (monster->x, monster->y))
            ++firstOfCell[(size_t) (monster->y * LevelMap::width + monster->x + 1)];

    for (int i = 0; i < cells; ++i)
        firstOfCell[(size_t) i + 1] += firstOfCell[(size_t) i];

    byCell.resize ((size_t) firstOfCell[cells]);
    auto next = firstOfCell;

    for (auto* monster : monsters)
    {
        if (LevelMap::isInside (monster->x, monster->y))
            byCell[(size_t) next[(size_t) (monster->y * LevelMap::width + monster->x)]++] = monster;
        else
            outside.add (monster);
    }

    // The map is drawn at whole pixels; drawn scaled, even a crisp picture is resampled to soft edges.
    auto unscaled = g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f;
    std::vector<juce::Image> pile;

    for (auto cell : visibleCells)
    {
        pile.clear();

        if (LevelMap::isInside (cell.x, cell.y))
        {
            auto index = (size_t) (cell.y * LevelMap::width + cell.x);

            for (auto i = firstOfCell[index]; i < firstOfCell[index + 1]; ++i)
                pile.push_back (byCell[(size_t) i]->getImage());
        }
        else
        {
            for (auto* monster : outside)
                if (monster->x == cell.x && monster->y == cell.y)
                    pile.push_back (monster->getImage());
        }

        for (auto& image : pile.size() > 1 ? picturesOfPile (pile, unscaled) : pile)
            drawInCell (g, image, cell.x, cell.y);
    }
}

void MapView::drawUnknownCell (juce::Graphics& g, const Tiles& tiles, int x, int y)
{
    auto& known = engine.level.memory;

    g.setColour (juce::Colours::black);
    g.fillRect (x * cellSize, y * cellSize, cellSize, cellSize);

    // Soften the known cells that border this one.
    if (known.getTile (x - 1, y) != Blank)
        drawInCell (g, tiles.edgeRight, x - 1, y);

    if (known.getTile (x, y - 1) != Blank)
        drawInCell (g, tiles.edgeBottom, x, y - 1);

    if (known.getTile (x - 1, y - 1) != Blank && known.getTile (x - 1, y) != Blank && known.getTile (x, y - 1) != Blank)
        drawInCell (g, tiles.cornerBottomRight, x - 1, y - 1);
}

void MapView::drawCell (juce::Graphics& g, const Tiles& tiles, int x, int y)
{
    auto& known = engine.level.memory;
    auto tile = known.getTile (x, y);

    if (tile == Floor)
        drawInCell (g, tiles.floor, x, y);
    else if (tile == Wall)
        drawInCell (g, tiles.wall, x, y);

    auto a = known.getTile (x - 1, y - 1);
    auto b = known.getTile (x - 1, y);
    auto c = known.getTile (x, y - 1);

    if (b == Blank)
        drawInCell (g, tiles.edgeLeft, x, y);

    if (c == Blank)
        drawInCell (g, tiles.edgeTop, x, y);

    // In a 2 x 2 block with one unknown cell, the cell across from it gets the corner blob.
    if (a == Blank && b != Blank && c != Blank)
        drawInCell (g, tiles.cornerTopLeft, x, y);

    if (a != Blank && b != Blank && c == Blank)
        drawInCell (g, tiles.cornerTopRight, x - 1, y);

    if (a != Blank && c != Blank && b == Blank)
        drawInCell (g, tiles.cornerBottomLeft, x, y - 1);

    if (x == known.upstairsX && y == known.upstairsY)
        drawInCell (g, tiles.ladderUp, x, y);

    if (x == known.downstairsX && y == known.downstairsY)
        drawInCell (g, tiles.ladderDown, x, y);

    for (auto* piece : engine.level.scenery)
        if (piece->x == x && piece->y == y)
            drawInCell (g, piece->getImage(), x, y);

    for (auto* item : engine.level.items)
        if (item->x == x && item->y == y)
            drawInCell (g, item->shownImage(), x, y);

    if (! isListed ({ x, y }))
    {
        g.setColour (juce::Colour (0xa0000000));
        g.fillRect (x * cellSize, y * cellSize, cellSize, cellSize);
        g.setColour (juce::Colours::black);
    }
}

void MapView::drawHints (juce::Graphics& g, juce::ApplicationCommandManager& commands)
{
    auto px = engine.player.x, py = engine.player.y;

    const juce::Font font (16.0f, juce::Font::bold);
    g.setFont (font);

    auto drawKeyOf = [&] (int command, int x, int y)
    {
        auto keys = commands.getKeyMappings()->getKeyPressesAssignedToCommand (command);
        auto text = (keys.isEmpty() ? juce::KeyPress() : keys.getFirst()).getTextDescription();

        // A dark outline one pixel wide round the white letters, so that they read on any
        // picture beneath: the beige sign, its post, the wanderer. It is drawn as a path, so it
        // stays one pixel of the game wide at every scale. It follows the letters as drawText
        // places them, and the white text is drawn as it always was.
        juce::GlyphArrangement glyphs;
        glyphs.addCurtailedLineOfText (font, text, 0.0f, 0.0f, (float) cellSize, false);
        glyphs.justifyGlyphs (0, glyphs.getNumGlyphs(), (float) (x * cellSize), (float) (y * cellSize),
                              (float) cellSize, (float) cellSize, juce::Justification::centred);
        juce::Path outline;
        glyphs.createPath (outline);
        g.setColour (juce::Colours::black.withAlpha (0.85f));
        g.strokePath (outline,
                      juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        g.setColour (juce::Colours::white);
        g.drawText (text, x * cellSize, y * cellSize, cellSize, cellSize, juce::Justification::centred, false);
    };

    using namespace CommandTable;
    drawKeyOf (moveLeft, px - 1, py);
    drawKeyOf (moveRight, px + 1, py);
    drawKeyOf (moveUp, px, py - 1);
    drawKeyOf (moveDown, px, py + 1);
    drawKeyOf (moveUpAndLeft, px - 1, py - 1);
    drawKeyOf (moveUpAndRight, px + 1, py - 1);
    drawKeyOf (moveDownAndLeft, px - 1, py + 1);
    drawKeyOf (moveDownAndRight, px + 1, py + 1);

    if (engine.level.memory.getTile (10, 8) != Blank)
        drawKeyOf (look, 10, 8);
}
