// Real frames of the game, painted headless: the status panel, the field of view, remembered
// and unknown cells, and the message line.

#include "PanelFixture.h"

#include "app/MapView.h"
#include "core/MessageLog.h"
#include "support/Scenario.h"
#include "support/TestKinds.h"

namespace
{
const juce::Colour panelBeige (0xffeeece1);

bool isBlack (juce::Colour c) { return c.getRed() == 0 && c.getGreen() == 0 && c.getBlue() == 0; }

/** The brightness of a cell, averaged over its 32 x 32 pixels. */
float cellBrightness (const juce::Image& image, int x, int y)
{
    float sum = 0.0f;

    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 32; ++px)
            sum += image.getPixelAt (x * 32 + px, y * 32 + py).getPerceivedBrightness();

    return sum / 1024.0f;
}

bool cellIsAllBlack (const juce::Image& image, int x, int y)
{
    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 32; ++px)
            if (! isBlack (image.getPixelAt (x * 32 + px, y * 32 + py)))
                return false;

    return true;
}
} // namespace

class MapViewTest : public PanelTest
{
protected:
    void SetUp() override
    {
        startGame();
        auto& game = engine();
        game.level.monsters.clear();
        game.level.items.clear();
        game.level.scenery.clear();

        // A corridor with a room at its end; the wanderer at the corridor's west end.
        // clang-format off
        game.level.map = *mapFromPicture ({ "#########################",
                                          "#.......................#",
                                          "#########################" });
        // clang-format on
        game.level.map.setUpstairs (-1, -1);
        game.level.map.setDownstairs (-1, -1);
        game.level.memory = LevelMap();
        game.level.memory.setUpstairs (-1, -1);
        game.level.memory.setDownstairs (-1, -1);
        game.player.x = 1;
        game.player.y = 1;
        game.player.sightRadius = 4;
        MessageLog::getInstance().clear();
    }
};

TEST_F (MapViewTest, TheStatusPanelIsAlwaysBeige)
{
    auto image = frame();

    EXPECT_EQ (image.getWidth(), 800);
    EXPECT_EQ (image.getHeight(), 600);
    EXPECT_EQ (image.getPixelAt (790, 590), panelBeige);
    EXPECT_EQ (image.getPixelAt (400, 520), panelBeige);
}

TEST_F (MapViewTest, OnlyWhatIsInSightIsDrawnAndRemembered)
{
    auto image = frame();
    auto& memory = engine().level.memory;

    // Seen: up to four cells along the corridor and the walls beside it.
    for (int x = 1; x <= 5; ++x)
        EXPECT_EQ (memory.getTile (x, 1), Floor) << x;

    EXPECT_EQ (memory.getTile (2, 0), Wall);
    EXPECT_EQ (memory.getTile (6, 1), Blank);
    EXPECT_EQ (memory.getTile (20, 1), Blank);

    EXPECT_FALSE (cellIsAllBlack (image, 1, 1));  // the wanderer
    EXPECT_FALSE (cellIsAllBlack (image, 3, 1));  // a floor in sight
    EXPECT_TRUE (cellIsAllBlack (image, 20, 1));  // never seen
    EXPECT_TRUE (cellIsAllBlack (image, 10, 10)); // outside the level
}

TEST_F (MapViewTest, RememberedCellsOutOfSightAreShaded)
{
    auto seen = frame();
    auto lit = cellBrightness (seen, 4, 1);

    engine().player.x = 20; // far away, so cell 4 is only remembered
    auto later = frame();

    EXPECT_EQ (engine().level.memory.getTile (4, 1), Floor);
    EXPECT_LT (cellBrightness (later, 4, 1), lit * 0.6f);
    EXPECT_GT (cellBrightness (later, 4, 1), 0.0f);
}

TEST_F (MapViewTest, CreaturesOutOfSightAreNotDrawn)
{
    MapView view (engine());
    engine().player.sightRadius = 0;
    view.computeVisibleCells();

    ASSERT_EQ (view.getVisibleCells().size(), 1);
    EXPECT_EQ (view.getVisibleCells()[0], juce::Point<int> (1, 1));
    EXPECT_EQ (engine().level.memory.getTile (2, 1), Blank);
}

TEST_F (MapViewTest, WallsStopTheSightLine)
{
    // clang-format off
    engine().level.map = *mapFromPicture ({ "#######",
                                          "#..#..#",
                                          "#######" });
    // clang-format on
    engine().player.x = 1;
    engine().player.y = 1;
    frame();

    auto& memory = engine().level.memory;
    EXPECT_EQ (memory.getTile (2, 1), Floor);
    EXPECT_EQ (memory.getTile (3, 1), Wall);  // reached straight from floor
    EXPECT_EQ (memory.getTile (4, 1), Blank); // behind the wall
}

TEST_F (MapViewTest, TheMessageLineAndTheLostHealthAreDrawn)
{
    auto quiet = frame();
    MessageLog::getInstance().post ("The Rat bites!");
    MessageLog::getInstance().addLostHealth (3);
    auto loud = frame();

    auto differs = [&] (int left, int right)
    {
        for (int y = 565; y < 590; ++y)
            for (int x = left; x < right; ++x)
                if (quiet.getPixelAt (x, y) != loud.getPixelAt (x, y))
                    return true;

        return false;
    };

    EXPECT_EQ (panel->getMessageLine(), "The Rat bites!");
    EXPECT_TRUE (differs (10, 200));
    EXPECT_TRUE (differs (700, 795));
}

TEST_F (PanelTest, TheThreeScreensFillTheUpperArea)
{
    auto title = frame();
    EXPECT_EQ (title.getPixelAt (20, 20), juce::Colours::white); // the title is on white

    overlays.name ("Bob");
    perform ({ juce::CommandID (21) });
    auto story = frame();
    EXPECT_NE (story.getPixelAt (400, 400), juce::Colours::black);

    perform ({ 21 });
    engine().gameOver = true;
    auto over = frame();
    EXPECT_TRUE (isBlack (over.getPixelAt (20, 20)));
    EXPECT_EQ (over.getPixelAt (400, 590), panelBeige);
}
