/*
 * A modal name entry: an 800 by 512 panel with one focused text field that reports to the panel
 * itself; Return stores the typed text, adds its length to the "Name-iness" counter and ends the
 * modal state with 1.
 */
#include "records/EnterNameScreen.h"

#include "records/CounterManager.h"

EnterNameScreen::EnterNameScreen()
{
    setBounds (0, 0, 800, 512);
    editor.setBounds (300, 170, 200, 25);
    editor.setWantsKeyboardFocus (true);
    editor.addListener (this);
    addAndMakeVisible (editor);
}

EnterNameScreen::~EnterNameScreen() { editor.removeListener (this); }

void EnterNameScreen::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffeeece1));
    g.setColour (juce::Colours::black);
    g.drawSingleLineText ("Please enter your name, wanderer...", 300, 155);
}

void EnterNameScreen::textEditorReturnKeyPressed (juce::TextEditor&)
{
    name = editor.getText();
    CounterManager::getInstance().add ("Name-iness", name.length());
    exitModalState (1);
}
