/*
 * Lets keys mapped to commands of the "Application" category run those commands before an overlay
 * sees them. Commands listed as left to the overlay are the exception.
 */
#include "app/ApplicationKeys.h"

ApplicationKeys::ApplicationKeys (juce::ApplicationCommandManager& commandManager,
                                  juce::Array<juce::CommandID> commandsLeftToOverlay)
    : commands (commandManager), leftToOverlay (std::move (commandsLeftToOverlay))
{
}

bool ApplicationKeys::isApplicationKey (const juce::KeyPress& key) const
{
    auto id = commands.getKeyMappings()->findCommandForKeyPress (key);
    // An unmapped key gives id 0. A listed command is treated as unmapped, so its key passes
    // through to the overlay.
    auto* info = id != 0 && ! leftToOverlay.contains (id) ? commands.getCommandForID (id) : nullptr;
    return info != nullptr && info->categoryName == category;
}

bool ApplicationKeys::keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent)
{
    // Returning false leaves every other key to the next listener.
    return isApplicationKey (key) && commands.getKeyMappings()->keyPressed (key, originatingComponent);
}
