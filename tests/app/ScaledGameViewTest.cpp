// The game shown scaled in a window of any size: exact pixel copies at whole factors, sharp
// seams in between, the overlays scaled with it, and the mouse finding what is drawn.

#include "PanelFixture.h"

#include "app/AchievementDisplay.h"
#include "app/EnterNameScreen.h"
#include "app/InventoryDisplay.h"
#include "app/ScaledGameView.h"
#include "app/SetupKeys.h"

#include <gtest/gtest.h>

namespace
{
juce::Image paintView (ScaledGameView& view, juce::Rectangle<int> clip = {})
{
    juce::Image image (juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    juce::Graphics g (image);

    if (! clip.isEmpty())
        g.reduceClipRegion (clip);

    view.paintEntireComponent (g, true);
    return image;
}

/** How many pixels of the window differ from the game's frame with every pixel copied into a
    factor x factor block at the game area's corner (and black around it); only the part of the
    game given (the whole game by default) and what lies around the game are compared. */
int differencesFromCopies (const juce::Image& window, const juce::Image& frame, juce::Rectangle<int> area, int factor,
                           juce::Rectangle<int> gamePart = { 800, 600 })
{
    int differences = 0;
    const auto compared = (gamePart * factor) + area.getPosition();

    for (int y = 0; y < window.getHeight(); ++y)
    {
        for (int x = 0; x < window.getWidth(); ++x)
        {
            if (area.contains (x, y) && ! compared.contains (x, y))
                continue;

            auto expected = area.contains (x, y)
                                ? frame.getPixelAt ((x - area.getX()) / factor, (y - area.getY()) / factor)
                                : juce::Colours::black;

            if (window.getPixelAt (x, y).getARGB() != expected.getARGB())
                ++differences;
        }
    }

    return differences;
}

class ScaledGameViewTest : public PanelTest
{
protected:
    /** The game in play, repainted until a repaint changes nothing more (every waiting
        message shown), and its frame at 1x. */
    juce::Image settledFrame()
    {
        startGame();
        auto previous = frame();

        for (int i = 0; i < 50; ++i)
        {
            auto next = frame();

            if (differencesFromCopies (next, previous, next.getBounds(), 1) == 0)
                break;

            previous = next;
        }

        return frame();
    }

    /** Hands the panel to a view of that size. */
    std::unique_ptr<ScaledGameView> showIn (int width, int height)
    {
        game = panel.get();
        auto view = std::make_unique<ScaledGameView> (std::move (panel));
        view->setSize (width, height);
        return view;
    }

    MainPanel* game = nullptr;
};

/** Two colours in 32-pixel stripes, like tiles with hard edges, across or down. */
class Stripes final : public juce::Component
{
public:
    explicit Stripes (bool isAcross) : across (isAcross) {}

    void paint (juce::Graphics& g) override
    {
        for (int i = 0; i < 800; i += 32)
        {
            g.setColour ((i / 32) % 2 == 0 ? juce::Colours::white : juce::Colours::black);

            if (across)
                g.fillRect (i, 0, 32, 600);
            else
                g.fillRect (0, i, 800, 32);
        }
    }

private:
    bool across;
};
} // namespace

TEST (ScaledGameViewArea, TheLargestFourByThreeAreaThatFitsCentred)
{
    struct Case
    {
        int width, height;
        juce::Rectangle<int> area;
    };

    for (auto c : { Case { 800, 600, { 0, 0, 800, 600 } }, Case { 1600, 1200, { 0, 0, 1600, 1200 } },
                    Case { 2400, 1800, { 0, 0, 2400, 1800 } }, Case { 1920, 1080, { 240, 0, 1440, 1080 } },
                    Case { 1920, 1200, { 160, 0, 1600, 1200 } }, Case { 1000, 600, { 100, 0, 800, 600 } },
                    Case { 800, 700, { 0, 50, 800, 600 } }, Case { 640, 480, { 0, 0, 640, 480 } },
                    Case { 803, 602, { 1, 1, 800, 600 } } })
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        EXPECT_EQ (ScaledGameView::gameAreaFor (c.width, c.height), c.area);
    }
}

TEST_F (ScaledGameViewTest, WholeFactorsCopyEveryPixelOfTheMapExactly)
{
    auto frame1x = settledFrame();
    auto view = showIn (800, 600);
    const juce::Rectangle<int> map (800, 512), statusPanel (0, 512, 800, 88);

    struct Case
    {
        int width, height, factor;
    };

    // At the game's size the window is the game's own picture, texts and all; twice and three
    // times it, and twice it in a wider window, the map is every pixel copied and the status
    // panel's texts are set at that size instead.
    for (auto c : { Case { 800, 600, 1 }, Case { 1600, 1200, 2 }, Case { 2400, 1800, 3 }, Case { 1800, 1200, 2 } })
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        view->setSize (c.width, c.height);
        auto window = paintView (*view);
        EXPECT_EQ (view->getGameArea().getWidth(), 800 * c.factor);
        EXPECT_EQ (view->areTextsApart(), c.factor != 1);
        EXPECT_EQ (differencesFromCopies (view->getFrame(), frame1x, frame1x.getBounds(), 1, map), 0);
        EXPECT_EQ (differencesFromCopies (window, frame1x, view->getGameArea(), c.factor, map), 0);

        if (c.factor == 1)
            EXPECT_EQ (differencesFromCopies (window, frame1x, view->getGameArea(), 1), 0);
        else
            EXPECT_GT (differencesFromCopies (window, frame1x, view->getGameArea(), c.factor, statusPanel), 1000);
    }

    // On a screen with two pixels to a point the window is painted through a context scaled by
    // 2: an 800 x 600 window then shows the game in 1600 x 1200 pixels, copied just the same.
    view->setSize (800, 600);
    juce::Image fine (juce::Image::ARGB, 1600, 1200, true);
    {
        juce::Graphics g (fine);
        g.addTransform (juce::AffineTransform::scale (2.0f));
        view->paintEntireComponent (g, true);
    }
    EXPECT_TRUE (view->areTextsApart());
    EXPECT_EQ (differencesFromCopies (fine, frame1x, fine.getBounds(), 2, map), 0);
}

TEST_F (ScaledGameViewTest, ARepaintOfAPartEqualsTheSamePartOfAWholeRepaint)
{
    settledFrame();
    auto view = showIn (800, 600);

    for (auto size : { juce::Point<int> (1600, 1200), juce::Point<int> (1440, 1080), juce::Point<int> (1024, 768),
                       juce::Point<int> (640, 480) })
    {
        SCOPED_TRACE (size.toString());
        view->setSize (size.x, size.y);
        auto whole = paintView (*view);

        for (auto clip : { juce::Rectangle<int> (101, 57, 333, 211), juce::Rectangle<int> (0, 0, 7, 5),
                           juce::Rectangle<int> (size.x - 50, size.y - 30, 50, 30) })
        {
            auto part = paintView (*view, clip);
            int differences = 0;

            for (int y = clip.getY(); y < clip.getBottom(); ++y)
                for (int x = clip.getX(); x < clip.getRight(); ++x)
                    differences += part.getPixelAt (x, y) != whole.getPixelAt (x, y) ? 1 : 0;

            EXPECT_EQ (differences, 0) << clip.toString();
        }
    }
}

TEST (ScaledGameViewSharpness, FractionalSizesBlendAtMostOnePixelAtEachTileEdge)
{
    // Stripes side by side are scanned along the rows, stripes one above the other down the
    // columns: each edge between two stripes may blend in one pixel, nowhere more.
    for (auto across : { true, false })
    {
        ScaledGameView view (std::make_unique<Stripes> (across));

        for (auto size : { juce::Point<int> (1440, 1080), juce::Point<int> (1024, 768), juce::Point<int> (1200, 900),
                           juce::Point<int> (2000, 1500), juce::Point<int> (640, 480) })
        {
            SCOPED_TRACE (size.toString() + (across ? " across" : " down"));
            view.setSize (size.x, size.y);
            auto window = paintView (view);
            auto area = view.getGameArea();
            const int lines = across ? area.getHeight() : area.getWidth();
            const int length = across ? area.getWidth() : area.getHeight();
            const int edges = across ? 24 : 18;
            int longestBlend = 0, mostBlended = 0;

            for (int line = 0; line < lines; ++line)
            {
                int run = 0, blended = 0;

                for (int i = 0; i < length; ++i)
                {
                    auto colour = across ? window.getPixelAt (area.getX() + i, area.getY() + line)
                                         : window.getPixelAt (area.getX() + line, area.getY() + i);
                    bool pure = colour == juce::Colours::white || colour == juce::Colours::black;
                    run = pure ? 0 : run + 1;
                    blended += pure ? 0 : 1;
                    longestBlend = juce::jmax (longestBlend, run);
                }

                mostBlended = juce::jmax (mostBlended, blended);
            }

            EXPECT_LE (longestBlend, 1);
            EXPECT_LE (mostBlended, edges);
        }
    }
}

/** The overlay drawn over a picture as the framework paints it at a scale: through a context
    with that scale, its pictures enlarged pixel by pixel. */
juce::Image overlayDrawnAt (juce::Component& overlay, int factor, const juce::Image& under)
{
    auto image = under.createCopy();
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale ((float) factor));

    if (factor != 1)
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    g.reduceClipRegion (overlay.getBounds());
    g.setOrigin (overlay.getPosition());
    overlay.paintEntireComponent (g, false);
    return image;
}

/** How many pixels differ between two pictures in an area. */
int differencesIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int differences = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            differences += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return differences;
}

TEST_F (ScaledGameViewTest, OverlaysAreDrawnAtTheGamesSizeAndTwiceIt)
{
    settledFrame();
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (panel.get());
    commands.getKeyMappings()->resetToDefaultMappings();
    auto view = showIn (1600, 1200);

    InventoryDisplay rucksack (game->getEngine().player, true);
    AchievementDisplay achievements;
    EnterNameScreen nameEntry;
    SetupKeys keys (*commands.getKeyMappings());

    for (auto factor : { 1, 2 })
    {
        view->setSize (800 * factor, 600 * factor);

        for (auto* overlay : std::initializer_list<juce::Component*> { &rucksack, &achievements, &nameEntry, &keys })
        {
            SCOPED_TRACE (juce::String (typeid (*overlay).name()) + " at " + juce::String (factor) + "x");
            auto under = paintView (*view);
            game->addAndMakeVisible (*overlay);
            auto window = paintView (*view);
            auto frame1x = game->createComponentSnapshot (game->getLocalBounds(), true, 1.0f);

            // At 1x the window is the game with the overlay, as the framework draws them; at 2x
            // the overlay is drawn at that size: its texts set by the font engine, not copied.
            if (factor == 1)
            {
                EXPECT_EQ (differencesFromCopies (window, frame1x, view->getGameArea(), factor), 0);
            }
            else
            {
                EXPECT_EQ (differencesIn (window, overlayDrawnAt (*overlay, factor, under), window.getBounds()), 0);
                EXPECT_GT (differencesFromCopies (window, frame1x, view->getGameArea(), factor, overlay->getBounds()),
                           100);
            }

            game->removeChildComponent (overlay);
            auto without = game->createComponentSnapshot (game->getLocalBounds(), true, 1.0f);
            EXPECT_GT (differencesFromCopies (without, frame1x, frame1x.getBounds(), 1), 1000);
        }
    }

    // The key setup's tree (an opaque child deep inside the game) is drawn too: its middle is
    // the game's beige, not the black under it.
    game->addAndMakeVisible (keys);

    for (auto factor : { 1, 2 })
    {
        view->setSize (800 * factor, 600 * factor);
        auto window = paintView (*view);
        EXPECT_EQ (window.getPixelAt (400 * factor, 200 * factor), juce::Colour (0xffeeece1)) << factor << "x";
    }

    game->removeChildComponent (&keys);
}

TEST_F (ScaledGameViewTest, TheMouseFindsTheKeySetupsButtonsWhereTheyAreDrawn)
{
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (panel.get());
    auto view = showIn (800, 600);
    view->setVisible (true);
    SetupKeys keys (*commands.getKeyMappings());
    game->addAndMakeVisible (keys);

    // Ok at (740, 487) and Cancel at (685, 487) in the game, 50 x 20 each; a point inside each.
    for (auto size : { juce::Point<int> (800, 600), juce::Point<int> (1600, 1200), juce::Point<int> (2400, 1800),
                       juce::Point<int> (1920, 1080), juce::Point<int> (640, 480) })
    {
        SCOPED_TRACE (size.toString());
        view->setSize (size.x, size.y);
        auto area = view->getGameArea();
        auto scale = area.getWidth() / 800.0f;
        auto at = [&] (float x, float y) {
            return juce::Point<int> (area.getX() + juce::roundToInt (x * scale),
                                     area.getY() + juce::roundToInt (y * scale));
        };

        EXPECT_EQ (view->getComponentAt (at (765, 497)), &keys.getOkButton());
        EXPECT_EQ (view->getComponentAt (at (710, 497)), &keys.getCancelButton());
        EXPECT_EQ (view->getComponentAt (at (737.5f, 497)), &keys);
    }
}
