#pragma once

#include "app/OverlayRunner.h"

#include <deque>

/** Answers the game's overlays from queued answers instead of a modal loop, for the replay tool
    and for tests that drive MainPanel without a window.

    - The rucksack (InventoryDisplay) gets the queued keys one at a time, as if typed, until it
      closes; space pages on while more pages follow. With no key queued it gets escape, as a
      player would press; like every key that is no row letter, that chooses nothing.
    - Name entry (EnterNameScreen) gets the next queued name, or the default name, typed into
      its field and confirmed with Return.
    - The achievements and the key editor close at once.

    The overlays are never shown: nothing is added to the panel, so a frame painted afterwards
    shows the game as it is once the overlay has gone.
*/
class ScriptedOverlayRunner final : public OverlayRunner
{
public:
    explicit ScriptedOverlayRunner (const juce::String& defaultName = "Bob");

    void run (juce::Component& panel, juce::Component& overlay) override;

    /** Queues a key for the next rucksack overlay. */
    void addKey (const juce::KeyPress& key) { keys.push_back (key); }

    /** Queues the name typed at the next name entry. */
    void addName (const juce::String& name) { names.push_back (name); }

    void setDefaultName (const juce::String& name) { defaultName = name; }

    int keysLeft() const { return (int) keys.size(); }
    int namesLeft() const { return (int) names.size(); }

    /** How many overlays of each kind were answered so far. */
    int inventoriesRun = 0;
    int namesEntered = 0;
    int othersClosed = 0;

    /** The key for a word: "space", "escape", "return", "tab", "backspace", or a single
        character (typed as itself). An invalid KeyPress for anything else. */
    static juce::KeyPress keyForWord (const juce::String& word);

private:
    std::deque<juce::KeyPress> keys;
    std::deque<juce::String> names;
    juce::String defaultName;
};
