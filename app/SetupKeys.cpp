#include "app/SetupKeys.h"

#include "app/KeyMappingsFile.h"
#include "app/MapView.h"
#include "app/StupidWindow.h"
#include "records/UserFolder.h"
#include "resources/Palette.h"

SetupKeys::SetupKeys (juce::KeyPressMappingSet& mappingSet) : mappings (mappingSet), editor (mappingSet, true)
{
    setBounds (0, 0, MapView::width, MapView::height);
    setWantsKeyboardFocus (true);

    editor.setColours (Palette::panel, juce::Colours::black);

    okButton.addListener (this);
    cancelButton.addListener (this);

    addAndMakeVisible (okButton);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (editor);
}

void SetupKeys::resized()
{
    auto area = getLocalBounds();
    editor.setBounds (area.reduced (0, 30));

    // "Ok" in the bottom right corner, "Cancel" to its left.
    auto buttons = area.removeFromBottom (25).withTrimmedBottom (5).withTrimmedRight (10);
    okButton.setBounds (buttons.removeFromRight (50));
    buttons.removeFromRight (5);
    cancelButton.setBounds (buttons.removeFromRight (50));
}

SetupKeys::~SetupKeys()
{
    okButton.removeListener (this);
    cancelButton.removeListener (this);
}

void SetupKeys::paint (juce::Graphics& g)
{
    g.fillAll (Palette::panel);
    g.setColour (juce::Colours::black);
    g.drawSingleLineText ("(mouse is active)", 10, 25);
}

bool SetupKeys::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey)
        buttonClicked (&okButton);
    else if (key == juce::KeyPress::escapeKey)
        buttonClicked (&cancelButton);
    else
        return false;

    return true;
}

void SetupKeys::restoreFromFile (juce::KeyPressMappingSet& mappingSet)
{
    // A file that cannot be read, or is not a key-mapping document, leaves the keys alone and
    // is kept aside.
    KeyMappingsFile::restore (mappingSet);
}

void SetupKeys::buttonClicked (juce::Button* button)
{
    auto text = button->getButtonText();

    if (text == "Ok")
    {
        // Confirmed keys are stored at once: a later Cancel goes back to them, and a crash
        // cannot lose them.
        StupidWindow::saveKeyMappings (mappings);
        exitModalState (1);
    }
    else if (text == "Cancel")
    {
        restoreFromFile (mappings);
        exitModalState (0);
    }
}
