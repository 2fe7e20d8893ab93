#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Lists every counter of the game with its total, in columns of 24; space or Escape closes it. */
class AchievementDisplay final : public juce::Component
{
public:
    AchievementDisplay();

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AchievementDisplay)
};
