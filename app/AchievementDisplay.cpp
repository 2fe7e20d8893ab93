/*
 * Shows every counter line from CounterManager as a modal panel and closes on space or Escape.
 * Each paint asks for the lines afresh and fills columns from the top down. When a column is full,
 * the next one starts 182 pixels to the right.
 */
#include "app/AchievementDisplay.h"

#include "core/CounterManager.h"
#include "resources/Palette.h"

AchievementDisplay::AchievementDisplay()
{
    setBounds (40, 40, 720, 430);
    setWantsKeyboardFocus (true);
}

void AchievementDisplay::paint (juce::Graphics& g)
{
    g.fillAll (Palette::panel);
    g.setColour (Palette::frame);
    g.drawRect (2, 2, 716, 426, 1);

    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (14.0f, juce::Font::bold));
    g.drawSingleLineText ("Achievements:", 5, 18);
    g.setFont (juce::Font (14.0f, juce::Font::plain));

    juce::StringArray lines;
    CounterManager::getInstance().listCounters (lines);

    // The first line sits just under the heading, whose baseline is at 18.
    int x = 10, y = 24;

    for (auto& line : lines)
    {
        g.drawFittedText (line.trimEnd(), x, y, 180, 32, juce::Justification::centredLeft, 1);
        y += 16;

        // Each line moves y down by 16 from 24, so y is 24 + 16k after k lines. It first passes
        // 396 at k = 24, which gives columns of 24 lines.
        if (y > 396)
        {
            y = 24;
            x += 182;
        }
    }

    g.drawFittedText ("--<space> to close--", 5, 412, 710, 16, juce::Justification::centredTop, 1);
}

bool AchievementDisplay::keyPressed (const juce::KeyPress& key)
{
    // Escape closes it too, as it does any window of this kind.
    if (key.getKeyCode() == juce::KeyPress::spaceKey || key.getKeyCode() == juce::KeyPress::escapeKey)
        exitModalState (0);

    // Every key is consumed, even one that does not close the panel, so no key reaches what lies
    // behind it.
    return true;
}
