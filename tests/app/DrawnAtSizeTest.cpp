// The game drawn at the screen's size: the status panel's texts set by the font engine at that
// size, the map the 1x map enlarged as pixel art, and a repaint of what changed after each
// command the same as a repaint of the whole window.

#include "PanelFixture.h"

#include "app/CommandTable.h"
#include "app/FrameScaler.h"
#include "app/InventoryDisplay.h"
#include "app/ScaledGameView.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "resources/Palette.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
juce::Image paintWhole (ScaledGameView& view)
{
    juce::Image image (juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    juce::Graphics g (image);
    view.paintEntireComponent (g, true);
    return image;
}

/** The rows of two pictures of one size that differ, at most the first few. */
juce::String differingRows (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData left (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData right (b, juce::Image::BitmapData::readOnly);
    juce::StringArray rows;

    for (int y = 0; y < a.getHeight() && rows.size() < 5; ++y)
        if (std::memcmp (left.getLinePointer (y), right.getLinePointer (y), (size_t) a.getWidth() * 4) != 0)
            rows.add (juce::String (y));

    return rows.joinIntoString (" ");
}

/** How many pixels differ between two pictures in an area of the first, taken from the second
    at an offset. */
int differencesIn (const juce::Image& a, juce::Rectangle<int> area, const juce::Image& b, juce::Point<int> offset = {})
{
    int differences = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            differences += a.getPixelAt (x, y) != b.getPixelAt (x + offset.x, y + offset.y) ? 1 : 0;

    return differences;
}

// clang-format off
struct Size
{
    int width, height;
    float scale;
};

const Size fullScreens[] = {
    { 1920, 1080, 1.8f }, // the game 1440 x 1080 in the middle
    { 3840, 2160, 3.6f }, // 2880 x 2160
};
// clang-format on

class DrawnAtSizeTest : public PanelTest
{
protected:
    /** The game in play, repainted until a repaint changes nothing more; its frame at 1x. */
    juce::Image settledFrame()
    {
        startGame();
        auto previous = frame();

        for (int i = 0; i < 50; ++i)
        {
            auto next = frame();

            if (differencesIn (next, next.getBounds(), previous) == 0)
                break;

            previous = next;
        }

        return frame();
    }

    std::unique_ptr<ScaledGameView> showIn (int width, int height)
    {
        game = panel.get();
        auto view = std::make_unique<ScaledGameView> (std::move (panel));
        view->setSize (width, height);
        return view;
    }

    /** The status panel's texts as the panel sets them, drawn directly at a scale over its
        colour: the names in bold, the values plain, the lost health in italics. */
    juce::Image statusTextsAt (float scale, int width, int height)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.fillAll (Palette::panel);
        g.addTransform (juce::AffineTransform::scale (scale));
        g.setColour (juce::Colours::black);

        juce::Font bold (20.0f, juce::Font::bold), plain (20.0f, juce::Font::plain);
        auto& player = game->getEngine().player;
        auto pair = [&] (const juce::String& label, const juce::String& value, int x, int baseline)
        {
            g.setFont (bold);
            g.drawSingleLineText (label, x, baseline);
            g.setFont (plain);
            g.drawSingleLineText (value, bold.getStringWidth (label) + x + 5, baseline);
        };

        pair (player.name, player.title, 10, 534);
        pair ("Health:", juce::String (player.health) + " (" + juce::String (player.maxHealth) + ")", 10, 558);
        pair ("Turn:", juce::String (player.turns), 150, 558);
        pair ("Level:", juce::String (game->getEngine().levelNumber), 275, 558);
        g.setFont (plain);
        g.drawSingleLineText (game->getMessageLine(), 10, 580);

        if (MessageLog::getInstance().getLostHealth() > 0)
        {
            g.setFont (juce::Font (20.0f, juce::Font::italic));
            g.drawSingleLineText ("(lost " + juce::String (MessageLog::getInstance().getLostHealth()) + " HP)", 700,
                                  580);
        }

        return image;
    }

    MainPanel* game = nullptr;
};
} // namespace

TEST_F (DrawnAtSizeTest, TheStatusPanelsTextsAreSetAtTheSizeTheyAreSeen)
{
    settledFrame();
    auto view = showIn (800, 600);

    for (auto size : fullScreens)
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        view->setSize (size.width, size.height);
        auto window = paintWhole (*view);
        auto area = view->getGameArea();
        ASSERT_FLOAT_EQ ((float) area.getWidth() / 800.0f, size.scale);

        // Inside the panel's outline (game pixels 3 to 796 across, 515 to 596 down), every
        // pixel is the texts drawn at that size over the panel's colour.
        auto expected = statusTextsAt (size.scale, area.getWidth(), area.getHeight());
        auto inside = juce::Rectangle<float> (4.0f, 516.0f, 792.0f, 80.0f) * size.scale;
        auto compared = inside.getSmallestIntegerContainer().reduced (1);
        EXPECT_EQ (differencesIn (window, compared + area.getPosition(), expected, -area.getPosition()), 0);

        // Not one colour: the texts are there.
        int dark = 0;

        for (int y = compared.getY(); y < compared.getBottom(); ++y)
            for (int x = compared.getX(); x < compared.getRight(); ++x)
                dark += expected.getPixelAt (x, y).getBrightness() < 0.3f ? 1 : 0;

        EXPECT_GT (dark, 1000);
    }
}

TEST_F (DrawnAtSizeTest, TheMapIsThe1xMapEnlargedAsPixelArt)
{
    auto frame1x = settledFrame();
    auto view = showIn (800, 600);

    for (auto size : { Size { 1600, 1200, 2.0f }, fullScreens[0], fullScreens[1] })
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        view->setSize (size.width, size.height);
        auto window = paintWhole (*view);
        auto area = view->getGameArea();

        // The 1x frame enlarged whole, by the same rule as every picture: exact blocks at 2x,
        // at most one blended pixel at each edge in between.
        juce::Image enlarged (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        {
            FrameScaler scaler;
            scaler.setSizes (800, 600, area.getWidth(), area.getHeight());
            const juce::Image::BitmapData source (frame1x, juce::Image::BitmapData::readOnly);
            juce::Image::BitmapData target (enlarged, juce::Image::BitmapData::writeOnly);
            scaler.scale (source, target, enlarged.getBounds());
        }

        // The map's rows, short of the last one, which may blend with the status panel's first.
        auto mapRows = (int) (511.0f * size.scale) - 1;
        EXPECT_EQ (differencesIn (window, juce::Rectangle<int> (area.getX(), 0, area.getWidth(), mapRows), enlarged,
                                  -area.getPosition()),
                   0);
    }
}

namespace
{
/** A fixed list of commands, the same on every run: mostly moves, with rests, pick-ups, looks,
    the messages, and now and then the stairs down. */
class CommandScript
{
public:
    int next()
    {
        using namespace CommandTable;
        static const int moves[] = { moveLeft,      moveRight,      moveUp,          moveDown,
                                     moveUpAndLeft, moveUpAndRight, moveDownAndLeft, moveDownAndRight };
        state = state * 1103515245u + 12345u;
        auto pick = (state >> 16) % 20;

        if (pick < 12)
            return moves[pick % 8];

        if (pick < 15)
            return rest;

        if (pick == 15)
            return pickUp;

        if (pick == 16)
            return look;

        if (pick == 17)
            return showPreviousMessage;

        return showNextMessage;
    }

private:
    juce::uint32 state = 20261213;
};

/** Plays a game in a view of a size, command after command; after each one the window is
    repainted where the view says it changed, and that must be the whole window repainted. */
void playAndCompare (int width, int height, bool tutorial, int commands)
{
    MessageLog::getInstance().clear();
    GameRandom::setSeed (4242);

    AnswerOverlays overlays;
    juce::ApplicationCommandManager manager;
    auto panel = std::make_unique<MainPanel>();
    auto* game = panel.get();
    panel->setOverlayRunner (&overlays);
    manager.registerAllCommandsForTarget (panel.get());
    manager.getKeyMappings()->resetToDefaultMappings();
    panel->setCommandManager (&manager);

    ScaledGameView view (std::move (panel));
    view.setSize (width, height);
    auto window = paintWhole (view);

    overlays.name ("Bob");

    if (tutorial)
        game->perform (CommandTable::thing);
    else
        game->perform (CommandTable::showNextMessage);

    CommandScript script;
    InventoryDisplay rucksack (game->getEngine().player, false);
    int compared = 0;

    for (int i = 0; i < commands && ! game->getEngine().gameOver; ++i)
    {
        // The wanderer is kept alive, so that every command is one of play.
        auto& engine = game->getEngine();
        engine.player.health = engine.player.maxHealth;

        // Every 40 commands the stairs down; now and then the rucksack open over the map for a
        // few commands.
        if (i % 40 == 39 && ! tutorial)
        {
            engine.player.x = engine.level.map.downstairsX;
            engine.player.y = engine.level.map.downstairsY;
            game->perform (CommandTable::goDownstairs);
        }
        else if (i % 50 == 20)
        {
            game->addAndMakeVisible (rucksack);
        }
        else if (i % 50 == 23)
        {
            // As the game does after every overlay it opened.
            game->removeChildComponent (&rucksack);
            game->repaint();
        }
        else
        {
            game->perform (script.next());
        }

        view.updateGame();
        {
            juce::Graphics g (window);

            if (g.reduceClipRegion (view.getLastChange()))
                view.paintEntireComponent (g, true);
        }

        auto whole = paintWhole (view);
        auto rows = differingRows (window, whole);
        ASSERT_TRUE (rows.isEmpty()) << "after command " << i << " of a game at " << width << " x " << height
                                     << ", rows " << rows << " differ";
        ++compared;
    }

    game->removeChildComponent (&rucksack);
    EXPECT_GE (compared, 100) << width << " x " << height;
}
} // namespace

TEST (DrawnAtSizeRepaints, WhatChangedRepaintedEqualsTheWholeWindowRepainted)
{
    for (auto size :
         { Size { 800, 600, 1.0f }, Size { 1920, 1080, 1.8f }, Size { 1600, 1200, 2.0f }, Size { 3840, 2160, 3.6f } })
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        playAndCompare (size.width, size.height, true, 100);
        playAndCompare (size.width, size.height, false, 200);
    }
}
