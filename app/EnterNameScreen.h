#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Asks the wanderer's name before a game: a text field over the map area; Return closes it. */
class EnterNameScreen final : public juce::Component, public juce::TextEditor::Listener
{
public:
    EnterNameScreen();
    ~EnterNameScreen() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;

    /** The name entered; empty until Return is pressed. */
    const juce::String& getName() const { return name; }
    juce::TextEditor& getEditor() { return editor; }

private:
    juce::String name;
    juce::TextEditor editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnterNameScreen)
};
