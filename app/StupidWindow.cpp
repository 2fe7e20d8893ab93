#include "app/StupidWindow.h"

#include "app/ApplicationKeys.h"
#include "app/FullScreenRequest.h"
#include "app/GameRecorder.h"
#include "app/HallOfGames.h"
#include "app/MainPanel.h"
#include "app/NewGame.h"
#include "app/PastGameWatch.h"
#include "app/ScaledGameView.h"
#include "app/SetupKeys.h"
#include "app/TitleNotice.h"
#include "app/VBlankStandIn.h"
#include "app/WaitingGame.h"
#include "app/WindowCommands.h"
#include "app/WindowsRestart.h"
#include "records/GameFolder.h"
#include "records/UserFolder.h"
#include "resources/Pictures.h"

#include <cstdlib>
#if ! JUCE_WINDOWS
#include <unistd.h>
#endif

namespace
{
/** Carries the title's line into a fresh start of the program (see restartFresh). */
constexpr const char* noticeVariable = "VUSKO_START_NOTICE";

#if JUCE_WINDOWS
/** The C runtime's way: an empty value removes the variable. */
void unsetenv (const char* name) { _putenv_s (name, ""); }
#endif

/** A game played again halfway leaves the process's game-wide state (what is identified, the
    coal still needed, the messages, the counters) in its own state; a new game must start from a
    fresh process, as every game's recording assumes. Returns only when that cannot be done. */
void restartFresh (const juce::String& notice)
{
    GameFolder::getInstance().release (true);
#if JUCE_WINDOWS
    WindowsRestart::replaceThisProcess (noticeVariable, notice);
#else
    setenv (noticeVariable, notice.toRawUTF8(), 1);
    char self[] = "/proc/self/exe";
    char* arguments[] = { self, nullptr };
    execv (self, arguments);
    unsetenv (noticeVariable);
#endif
    WaitingGame::startNewGame();
}
} // namespace

StupidWindow::StupidWindow() : juce::DialogWindow ("Vusko", juce::Colours::black, false, true)
{
    lookAndFeel = std::make_unique<QuilletLAF>();
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());

    setResizable (true, false);
    setResizeLimits (minimumWidth, minimumHeight, WindowSettings::largestSide, WindowSettings::largestSide);

    juce::String notice;

    if (auto* carried = std::getenv (noticeVariable))
    {
        notice = carried;
        unsetenv (noticeVariable);
    }

    // Every draw of the game comes from one seed, which the recording keeps.
    recorder = std::make_unique<GameRecorder> (juce::Random::getSystemRandom().nextInt64());

    // A game left in play waits for this start, unless another window has it open. Otherwise the
    // game's levels go into a folder of its own, so that other copies of the game on the same
    // user folder leave them alone.
    WaitingGame waiting;

    if (notice.isEmpty())
        waiting.find();
    else
        WaitingGame::startNewGame();

    auto continuing = waiting.prepare();

    auto* panel = new MainPanel();
    setContentOwned (new ScaledGameView (std::unique_ptr<juce::Component> (panel)), false);
    panel->setCommandManager (&commandManager);

    centreWithSize (800, 600);
    setIcon (Pictures::get ("icon_large.png"));
    setUsingNativeTitleBar (true);

    auto stored = WindowSettings::load();

    if (stored)
    {
        restorePlacement (*stored);
        panelChoices = *stored;
    }

    attachSidePanel();

    commandManager.registerAllCommandsForTarget (panel);
    commandManager.registerAllCommandsForTarget (juce::JUCEApplication::getInstance());

    auto& mappings = *commandManager.getKeyMappings();
    mappings.resetToDefaultMappings();
    addKeyListener (&mappings);
    loadKeyMappings (mappings);

    if (continuing && ! waiting.replay (*panel, &commandManager))
    {
        restartFresh (waiting.getNotice());

        // Still here: a new game in this process, from a fresh panel.
        continuing = false;
        recorder = std::make_unique<GameRecorder> (juce::Random::getSystemRandom().nextInt64());
        panel = &makeGame();
        mappings.resetToDefaultMappings();
        loadKeyMappings (mappings);
    }

    if (continuing)
    {
        // The replay used the recorded keys; the window's own come back.
        mappings.resetToDefaultMappings();
        loadKeyMappings (mappings);
        waiting.handOver (*recorder, *panel, &commandManager);
    }
    else
    {
        recorder->attach (*panel, &commandManager);
    }

    keepLastPicture();

    if (notice.isEmpty())
        notice = waiting.getNotice();

    if (notice.isNotEmpty())
        titleNotice = std::make_unique<TitleNotice> (*panel, notice);

    setVisible (true);

#if JUCE_WINDOWS
    // Where the screen's blank never comes (under wine), the window would stop repainting.
    vBlankStandIn = std::make_unique<VBlankStandIn> (*this);
#endif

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
    titleNotice.reset();
    clearContentComponent();
    auto waits = recorder->isLeftWaiting();
    recorder.reset();
    GameFolder::getInstance().release (! waits);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    lookAndFeel.reset();
}

MainPanel& StupidWindow::makeGame()
{
    auto* panel = new MainPanel();
    setContentOwned (new ScaledGameView (std::unique_ptr<juce::Component> (panel)), false);
    panel->setCommandManager (&commandManager);
    attachSidePanel();
    commandManager.registerAllCommandsForTarget (panel);
    return *panel;
}

void StupidWindow::startNewGame()
{
    if (hall != nullptr || ! NewGame::isOffered (getPanel()))
        return;

    titleNotice.reset();
    recorder = NewGame::begin (
        *recorder, [this] { clearContentComponent(); }, freshStart, juce::Random::getSystemRandom().nextInt64());

    auto& panel = makeGame();
    recorder->attach (panel, &commandManager);
    keepLastPicture();
    panel.grabKeyboardFocus();
}

void StupidWindow::keepLastPicture()
{
    // What the window shows of the game at its own size, its texts drawn over it when they are
    // drawn apart; taking it changes nothing in the game.
    recorder->setPictureSource (
        [this]
        {
            auto picture = getView().getFrame().createCopy();

            if (getView().areTextsApart())
            {
                juce::Graphics g (picture);
                getPanel().paintTexts (g);
            }

            return picture;
        });
}

void StupidWindow::togglePastGames()
{
    if (hall != nullptr)
    {
        hall->exitModalState (0);
        return;
    }

    if (getPanel().isOverlayOpen())
        return;

    // Over the window, not inside the game: the game neither paints nor hears anything of it.
    HallOfGames shown (PastGames::read (GameRecorder::getRecordsFolder(), recorder->getRecordingFile()));
    const juce::ScopedValueSetter<HallOfGames*> open (hall, &shown);
    // Its pages are turned by the keys that scroll the side panel's messages, which it covers;
    // the help and a new game wait until it is closed (the help is drawn inside the window's
    // content, under the hall, and a new game would end the game the hall lies over).
    ApplicationKeys applicationKeys (commandManager, { WindowCommands::olderMessages, WindowCommands::newerMessages,
                                                       WindowCommands::showHelp, WindowCommands::newGame });
    shown.onWatch = [this] (const PastGame& game) { return watchPastGame (game); };
    shown.addKeyListener (&applicationKeys);
    shown.setBounds (getContentComponent()->getBounds());
    addAndMakeVisible (shown);
    shown.grabKeyboardFocus();
    shown.runModalLoop();
    shown.removeKeyListener (&applicationKeys);
    removeChildComponent (&shown);

    if (getContentComponent() != nullptr)
        getPanel().grabKeyboardFocus();
}

juce::String StupidWindow::watchPastGame (const PastGame& game)
{
    // The game in play neither ticks nor paints while another one plays in the process: both
    // would change it, with the other game's random source, messages and counters.
    auto& inPlay = getPanel();
    const auto interval = inPlay.getTimerInterval();
    inPlay.stopTimer();
    getContentComponent()->setVisible (false);

    juce::String whyNot;

    if (auto watch = PastGameWatch::open (game, freshStart, whyNot))
    {
        auto& view = watch->getView();
        // Only full screen and quit act over it; the other window commands would reach the game
        // set aside.
        auto leftToWatch = WindowCommands::all();
        leftToWatch.removeFirstMatchingValue (WindowCommands::toggleFullScreen);
        ApplicationKeys applicationKeys (commandManager, leftToWatch);
        view.addKeyListener (&applicationKeys);
        view.onStop = [&view] { view.exitModalState (0); };
        const juce::ScopedValueSetter<juce::Component*> shown (watching, &view);
        view.setBounds (getContentComponent()->getBounds());
        addAndMakeVisible (view);
        view.grabKeyboardFocus();
        view.runModalLoop();
        view.removeKeyListener (&applicationKeys);
        removeChildComponent (&view);
    }

    getContentComponent()->setVisible (true);

    if (interval > 0)
        inPlay.startTimer (interval);

    if (hall != nullptr)
        hall->grabKeyboardFocus();

    return whyNot;
}

void StupidWindow::attachSidePanel()
{
    getView().setHelp (std::make_unique<HelpOverlay> (commandManager));
    getView().setSidePanel (std::make_unique<SidePanel> (getPanel(), &commandManager), panelChoices.sidePanel,
                            panelChoices.panelOverMap);
}

void StupidWindow::toggleSidePanel()
{
    getView().toggleSidePanel();
    panelChoices.sidePanel = getView().isPanelWantedBeside();
    panelChoices.panelOverMap = getView().isPanelWantedOverGame();
}

void StupidWindow::toggleHelp() { getView().toggleHelp(); }

void StupidWindow::scrollMessages (int messages)
{
    if (auto* side = getView().getSidePanel(); side != nullptr && getView().isPanelShown())
        side->scrollLog (messages);
}

ScaledGameView& StupidWindow::getView() { return *static_cast<ScaledGameView*> (getContentComponent()); }

MainPanel& StupidWindow::getPanel() { return static_cast<MainPanel&> (getView().getGame()); }

bool StupidWindow::isFullScreenMode() const { return juce::Desktop::getInstance().getKioskModeComponent() == this; }

void StupidWindow::setFullScreenMode (bool shouldFillScreen)
{
    if (shouldFillScreen == isFullScreenMode() || getPeer() == nullptr)
        return;

    juce::Component::SafePointer<juce::Component> focused (juce::Component::getCurrentlyFocusedComponent());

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

    giveKeysBack (focused.getComponent());
}

void StupidWindow::giveKeysBack (juce::Component* focused)
{
    // An open overlay keeps the keys (in its name field or list, where they were), so that it
    // stays open and answers as before; otherwise they go to the game.
    auto* modal = juce::Component::getCurrentlyModalComponent();

    if (modal == nullptr || ! isParentOf (modal))
        getPanel().grabKeyboardFocus();
    else if (focused != nullptr && (focused == modal || modal->isParentOf (focused)) && focused->isShowing())
        focused->grabKeyboardFocus();
    else
        modal->grabKeyboardFocus();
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
    settings.sidePanel = panelChoices.sidePanel;
    settings.panelOverMap = panelChoices.panelOverMap;
    settings.fullScreen = isFullScreenMode();
    settings.bounds = settings.fullScreen ? windowedBounds : getBounds();
    settings.save();
}

void StupidWindow::closeButtonPressed() { juce::JUCEApplication::quit(); }

void StupidWindow::moved()
{
    juce::DialogWindow::moved();
    keepInsideMinimum();
}

void StupidWindow::resized()
{
    juce::DialogWindow::resized();

    if (watching != nullptr)
        watching->setBounds (getContentComponent()->getBounds());

    keepInsideMinimum();
}

void StupidWindow::activeWindowStatusChanged()
{
    juce::DialogWindow::activeWindowStatusChanged();
    keepInsideMinimum();
}

void StupidWindow::keepInsideMinimum()
{
    // The framework takes the limits for the whole window, a window manager's frame and title
    // bar included, and hands them on less the frame. The frame is known only once the window
    // manager has put it round the window, so the limits grow by it then, and the game's own
    // area keeps its minimum.
    auto* peer = getPeer();

    if (peer == nullptr || isFullScreenMode() || getConstrainer() == nullptr)
        return;

    auto frameSize = peer->getFrameSizeIfPresent();
    auto frame = frameSize ? *frameSize : juce::BorderSize<int>();
    auto width = minimumWidth + frame.getLeftAndRight(), height = minimumHeight + frame.getTopAndBottom();

    if (getConstrainer()->getMinimumWidth() != width || getConstrainer()->getMinimumHeight() != height)
        setResizeLimits (width, height, WindowSettings::largestSide + frame.getLeftAndRight(),
                         WindowSettings::largestSide + frame.getTopAndBottom());
}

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
