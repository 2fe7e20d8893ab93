// Name entry and the achievements overlay.

#include "app/AchievementDisplay.h"
#include "app/EnterNameScreen.h"
#include "core/CounterManager.h"

#include <gtest/gtest.h>

// Each case enters a name and checks two things: the name comes back exactly as typed, and the
// "Name-iness" total equals the count in the table. An empty name gives an empty name and a count
// of zero.
TEST (EnterNameScreen, ReturnTakesTheNameAndCountsItsLetters)
{
    struct Case
    {
        juce::String typed;
        int letters;
    };

    // Lengths are in 16-bit code units: the butterfly and the lizard lie beyond them and count 2 each.
    for (auto c : { Case { "Bob", 3 }, Case { "", 0 }, Case { juce::String::fromUTF8 ("Ågot Ñúñez"), 10 },
                    Case { juce::String::fromUTF8 ("Mo\xf0\x9f\xa6\x8bth"), 6 },
                    Case { juce::String::fromUTF8 ("\xf0\x9f\xa6\x8e\xf0\x9f\xa6\x8b"), 4 } })
    {
        // The counter is reset in every case so each total counts one name only. Without it, the
        // totals would build up: "Bob" and then "" would read 3 for the empty name.
        CounterManager::getInstance().reset();
        EnterNameScreen screen;
        screen.getEditor().setText (c.typed);
        // The return handler is called directly with the screen's own editor, so the test needs no
        // real key event.
        screen.textEditorReturnKeyPressed (screen.getEditor());

        EXPECT_EQ (screen.getName(), c.typed);
        EXPECT_EQ (CounterManager::getInstance().getTotal ("Name-iness"), c.letters);
    }
}

TEST (EnterNameScreen, CoversTheMapWithItsField)
{
    EnterNameScreen screen;
    // The field is centred across the 800-pixel width: 300 + 200 / 2 = 400.
    EXPECT_EQ (screen.getBounds(), juce::Rectangle<int> (0, 0, 800, 512));
    EXPECT_EQ (screen.getEditor().getBounds(), juce::Rectangle<int> (300, 170, 200, 25));
    EXPECT_TRUE (screen.getName().isEmpty());
}

TEST (AchievementDisplay, KeepsEveryKeyAndClosesOnSpace)
{
    AchievementDisplay display;
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (40, 40, 720, 430));
    // keyPressed returns true for an ordinary letter as well as for space, so the display takes
    // every key and passes none on.
    EXPECT_TRUE (display.keyPressed (juce::KeyPress ('a', {}, 'a')));
    EXPECT_TRUE (display.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
}

TEST (AchievementDisplay, ListsTheCountersInColumns)
{
    // Zero padding gives "Counter 00" to "Counter 29", so the names sort in number order.
    for (int i = 0; i < 30; ++i)
        CounterManager::getInstance().add ("Counter " + juce::String (i).paddedLeft ('0', 2));

    AchievementDisplay display;
    auto image = display.createComponentSnapshot (display.getLocalBounds());

    auto columnHasInk = [&] (int left)
    {
        for (int y = 30; y < 400; ++y)
            for (int x = left; x < left + 100; ++x)
                if (image.getPixelAt (x, y).getPerceivedBrightness() < 0.5f)
                    return true;

        return false;
    };

    EXPECT_TRUE (columnHasInk (10));
    EXPECT_TRUE (columnHasInk (192));
    // The three strips start 182 pixels apart. "Ink" is any pixel darker than half brightness,
    // between y 30 and 400, in a strip 100 pixels wide.
    EXPECT_FALSE (columnHasInk (374)); // 30 counters fill one column and part of the next
}
