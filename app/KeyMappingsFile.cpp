/*
 * Reads the stored key mappings under size and depth limits. A missing file is simply not
 * restored; a file whose root is not KEYMAPPINGS counts as the wrong kind, and any problem keeps
 * the file aside instead of loading it. Mappings that are loaded are then checked so that quit
 * still has a key.
 */
#include "app/KeyMappingsFile.h"

#include "records/UntrustedXml.h"
#include "records/UserFolder.h"

namespace
{
// The game writes one element per changed key, a few kilobytes at most.
const UntrustedXml::Limits keyLimits { 256 * 1024, 8, 4096, 16 };
} // namespace

bool KeyMappingsFile::restore (juce::KeyPressMappingSet& mappings)
{
    auto file = getKeyMappingsFile();
    auto result = UntrustedXml::readFile (file, keyLimits);

    if (result.problem == UntrustedFile::Problem::missing)
        return false;

    if (result.root != nullptr && ! result.root->hasTagName ("KEYMAPPINGS"))
        result.problem = UntrustedFile::Problem::wrongKind;

    if (result.problem != UntrustedFile::Problem::none)
    {
        UntrustedFile::keepAside (file, result.problem);
        return false;
    }

    mappings.restoreFromXml (*result.root);
    keepQuitMapped (mappings);
    return true;
}

void KeyMappingsFile::keepQuitMapped (juce::KeyPressMappingSet& mappings)
{
    auto quit = (juce::CommandID) juce::StandardApplicationCommandIDs::quit;
    auto* command = mappings.getCommandManager().getCommandForID (quit);

    // Nothing to do when quit is not a registered command or already has a key.
    if (command == nullptr || ! mappings.getKeyPressesAssignedToCommand (quit).isEmpty())
        return;

    // Each of quit's default keys is taken from any command that holds it and given back to quit.
    for (auto& key : command->defaultKeypresses)
    {
        mappings.removeKeyPress (key);
        mappings.addKeyPress (quit, key);
    }
}
