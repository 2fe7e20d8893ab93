#pragma once

#include "engine/Player.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The rucksack, listed 14 items a page over the right of the map; with letters "a" to "n"
    when the wanderer is choosing an item. Any key but space closes it. */
class InventoryDisplay final : public juce::Component
{
public:
    static constexpr int rowsPerPage = 14;

    InventoryDisplay (Player& player, bool choosing);

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

    Item* getChosenItem() const { return chosenItem; }
    int getFirstShown() const { return firstShown; }

private:
    bool morePagesFollow() const { return itemCount > firstShown + rowsPerPage; }

    Player& player;
    bool choosing;
    Item* chosenItem = nullptr;
    int firstShown = 0;
    int itemCount;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InventoryDisplay)
};
