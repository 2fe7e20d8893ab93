#include "app/ApplicationKeys.h"

ApplicationKeys::ApplicationKeys (juce::ApplicationCommandManager& commandManager) : commands (commandManager) {}

bool ApplicationKeys::isApplicationKey (const juce::KeyPress& key) const
{
    auto id = commands.getKeyMappings()->findCommandForKeyPress (key);
    auto* info = id != 0 ? commands.getCommandForID (id) : nullptr;
    return info != nullptr && info->categoryName == category;
}

bool ApplicationKeys::keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent)
{
    return isApplicationKey (key) && commands.getKeyMappings()->keyPressed (key, originatingComponent);
}
