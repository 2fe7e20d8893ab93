#pragma once

// A game panel driven by command numbers, as the keys would drive it, with every overlay
// answered by the test instead of a modal loop.

#include "app/EnterNameScreen.h"
#include "app/InventoryDisplay.h"
#include "app/MainPanel.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

/** Answers each overlay with the next scripted answer; an overlay with no answer left just closes. */
class AnswerOverlays final : public OverlayRunner
{
public:
    void run (juce::Component& panel, juce::Component& overlay) override;

    /** The next inventory overlay gets this key ("a", "space", "A"...). */
    void key (const juce::KeyPress& keyPress)
    {
        answers.push_back ([keyPress] (juce::Component& c) { press (c, keyPress); });
    }
    void key (juce::juce_wchar character) { key (juce::KeyPress ((int) character, {}, character)); }

    /** The next name entry gets this name. */
    void name (const juce::String& text);

    static void press (juce::Component& overlay, const juce::KeyPress& keyPress);

    juce::StringArray shown; // the overlays opened, by kind
    std::deque<std::function<void (juce::Component&)>> answers;
};

class PanelTest : public testing::Test
{
protected:
    PanelTest();

    /** Runs commands one after another, each followed by one repaint, as the game does. */
    void perform (std::initializer_list<int> commands);

    /** One repaint into an 800 x 600 image. */
    juce::Image frame();

    /** From the title through name entry and the story page into the first level. */
    void startGame (const juce::String& playerName = "Bob");

    GameEngine& engine() { return panel->getEngine(); }

    AnswerOverlays overlays;
    std::unique_ptr<MainPanel> panel;
};
