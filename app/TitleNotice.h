#pragma once

#include "app/MainPanel.h"

/** One line of the game's own about the start, shown on the title where the message line is
    (a game that could not be continued, or one open in another window). It lies over the panel
    as a child of its own, so that the panel and the game's frames stay as they are, and it goes
    when the title does. */
class TitleNotice final : public juce::Component, private juce::Timer
{
public:
    TitleNotice (MainPanel& panel, const juce::String& text);

    const juce::String& getText() const { return text; }

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    MainPanel& panel;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TitleNotice)
};
