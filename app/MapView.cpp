#include "app/MapView.h"

#include "app/CommandTable.h"
#include "core/GameClock.h"
#include "engine/LevelTheme.h"
#include "resources/Pictures.h"

#include <cmath>

MapView::MapView (GameEngine& gameEngine) : MapView (gameEngine, ownPiles) {}

MapView::MapView (GameEngine& gameEngine, CreaturePiles& keptPiles) : engine (gameEngine), piles (keptPiles)
{
    auto now = GameClock::now();
    christmas = now.getMonth() == 11 && now.getDayOfMonth() == 25;
}

void MapView::record (juce::Point<int> cell)
{
    visibleCells.add (cell);

    if (remembers)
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

juce::Array<juce::Point<int>> MapView::cellsInSight (GameEngine& engine)
{
    MapView view (engine);
    view.remembers = false;
    view.computeVisibleCells();
    return view.visibleCells;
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
    computeVisibleCells();

    // A game played again without its window (to be continued, or by the replay tool) paints
    // for what a paint changes, the cells seen, and draws into nothing.
    if (g.isClipEmpty())
        return;

    auto tiles = loadTiles (showHints);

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

void MapView::drawCreatures (juce::Graphics& g)
{
    // The map is drawn at whole pixels; drawn scaled, even a crisp picture is resampled to soft edges.
    piles.update (engine.level.monsters, g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f);

    for (auto cell : visibleCells)
        for (auto& image : piles.picturesAt (cell.x, cell.y))
            drawInCell (g, image, cell.x, cell.y);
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
