// A key file as anyone may have left it: read at start as the window reads it, written at exit,
// reloaded by the key setup's Cancel, and the key setup drawn with whatever keys it now holds.

#include "app/MainPanel.h"
#include "app/SetupKeys.h"
#include "app/StupidWindow.h"
#include "fuzz/FuzzHarness.h"
#include "records/UserFolder.h"

namespace
{
/** The application's own commands, as the real application offers them: only quit. */
class ApplicationCommands final : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        commands.add (juce::StandardApplicationCommandIDs::quit);
    }

    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& result) override
    {
        result.setInfo ("Quit", "Quits the application", "Application", 0);
        result.defaultKeypresses.add (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    }

    bool perform (const InvocationInfo&) override { return true; }
};

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();
    FuzzHarness::writeInput ("Keys.mappings", data, size);

    MainPanel panel;
    ApplicationCommands application;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&panel);
    commands.registerAllCommandsForTarget (&application);

    auto& mappings = *commands.getKeyMappings();
    mappings.resetToDefaultMappings();
    StupidWindow::loadKeyMappings (mappings);

    FuzzHarness::check (! mappings.getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit).isEmpty(),
                        "quit keeps a key");

    {
        SetupKeys setup (mappings);
        FuzzHarness::paint (setup);
    }

    // At exit the keys are written; read back (Cancel) and written again they are the same file.
    StupidWindow::saveKeyMappings (mappings);
    auto written = bytesOf (getKeyMappingsFile());
    SetupKeys::restoreFromFile (mappings);
    StupidWindow::saveKeyMappings (mappings);
    FuzzHarness::check (written == bytesOf (getKeyMappingsFile()), "the key file the game wrote reads back unchanged");
    return 0;
}
