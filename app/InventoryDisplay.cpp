/*
 * Lists the player's rucksack fourteen rows a page on a strip over the right of the map, with a
 * letter on each row when the player is choosing. The item count is taken once, at construction;
 * space moves firstShown on by a page while more items follow. Any other key sets chosenItem from
 * the row letter and ends the modal state, after which the caller reads getChosenItem.
 */
#include "app/InventoryDisplay.h"

#include "app/MapView.h"
#include "engine/Item.h"
#include "resources/Palette.h"

namespace
{
const juce::String rowLetters ("abcdefghijklmn");
}

InventoryDisplay::InventoryDisplay (Player& owner, bool isChoosing)
    : player (owner), choosing (isChoosing), itemCount (owner.inventory.size())
{
    // A strip down the right-hand side of the level's grid.
    setBounds (MapView::width - 250, 0, 250, MapView::height);
    setWantsKeyboardFocus (true);
}

void InventoryDisplay::paint (juce::Graphics& g)
{
    g.fillAll (Palette::panel);
    g.setColour (Palette::frame);
    g.drawRect (2, 2, 246, 508, 1);

    juce::Font plain (14.0f, juce::Font::plain);
    juce::Font bold (14.0f, juce::Font::bold);

    g.setColour (juce::Colours::black);
    g.setFont (bold);
    g.drawSingleLineText ("Items:", 5, 18);
    g.setFont (plain);

    // Rows on this page: with 20 items and firstShown 14, jmin (6, 14) gives 6.
    auto rows = juce::jmin (itemCount - firstShown, rowsPerPage);

    for (int row = 0; row < rows; ++row)
    {
        auto index = firstShown + row;
        auto* item = player.inventory[index];
        auto y = 24 + row * 34;

        // Drawing stops at the first empty slot, even when itemCount promised more.
        if (item == nullptr)
            break;

        auto image = item->shownImage();

        if (image.isValid())
            g.drawImage (image, 5, y, 32, 32, 0, 0, image.getWidth(), image.getHeight(), false);

        g.drawText (item->shownName(), 39, y, 179, 32, juce::Justification::centredLeft, false);

        if (index == player.wieldedIndex)
        {
            g.setFont (juce::Font (14.0f, juce::Font::italic));
            g.drawText ("(weapon)", 160, y, 60, 32, juce::Justification::centredLeft, false);
            g.setFont (plain);
        }

        if (choosing)
        {
            g.setFont (bold);
            g.drawText ("(" + rowLetters.substring (row, row + 1) + ")", 220, y, 26, 32,
                        juce::Justification::centredLeft, false);
            g.setFont (plain);
        }
    }

    // The closing hint appears only when not choosing and on the last page.
    if (morePagesFollow())
        g.drawText ("--<space> for next page--", 5, 492, 240, 16, juce::Justification::centredTop, false);
    else if (! choosing)
        g.drawText ("--<space> to close--", 5, 492, 240, 16, juce::Justification::centredTop, false);
}

bool InventoryDisplay::keyPressed (const juce::KeyPress& key)
{
    auto isSpace = key.getKeyCode() == juce::KeyPress::spaceKey;

    // Space on the last page does not return here; it falls through and closes with no choice.
    if (isSpace && morePagesFollow())
    {
        firstShown += rowsPerPage;
        repaint();
        return true;
    }

    // Only a row letter chooses; any other key closes with no choice, even on a page that more
    // items follow (where the first item of the next page would otherwise be taken).
    auto row = rowLetters.indexOfChar (key.getTextCharacter());
    // The letter's index is a row within the shown page: "c" on the second page takes inventory
    // index 14 + 2 = 16. A key that is no row letter leaves no choice.
    chosenItem = row < 0 ? nullptr : player.inventory[firstShown + row];
    exitModalState (0);
    return true;
}
