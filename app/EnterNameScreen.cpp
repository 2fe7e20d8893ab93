/*
 * Modal prompt for the wanderer's name. Return stores the text, records its length as a counter,
 * and closes the prompt with result 1.
 */
#include "app/EnterNameScreen.h"

#include "core/CounterManager.h"
#include "resources/Palette.h"

EnterNameScreen::EnterNameScreen()
{
    setBounds (0, 0, 800, 512);
    editor.setWantsKeyboardFocus (true);
    editor.addListener (this);
    addAndMakeVisible (editor);
}

// The 200 by 25 field is centred across the screen at y 170, just below the prompt drawn at
// baseline 155.
void EnterNameScreen::resized() { editor.setBounds (getLocalBounds().withSizeKeepingCentre (200, 25).withY (170)); }

EnterNameScreen::~EnterNameScreen() { editor.removeListener (this); }

void EnterNameScreen::paint (juce::Graphics& g)
{
    g.fillAll (Palette::panel);
    g.setColour (juce::Colours::black);
    g.drawSingleLineText ("Please enter your name, wanderer...", 300, 155);
}

void EnterNameScreen::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // sizeInBytes includes the two-byte terminator, hence the -1. For example, "Ann" gives 8 / 2 -
    // 1 = 3.
    name = editor.getText();
    // Names are measured in 16-bit code units: a character beyond them counts twice.
    count ("Name-iness", (int) (name.toUTF16().sizeInBytes() / 2) - 1);
    exitModalState (1);
}
