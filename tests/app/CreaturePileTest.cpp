// Many creatures on one cell (dancing brings every Bikini Whale to the same one): each frame shows
// the very pixels that drawing every creature of the pile in turn gives, and costs the same number
// of drawings however high the pile grows.

#include "PanelFixture.h"

#include "app/MapView.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "entities/monsters/SeaCreatures.h"
#include "support/Scenario.h"
#include "support/TestKinds.h"

#include <functional>

namespace
{
/** A creature that shows the picture it is given. */
class PicturedMonster final : public TestMonster
{
public:
    explicit PicturedMonster (const juce::Image& shown) : picture (shown) {}
    juce::Image getImage() override { return picture; }

    juce::Image picture;
};

/** A picture of 40 x 40 (so it is scaled into the cell) with soft, half-transparent edges. */
juce::Image softPicture()
{
    juce::Image image (juce::Image::ARGB, 40, 40, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::orange.withAlpha (0.3f));
    g.fillEllipse (2.5f, 3.5f, 33.0f, 31.0f);
    g.setColour (juce::Colours::navy.withAlpha (0.05f));
    g.fillRect (10, 10, 20, 20);
    return image;
}

/** A crisp picture of the cell's size: every pixel opaque or clear. */
juce::Image crispPicture (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 32, 32, true);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x * 7 + y * 3) % 5 != 0)
                pixels.setPixelColour (x, y, colour);

    return image;
}

/** Hands every call on to the software renderer, counting the pictures drawn. */
class CountingContext final : public juce::LowLevelGraphicsContext
{
public:
    explicit CountingContext (const juce::Image& target) : renderer (target) {}

    int imagesDrawn = 0;

    // clang-format off
    bool isVectorDevice() const override { return false; }
    void setOrigin (juce::Point<int> o) override { renderer.setOrigin (o); }
    void addTransform (const juce::AffineTransform& t) override { renderer.addTransform (t); }
    float getPhysicalPixelScaleFactor() override { return renderer.getPhysicalPixelScaleFactor(); }
    bool clipToRectangle (const juce::Rectangle<int>& r) override { return renderer.clipToRectangle (r); }
    bool clipToRectangleList (const juce::RectangleList<int>& r) override { return renderer.clipToRectangleList (r); }
    void excludeClipRectangle (const juce::Rectangle<int>& r) override { renderer.excludeClipRectangle (r); }
    void clipToPath (const juce::Path& p, const juce::AffineTransform& t) override { renderer.clipToPath (p, t); }
    void clipToImageAlpha (const juce::Image& i, const juce::AffineTransform& t) override { renderer.clipToImageAlpha (i, t); }
    bool clipRegionIntersects (const juce::Rectangle<int>& r) override { return renderer.clipRegionIntersects (r); }
    juce::Rectangle<int> getClipBounds() const override { return renderer.getClipBounds(); }
    bool isClipEmpty() const override { return renderer.isClipEmpty(); }
    void saveState() override { renderer.saveState(); }
    void restoreState() override { renderer.restoreState(); }
    void beginTransparencyLayer (float opacity) override { renderer.beginTransparencyLayer (opacity); }
    void endTransparencyLayer() override { renderer.endTransparencyLayer(); }
    void setFill (const juce::FillType& f) override { renderer.setFill (f); }
    void setOpacity (float o) override { renderer.setOpacity (o); }
    void setInterpolationQuality (juce::Graphics::ResamplingQuality q) override { renderer.setInterpolationQuality (q); }
    void fillRect (const juce::Rectangle<int>& r, bool replace) override { renderer.fillRect (r, replace); }
    void fillRect (const juce::Rectangle<float>& r) override { renderer.fillRect (r); }
    void fillRectList (const juce::RectangleList<float>& r) override { renderer.fillRectList (r); }
    void fillPath (const juce::Path& p, const juce::AffineTransform& t) override { renderer.fillPath (p, t); }
    void drawImage (const juce::Image& i, const juce::AffineTransform& t) override { ++imagesDrawn; renderer.drawImage (i, t); }
    void drawLine (const juce::Line<float>& l) override { renderer.drawLine (l); }
    void setFont (const juce::Font& f) override { renderer.setFont (f); }
    const juce::Font& getFont() override { return renderer.getFont(); }
    void drawGlyph (int glyph, const juce::AffineTransform& t) override { renderer.drawGlyph (glyph, t); }
    // clang-format on

private:
    juce::LowLevelGraphicsSoftwareRenderer renderer;
};

/** Draws a picture into a cell as the map draws every picture: copied at the cell's size, scaled
    into it at any other. */
void drawInCell (juce::Graphics& g, const juce::Image& image, juce::Point<int> cell)
{
    if (image.getWidth() == MapView::cellSize && image.getHeight() == MapView::cellSize)
        g.drawImageAt (image, cell.x * MapView::cellSize, cell.y * MapView::cellSize);
    else
        g.drawImage (image, cell.x * MapView::cellSize, cell.y * MapView::cellSize, MapView::cellSize,
                     MapView::cellSize, 0, 0, image.getWidth(), image.getHeight(), false);
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData left (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData right (b, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < left.height; ++y)
        if (std::memcmp (left.getLinePointer (y), right.getLinePointer (y), (size_t) left.lineStride) != 0)
            return false;

    return true;
}
} // namespace

class CreaturePileTest : public PanelTest
{
protected:
    void SetUp() override
    {
        startGame();
        auto& game = engine();
        game.level.monsters.clear();
        game.level.items.clear();
        game.level.scenery.clear();

        // clang-format off
        game.level.map = *mapFromPicture ({ "#########################",
                                          "#.......................#",
                                          "#########################" });
        // clang-format on
        game.level.map.setUpstairs (-1, -1);
        game.level.map.setDownstairs (-1, -1);
        game.level.memory = LevelMap();
        game.player.x = 1;
        game.player.y = 1;
        game.player.sightRadius = 4;
        MessageLog::getInstance().clear();
    }

    /** One frame of the map, drawn at a scale (1 for the game's own frame). */
    juce::Image drawMap (float scale, int* imagesDrawn = nullptr)
    {
        MapView view (engine());
        return drawMap (view, scale, imagesDrawn);
    }

    /** One frame drawn by a map view that may have drawn others before. */
    juce::Image drawMap (MapView& view, float scale, int* imagesDrawn = nullptr)
    {
        juce::Image image (juce::Image::ARGB, juce::roundToInt (MapView::width * scale),
                           juce::roundToInt (MapView::height * scale), true);
        CountingContext context (image);

        {
            juce::Graphics g (context);
            g.addTransform (juce::AffineTransform::scale (scale));
            view.drawMap (g, false, false, nullptr);
        }

        if (imagesDrawn != nullptr)
            *imagesDrawn = context.imagesDrawn;

        return image;
    }

    /** The frame as drawing every creature gives it: the map with only the first of the pile,
        then each of the others drawn over it in turn (nothing else is drawn on that cell after
        the creatures, and the wanderer stands elsewhere). */
    juce::Image drawEveryCreature (float scale)
    {
        auto& monsters = engine().level.monsters;
        juce::OwnedArray<Monster> others;

        while (monsters.size() > 1)
            others.add (monsters.removeAndReturn (1));

        auto image = drawMap (scale);

        {
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale (scale));

            for (auto* monster : others)
                drawInCell (g, monster->getImage(), pileCell);
        }

        while (! others.isEmpty())
            monsters.add (others.removeAndReturn (0));

        return image;
    }

    void pile (std::initializer_list<juce::Image> pictures, int times)
    {
        for (int i = 0; i < times; ++i)
            for (auto& picture : pictures)
                addMonster (picture);
    }

    void addMonster (const juce::Image& picture)
    {
        auto* monster = engine().level.monsters.add (new PicturedMonster (picture));
        monster->x = pileCell.x;
        monster->y = pileCell.y;
    }

    const juce::Point<int> pileCell { 3, 1 };
};

TEST_F (CreaturePileTest, APileLooksAsIfEveryCreatureWereDrawn)
{
    auto whale = BikiniWhale().getImage();
    auto red = crispPicture (juce::Colours::red), blue = crispPicture (juce::Colours::blue);
    auto soft = softPicture();

    struct Case
    {
        const char* what;
        std::vector<juce::Image> pictures;
        int times;
        float scale;
    };

    // clang-format off
    const Case cases[] = {
        { "whales",                               { whale },           400, 1.0f  },
        { "two crisp pictures in turn",           { red, blue },       150, 1.0f  },
        { "a crisp picture over a soft one",      { soft, red },       150, 1.0f  },
        { "a soft scaled picture",                { soft },            400, 1.0f  },
        { "soft pictures between whales",         { soft, soft, whale }, 150, 1.0f },
        { "whales drawn at 1.5 times",            { whale },           400, 1.5f  },
        { "a soft picture drawn at 2 times",      { soft },            400, 2.0f  },
    };
    // clang-format on

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        engine().level.monsters.clear();

        for (int i = 0; i < c.times; ++i)
            for (auto& picture : c.pictures)
                addMonster (picture);

        auto expected = drawEveryCreature (c.scale);
        auto drawn = drawMap (c.scale);

        EXPECT_TRUE (samePixels (drawn, expected));

        // The pile shows: the cell differs from the bare floor.
        engine().level.monsters.clear();
        EXPECT_FALSE (samePixels (drawMap (c.scale), expected));
    }
}

TEST_F (CreaturePileTest, ThePicturesDrawnDoNotGrowWithThePile)
{
    auto whale = BikiniWhale().getImage();
    auto soft = softPicture();
    int withOne = 0, withTwo = 0, withThousand = 0, withSoftThousand = 0, withSoftTwoThousand = 0;

    addMonster (whale);
    drawMap (1.0f, &withOne);
    addMonster (whale);
    drawMap (1.0f, &withTwo);
    pile ({ whale }, 998);
    drawMap (1.0f, &withThousand);

    EXPECT_EQ (withTwo, withOne);
    EXPECT_EQ (withThousand, withOne);

    // A soft picture settles after a bounded number of copies, however many more follow.
    engine().level.monsters.clear();
    pile ({ soft }, 1000);
    drawMap (1.0f, &withSoftThousand);
    pile ({ soft }, 1000);
    drawMap (1.0f, &withSoftTwoThousand);

    EXPECT_EQ (withSoftTwoThousand, withSoftThousand);
    EXPECT_LE (withSoftThousand, withOne + 256);
}

TEST_F (CreaturePileTest, DancingPilesWhalesOnOneCellAndTheFrameStaysAsDrawnOneByOne)
{
    // The first known floor cell of the square around the wanderer, taken or not, as the dance has it.
    auto& game = engine();
    game.player.x = 5;
    drawMap (1.0f); // the wanderer looks around: the corridor becomes known

    for (int i = 0; i < 300; ++i)
    {
        GameRandom::script ({ 7 }); // the dance that brings a whale
        game.danceHere();
    }

    ASSERT_EQ (game.level.monsters.size(), 300);
    auto first = game.level.monsters[0];

    for (auto* whale : game.level.monsters)
        ASSERT_EQ (juce::Point<int> (whale->x, whale->y), juce::Point<int> (first->x, first->y));

    int one = 0, all = 0;
    auto drawn = drawMap (1.0f, &all);

    juce::OwnedArray<Monster> others;

    while (game.level.monsters.size() > 1)
        others.add (game.level.monsters.removeAndReturn (1));

    auto expected = drawMap (1.0f, &one);

    {
        juce::Graphics g (expected);

        for (auto* whale : others)
            drawInCell (g, whale->getImage(), { first->x, first->y });
    }

    EXPECT_TRUE (samePixels (drawn, expected));
    EXPECT_EQ (all, one);
}

TEST_F (CreaturePileTest, AMapDrawingFrameAfterFrameFollowsEveryChangeOfTheCreatures)
{
    auto& monsters = engine().level.monsters;
    MapView kept (engine());

    auto arrive = [&] (Monster* creature, int x)
    {
        monsters.add (creature);
        creature->x = x;
        creature->y = pileCell.y;
    };

    struct Step
    {
        const char* what;
        std::function<void()> change;
        float scale;
    };

    // clang-format off
    const Step steps[] = {
        { "a pile of whales",                  [&] { for (int i = 0; i < 300; ++i) arrive (new BikiniWhale(), pileCell.x); }, 1.0f },
        { "nothing changed",                   [] {},                                                          1.0f },
        { "an octopus on top",                 [&] { arrive (new Octopus(), pileCell.x); },                    1.0f },
        { "the octopus walks off",             [&] { monsters.getLast()->x = pileCell.x + 1; },                1.0f },
        { "the octopus and a whale trade places in the list", [&] { monsters.swap (0, monsters.size() - 1); }, 1.0f },
        { "drawn at twice the size",           [] {},                                                          2.0f },
        { "the octopus dies",                  [&] { monsters.remove (0); },                                   1.0f },
        { "a whale in its place",              [&] { arrive (new BikiniWhale(), pileCell.x + 1); },            1.0f },
        { "all gone",                          [&] { monsters.clear(); },                                      1.0f },
    };
    // clang-format on

    for (auto& step : steps)
    {
        SCOPED_TRACE (step.what);
        step.change();
        EXPECT_TRUE (samePixels (drawMap (kept, step.scale), drawMap (step.scale)));
    }
}
