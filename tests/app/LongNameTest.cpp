// A long name on the status panel: shown cut with an ellipsis to the panel's width, at every
// scale, while the name kept, stored and counted stays whole.

#include "PanelFixture.h"

#include "core/CounterManager.h"

namespace
{
/** Whether a pixel of the status panel is darker than its beige and its frame line: text. */
bool isInk (juce::Colour c) { return c.getBrightness() < 0.5f; }
} // namespace

TEST_F (PanelTest, ALongNameIsCutToTheStatusPanelWithAnEllipsisAndKeptWhole)
{
    const juce::String name ("WOLFGANG AMADEUS MAXIMILIAN MONTGOMERY-WADSWORTH OF MHORWOOD");
    ASSERT_EQ (name.length(), 60);
    startGame (name);

    // Too wide for the panel (its frame's inside ends at 797) with the title beside it.
    ASSERT_GT (10.0f + juce::Font (20.0f, juce::Font::bold).getStringWidthFloat (name) + 5.0f
                   + juce::Font (20.0f, juce::Font::plain).getStringWidthFloat (engine().player.title),
               797.0f)
        << "not long enough to test";
    EXPECT_EQ (engine().player.name, name);
    EXPECT_EQ (CounterManager::getInstance().getTotal ("Name-iness"), 60);

    for (int scale : { 1, 2 })
    {
        SCOPED_TRACE ("scale " + std::to_string (scale));
        auto image = panel->createComponentSnapshot (panel->getLocalBounds(), true, (float) scale)
                         .convertedToFormat (juce::Image::ARGB);

        // The name's line: from the panel's top to the line of health, turn and level.
        auto top = 514 * scale, bottom = 528 * scale;
        int rightmostInk = -1;

        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (isInk (image.getPixelAt (x, y)))
                    rightmostInk = juce::jmax (rightmostInk, x);

        // Inside the panel's frame, with room to spare, and reaching near it: the name is cut, not
        // dropped.
        EXPECT_LT (rightmostInk, 790 * scale);
        EXPECT_GT (rightmostInk, 700 * scale);

        // The frame line on the right is whole along the name's line.
        for (int y = top; y < bottom; ++y)
            EXPECT_EQ (image.getPixelAt (797 * scale, y), image.getPixelAt (797 * scale, 590 * scale)) << "row " << y;
    }
}
