#pragma once

#include "app/CreaturePiles.h"
#include "engine/GameEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws the level as the wanderer knows it, for one repaint: it works out what the wanderer
    sees, copies that into the memory map, and draws known cells with their edges, ladders,
    scenery and items, the creatures in sight, and the wanderer. */
class MapView
{
public:
    static constexpr int cellSize = 32;

    /** The level's grid in pixels: the map's own width and height in cells. */
    static constexpr int width = LevelMap::width * cellSize;
    static constexpr int height = LevelMap::height * cellSize;

    explicit MapView (GameEngine& engine);

    /** A view that draws the creatures from a grouping kept by its owner from frame to frame. */
    MapView (GameEngine& engine, CreaturePiles& piles);

    void drawMap (juce::Graphics& g, bool eyesClosed, bool showHints, juce::ApplicationCommandManager* commands);

    /** Walks the rays of sight from the wanderer and records every cell seen. */
    void computeVisibleCells();

    /** The cells the wanderer sees now, found as computeVisibleCells finds them but without
        copying anything into its memory: for a reader that must leave the game as it is. */
    static juce::Array<juce::Point<int>> cellsInSight (GameEngine& engine);

    /** The keys of the eight moves around the wanderer, and of Look on the tutorial's sign when
        it is known, in white over the map (drawMap draws them when it is given the commands). */
    void drawHints (juce::Graphics& g, juce::ApplicationCommandManager& commands);

    const juce::Array<juce::Point<int>>& getVisibleCells() const { return visibleCells; }
    bool isChristmas() const { return christmas; }
    void setChristmas (bool isChristmasDay) { christmas = isChristmasDay; }

private:
    struct Tiles
    {
        juce::Image wall, floor, playerOpen, playerClosed;
        juce::Image edgeTop, edgeBottom, edgeLeft, edgeRight;
        juce::Image cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight;
        juce::Image ladderUp, ladderDown;
    };

    Tiles loadTiles (bool showHints) const;
    void record (juce::Point<int> cell);
    bool isListed (juce::Point<int> cell) const { return visibleCells.contains (cell); }
    bool wallBetween (int k, float sine, float cosine) const;

    void drawCell (juce::Graphics& g, const Tiles& tiles, int x, int y);
    void drawUnknownCell (juce::Graphics& g, const Tiles& tiles, int x, int y);
    void drawCreatures (juce::Graphics& g);
    static void drawInCell (juce::Graphics& g, const juce::Image& image, int x, int y);

    GameEngine& engine;
    juce::Array<juce::Point<int>> visibleCells;
    CreaturePiles ownPiles;
    CreaturePiles& piles;
    bool christmas;
    bool remembers = true;
};
