// The rucksack overlay: pages of 14, row letters, footers and the choice it hands back.

#include "app/InventoryDisplay.h"
#include "support/TestKinds.h"

#include <gtest/gtest.h>

namespace
{
// Key code and text character are the same value with no modifiers, so 'A' and 'a' are different
// keys.
juce::KeyPress keyFor (juce::juce_wchar character) { return juce::KeyPress ((int) character, {}, character); }
const juce::KeyPress space (juce::KeyPress::spaceKey, {}, ' ');

class InventoryDisplayTest : public testing::Test
{
protected:
    // The inventory takes ownership of each new item, named "Thing 1", "Thing 2" and so on.
    void carry (int n)
    {
        for (int i = 0; i < n; ++i)
            player.inventory.add (new TestItem ("Thing " + juce::String (i + 1)));
    }

    Player player;
};
} // namespace

TEST_F (InventoryDisplayTest, AnyKeyClosesAnEmptyRucksackWithNoChoice)
{
    // Emptied so the test sees only what it carries.
    player.inventory.clear();

    // Neither choosing nor browsing hands back an item from an empty list.
    for (auto choosing : { false, true })
    {
        InventoryDisplay display (player, choosing);
        EXPECT_TRUE (display.keyPressed (keyFor ('a')));
        EXPECT_EQ (display.getChosenItem(), nullptr);
    }
}

TEST_F (InventoryDisplayTest, LettersChooseRowsOfTheCurrentPage)
{
    player.inventory.clear();
    carry (15);

    InventoryDisplay display (player, true);
    EXPECT_TRUE (display.keyPressed (space)); // to the second page
    // A page holds 14 rows, so with 15 items the second page starts at index 14, and 'a' there is
    // item 14.
    EXPECT_EQ (display.getFirstShown(), 14);
    EXPECT_EQ (display.getChosenItem(), nullptr);

    EXPECT_TRUE (display.keyPressed (keyFor ('a')));
    EXPECT_EQ (display.getChosenItem(), player.inventory[14]);
}

TEST_F (InventoryDisplayTest, AKeyThatIsNoRowLetterNeverChooses)
{
    player.inventory.clear();
    carry (20);

    // 'o' is the fifteenth letter, one past a page's a to n, so it names no row even with 20
    // items.
    for (auto key : { juce::KeyPress (juce::KeyPress::escapeKey), keyFor ('A'), keyFor ('o'), keyFor ('1') })
    {
        InventoryDisplay display (player, true);
        display.keyPressed (key);
        EXPECT_EQ (display.getChosenItem(), nullptr) << key.getTextDescription();
    }
}

TEST_F (InventoryDisplayTest, OnlyRowLettersOfExistingRowsChoose)
{
    player.inventory.clear();
    carry (3);

    struct Case
    {
        juce::KeyPress key;
        int chosen; // -1 for none
    };

    // With 3 items only a to c name rows; 'n' is a page's last letter but has no item here.
    for (auto c : { Case { keyFor ('a'), 0 }, Case { keyFor ('c'), 2 }, Case { keyFor ('d'), -1 },
                    Case { keyFor ('n'), -1 }, Case { keyFor ('A'), -1 }, Case { keyFor ('z'), -1 }, Case { space, -1 },
                    Case { juce::KeyPress (juce::KeyPress::escapeKey), -1 } })
    {
        SCOPED_TRACE (c.key.getTextDescription());
        InventoryDisplay display (player, true);
        display.keyPressed (c.key);
        EXPECT_EQ (display.getChosenItem(), c.chosen < 0 ? nullptr : player.inventory[c.chosen]);
    }
}

TEST_F (InventoryDisplayTest, BrowsingStillHandsBackALetterChoice)
{
    player.inventory.clear();
    carry (2);

    // Browsing mode still returns the item whose letter was pressed.
    InventoryDisplay display (player, false);
    display.keyPressed (keyFor ('b'));
    EXPECT_EQ (display.getChosenItem(), player.inventory[1]);
}

TEST_F (InventoryDisplayTest, PaintsItsPanelWithRowsAndFooter)
{
    player.inventory.clear();
    carry (15);
    player.wieldedIndex = 1;

    InventoryDisplay display (player, true);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (550, 0, 250, 512));

    auto image = display.createComponentSnapshot (display.getLocalBounds());
    // A point inside the panel that shows its background colour.
    EXPECT_EQ (image.getPixelAt (100, 300), juce::Colour (0xffeeece1));

    // Looks for a dark pixel in a 32-pixel band between x 39 and 245. Rows are 34 apart from 24,
    // so the fourteenth row starts at 24 + 13 * 34 = 466.
    auto rowHasInk = [&] (int top)
    {
        for (int y = top; y < top + 32; ++y)
            for (int x = 39; x < 246; ++x)
                if (image.getPixelAt (x, y).getPerceivedBrightness() < 0.5f)
                    return true;

        return false;
    };

    EXPECT_TRUE (rowHasInk (24));
    EXPECT_TRUE (rowHasInk (24 + 13 * 34));

    // Removes 12 of the 15 items, leaving 3: the third row has ink, the fourth none.
    player.inventory.removeRange (3, 12);
    InventoryDisplay shortList (player, true);
    image = shortList.createComponentSnapshot (shortList.getLocalBounds());
    EXPECT_TRUE (rowHasInk (24 + 2 * 34));
    EXPECT_FALSE (rowHasInk (24 + 3 * 34));
}
