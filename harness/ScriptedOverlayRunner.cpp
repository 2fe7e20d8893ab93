#include "harness/ScriptedOverlayRunner.h"

#include "app/EnterNameScreen.h"
#include "app/InventoryDisplay.h"

ScriptedOverlayRunner::ScriptedOverlayRunner (const juce::String& name) : defaultName (name) {}

void ScriptedOverlayRunner::run (juce::Component&, juce::Component& overlay)
{
    if (auto* inventory = dynamic_cast<InventoryDisplay*> (&overlay))
    {
        ++inventoriesRun;

        // The rucksack stays open only while space turns a page; every other key closes it.
        // A long run of queued spaces cannot turn more pages than there are, so this ends.
        for (;;)
        {
            auto key = juce::KeyPress (juce::KeyPress::escapeKey);

            if (! keys.empty())
            {
                key = keys.front();
                keys.pop_front();
            }

            auto pageBefore = inventory->getFirstShown();
            inventory->keyPressed (key);

            if (inventory->getFirstShown() == pageBefore)
                break;
        }

        return;
    }

    if (auto* nameScreen = dynamic_cast<EnterNameScreen*> (&overlay))
    {
        ++namesEntered;

        auto name = defaultName;

        if (! names.empty())
        {
            name = names.front();
            names.pop_front();
        }

        auto& editor = nameScreen->getEditor();
        editor.setText (name, false);
        nameScreen->textEditorReturnKeyPressed (editor);
        return;
    }

    // The achievements and the key editor change nothing in the game when closed unchanged.
    ++othersClosed;
}

juce::KeyPress ScriptedOverlayRunner::keyForWord (const juce::String& word)
{
    auto lower = word.toLowerCase();

    // clang-format off
    if (lower == "space")      return juce::KeyPress (juce::KeyPress::spaceKey, {}, ' ');
    if (lower == "escape")     return juce::KeyPress (juce::KeyPress::escapeKey);
    if (lower == "return")     return juce::KeyPress (juce::KeyPress::returnKey);
    if (lower == "tab")        return juce::KeyPress (juce::KeyPress::tabKey);
    if (lower == "backspace")  return juce::KeyPress (juce::KeyPress::backspaceKey);
    // clang-format on

    if (word.length() == 1)
    {
        auto character = word[0];
        return juce::KeyPress ((int) character, {}, character);
    }

    return {};
}
