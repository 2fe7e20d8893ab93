#include "app/TitleNotice.h"

#include "app/MapView.h"
#include "resources/Palette.h"

TitleNotice::TitleNotice (MainPanel& gamePanel, const juce::String& noticeText) : panel (gamePanel), text (noticeText)
{
    setInterceptsMouseClicks (false, false);
    setWantsKeyboardFocus (false);

    // The message line's place in the status panel, inside its frame.
    setBounds (4, MapView::height + 52, MapView::width - 8, 24);
    panel.addAndMakeVisible (this);
    startTimer (100);
}

void TitleNotice::paint (juce::Graphics& g)
{
    // Gone with the title, even before the timer has noticed.
    if (! panel.isTitleShown())
        return;

    g.fillAll (Palette::panel);
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (20.0f, juce::Font::plain));
    g.drawSingleLineText (text, 6, 16);
}

void TitleNotice::timerCallback()
{
    if (! panel.isTitleShown())
    {
        stopTimer();
        setVisible (false);
    }
}
