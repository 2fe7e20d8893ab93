#include "app/StupidWindow.h"

#include "app/GameRecorder.h"
#include "app/MainPanel.h"
#include "app/SetupKeys.h"
#include "records/UserFolder.h"
#include "resources/Pictures.h"

StupidWindow::StupidWindow() : juce::DialogWindow ("Vusko", juce::Colours::black, false, true)
{
    lookAndFeel = std::make_unique<QuilletLAF>();
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());

    setResizable (true, false);

    // Every draw of the game comes from one seed, which the recording keeps.
    recorder = std::make_unique<GameRecorder> (juce::Random::getSystemRandom().nextInt64());

    auto* panel = new MainPanel();
    setContentOwned (panel, false);
    panel->setCommandManager (&commandManager);

    centreWithSize (800, 600);
    setIcon (Pictures::get ("icon_large.png"));
    setUsingNativeTitleBar (true);
    setVisible (true);

    commandManager.registerAllCommandsForTarget (panel);
    commandManager.registerAllCommandsForTarget (juce::JUCEApplication::getInstance());

    auto& mappings = *commandManager.getKeyMappings();
    mappings.resetToDefaultMappings();
    addKeyListener (&mappings);
    loadKeyMappings (mappings);
    recorder->attach (*panel, &commandManager);

    panel->grabKeyboardFocus();
}

StupidWindow::~StupidWindow()
{
    recorder->finish();
    saveKeyMappings (*commandManager.getKeyMappings());
    removeKeyListener (commandManager.getKeyMappings());
    clearContentComponent();
    recorder.reset();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    lookAndFeel.reset();
}

MainPanel& StupidWindow::getPanel() { return *static_cast<MainPanel*> (getContentComponent()); }

void StupidWindow::closeButtonPressed() { juce::JUCEApplication::quit(); }

void StupidWindow::saveKeyMappings (juce::KeyPressMappingSet& mappings)
{
    if (auto xml = mappings.createXml (true))
    {
        // Each change names its command by the command's short name ("Move Down").
        for (auto* change : xml->getChildIterator())
        {
            auto id = change->getStringAttribute ("commandId").getHexValue32();

            if (auto* command = mappings.getCommandManager().getCommandForID (id))
                change->setAttribute ("description", command->shortName);
        }

        auto text = xml->toString();
        replaceFileAtomically (getKeyMappingsFile(), juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }
}

void StupidWindow::loadKeyMappings (juce::KeyPressMappingSet& mappings)
{
    if (getKeyMappingsFile().existsAsFile())
        SetupKeys::restoreFromFile (mappings);
    else
        saveKeyMappings (mappings);
}
