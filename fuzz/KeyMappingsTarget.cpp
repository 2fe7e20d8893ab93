// A key file as anyone may have left it: read at start as the window reads it, written at exit,
// reloaded by the key setup's Cancel, and the key setup drawn with whatever keys it now holds.

#include "app/SetupKeys.h"
#include "app/StupidWindow.h"
#include "fuzz/FuzzHarness.h"
#include "harness/GameCommandSet.h"
#include "records/UserFolder.h"

namespace
{
/** The changes a key file the game wrote holds, one line each, sorted. */
juce::StringArray changesIn (const juce::File& file)
{
    juce::StringArray changes;

    if (auto root = juce::XmlDocument::parse (file))
        for (auto* change : root->getChildIterator())
            changes.add (change->toString (juce::XmlElement::TextFormat().withoutHeader().singleLine()));

    changes.sort (false);
    return changes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();
    FuzzHarness::writeInput ("Keys.mappings", data, size);

    GameCommandSet commandSet;
    auto& mappings = commandSet.mappings();
    StupidWindow::loadKeyMappings (mappings);

    FuzzHarness::check (! mappings.getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit).isEmpty(),
                        "quit keeps a key");

    {
        SetupKeys setup (mappings);
        FuzzHarness::paint (setup);
    }

    // At exit the keys are written; read back (Cancel) and written again they are the same keys.
    // The framework lists the changes in the order their commands were first given a key, which
    // reading may change, so the changes are compared as a set.
    StupidWindow::saveKeyMappings (mappings);
    auto written = changesIn (getKeyMappingsFile());
    SetupKeys::restoreFromFile (mappings);
    StupidWindow::saveKeyMappings (mappings);
    auto rewritten = changesIn (getKeyMappingsFile());

    if (written != rewritten && std::getenv ("VUSKO_FUZZ_VERBOSE") != nullptr)
        std::printf ("written:\n%s\nread back and written again:\n%s\n", written.joinIntoString ("\n").toRawUTF8(),
                     rewritten.joinIntoString ("\n").toRawUTF8());

    std::fflush (stdout);
    FuzzHarness::check (written == rewritten, "the keys the game wrote read back unchanged");
    return 0;
}
