#pragma once

#include "app/ApplicationKeys.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The keys' help, over the whole game in any window size: every command with its keys as the
    key setup last left them. It is drawn at the window's own resolution in the game's beige.

    While it is shown it takes the keys, as the game's own overlays do: the application's
    commands act (its own key takes it away again, full screen and the panel still work), and
    any other key only closes it, so a key meant for the list never moves the wanderer. */
class HelpOverlay final : public juce::Component
{
public:
    explicit HelpOverlay (juce::ApplicationCommandManager& commands);
    ~HelpOverlay() override;

    /** The game's picture is shown at this many window pixels per pixel of its own. */
    void setGameScale (float scale);

    /** Called when a key that is not the application's asks the help to close. */
    std::function<void()> onDismiss;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    float units (float n) const { return n * scale; }

    juce::ApplicationCommandManager& commands;
    ApplicationKeys applicationKeys;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpOverlay)
};
