#include "app/StupidWindow.h"

#include "app/FullScreenRequest.h"
#include "app/GameRecorder.h"
#include "app/MainPanel.h"
#include "app/ScaledGameView.h"
#include "app/SetupKeys.h"
#include "records/GameFolder.h"
#include "records/UserFolder.h"
#include "resources/Pictures.h"

StupidWindow::StupidWindow() : juce::DialogWindow ("Vusko", juce::Colours::black, false, true)
{
    lookAndFeel = std::make_unique<QuilletLAF>();
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());

    setResizable (true, false);
    setResizeLimits (minimumWidth, minimumHeight, WindowSettings::largestSide, WindowSettings::largestSide);

    // The game's levels go into a folder of its own, so that other copies of the game on the
    // same user folder leave them alone; the folders of copies that ended without tidying up go.
    GameFolder::removeAbandoned ({});
    GameFolder::getInstance().claimNew();

    // Every draw of the game comes from one seed, which the recording keeps.
    recorder = std::make_unique<GameRecorder> (juce::Random::getSystemRandom().nextInt64());

    auto* panel = new MainPanel();
    setContentOwned (new ScaledGameView (std::unique_ptr<juce::Component> (panel)), false);
    panel->setCommandManager (&commandManager);

    centreWithSize (800, 600);
    setIcon (Pictures::get ("icon_large.png"));
    setUsingNativeTitleBar (true);

    auto stored = WindowSettings::load();

    if (stored)
        restorePlacement (*stored);

    setVisible (true);

    commandManager.registerAllCommandsForTarget (panel);
    commandManager.registerAllCommandsForTarget (juce::JUCEApplication::getInstance());

    auto& mappings = *commandManager.getKeyMappings();
    mappings.resetToDefaultMappings();
    addKeyListener (&mappings);
    loadKeyMappings (mappings);
    recorder->attach (*panel, &commandManager);

    if (stored && stored->fullScreen)
        setFullScreenMode (true);

    panel->grabKeyboardFocus();
}

StupidWindow::~StupidWindow()
{
    recorder->finish();
    saveKeyMappings (*commandManager.getKeyMappings());
    savePlacement();

    setFullScreenMode (false);

    removeKeyListener (commandManager.getKeyMappings());
    clearContentComponent();
    recorder.reset();
    GameFolder::getInstance().release (true);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    lookAndFeel.reset();
}

ScaledGameView& StupidWindow::getView() { return *static_cast<ScaledGameView*> (getContentComponent()); }

MainPanel& StupidWindow::getPanel() { return static_cast<MainPanel&> (getView().getGame()); }

bool StupidWindow::isFullScreenMode() const { return juce::Desktop::getInstance().getKioskModeComponent() == this; }

void StupidWindow::setFullScreenMode (bool shouldFillScreen)
{
    if (shouldFillScreen == isFullScreenMode() || getPeer() == nullptr)
        return;

    // The framework sizes the window to the screen and puts it back where it was afterwards
    // (the place is kept here too, to be remembered when the game ends in full screen); the
    // window manager, where there is one, is asked to drop the title bar and the panels.
    if (shouldFillScreen)
    {
        windowedBounds = getBounds();
        juce::Desktop::getInstance().setKioskModeComponent (this, false);
        requestFullScreenFromWindowManager (*this, true);
    }
    else
    {
        requestFullScreenFromWindowManager (*this, false);
        juce::Desktop::getInstance().setKioskModeComponent (nullptr, false);
    }

    getPanel().grabKeyboardFocus();
}

void StupidWindow::restorePlacement (const WindowSettings& stored)
{
    // The main screen first.
    juce::Array<juce::Rectangle<int>> screens;

    for (auto& display : juce::Desktop::getInstance().getDisplays().displays)
    {
        if (display.isMain)
            screens.insert (0, display.userArea);
        else
            screens.add (display.userArea);
    }

    setBounds (stored.placeOn (screens, minimumWidth, minimumHeight));
}

void StupidWindow::savePlacement()
{
    WindowSettings settings;
    settings.fullScreen = isFullScreenMode();
    settings.bounds = settings.fullScreen ? windowedBounds : getBounds();
    settings.save();
}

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
