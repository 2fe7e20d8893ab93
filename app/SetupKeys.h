#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

/** The key setup over the map area: the framework's key-mapping editor with "Ok", which keeps
    the changes and stores them in "Keys.mappings", and "Cancel", which reloads the keys stored
    there. As in any dialog, Return is "Ok" and Escape is "Cancel" (while the editor's own dialog
    waits for a new key, every key goes to that dialog instead). */
class SetupKeys final : public juce::Component, public juce::Button::Listener
{
public:
    explicit SetupKeys (juce::KeyPressMappingSet& mappings);
    ~SetupKeys() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void buttonClicked (juce::Button* button) override;

    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }
    juce::KeyMappingEditorComponent& getEditor() { return editor; }

    /** Replaces the live mappings by those stored in the file, when it holds any. */
    static void restoreFromFile (juce::KeyPressMappingSet& mappings);

private:
    juce::KeyPressMappingSet& mappings;
    juce::TextButton okButton { "Ok" };
    juce::TextButton cancelButton { "Cancel" };
    juce::KeyMappingEditorComponent editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupKeys)
};
