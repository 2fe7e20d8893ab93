#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** How MainPanel shows an overlay (the rucksack, the achievements, name entry, the key editor)
    and waits for it to close. The game runs a real modal loop; tests and the replay tool answer
    the overlay themselves. */
class OverlayRunner
{
public:
    virtual ~OverlayRunner() = default;

    /** Shows the overlay over the panel and returns once it has closed. */
    virtual void run (juce::Component& panel, juce::Component& overlay) = 0;
};

/** The game's own runner: the overlay becomes a child of the panel and runs modally. */
class ModalOverlayRunner final : public OverlayRunner
{
public:
    void run (juce::Component& panel, juce::Component& overlay) override
    {
        panel.addAndMakeVisible (overlay);
        overlay.runModalLoop();
        panel.removeChildComponent (&overlay);
    }
};
