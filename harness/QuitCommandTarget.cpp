/*
 * Gives the application's one command, quit, with its name, description, category and a default
 * key of the command modifier plus q.
 */
#include "harness/QuitCommandTarget.h"

void QuitCommandTarget::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.add (juce::StandardApplicationCommandIDs::quit);
}

// The ID is ignored, since quit is the only command this target lists.
void QuitCommandTarget::getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& result)
{
    result.setInfo ("Quit", "Quits the application", "Application", 0);
    result.defaultKeypresses.add (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
}
