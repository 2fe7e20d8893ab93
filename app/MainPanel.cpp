// The game component's frame: the commands it offers, the choice of mode that each command goes
// to, the overlays and the blink. Each mode's commands are in a file of their own
// (MainPanelTitle.cpp: title, story page and game over; MainPanelPlay.cpp: the game itself), and
// the painting in MainPanelPaint.cpp.

#include "app/MainPanel.h"

#include "app/AchievementDisplay.h"
#include "app/ApplicationKeys.h"
#include "app/CommandTable.h"
#include "app/InventoryDisplay.h"
#include "app/MapView.h"
#include "app/SetupKeys.h"
#include "core/CounterManager.h"
#include "core/GameRandom.h"

#include <optional>

using namespace CommandTable;

MainPanel::MainPanel()
{
    setSize (MapView::width, MapView::height + statusPanelHeight);
    setWantsKeyboardFocus (true);
    startTimer (500);
}

MainPanel::~MainPanel() { stopTimer(); }

void MainPanel::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (int id = firstCommand; id <= lastCommand; ++id)
        commands.add (id);
}

void MainPanel::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    fillInfo (commandID, result);
}

bool MainPanel::perform (const InvocationInfo& info)
{
    // An open overlay takes the keys. A key it leaves unused still climbs to the window's key
    // mappings, and must not run a game command behind the overlay.
    if (overlaysOpen == 0)
        perform (info.commandID);

    return true;
}

void MainPanel::perform (int c)
{
    if (listener != nullptr)
        listener->commandStarting (c);

    performInMode (c);

    if (listener != nullptr)
        listener->commandFinished (c);
}

void MainPanel::performInMode (int c)
{
    // One command, one mode: the title, the story page, the game-over page or the game itself.
    messageShown = false;

    if (titleShown)
        performOnTitle (c);
    else if (introShown)
        performOnIntro (c);
    else if (engine.gameOver)
        performOnGameOver (c);
    else
        performInPlay (c);
}

Item* MainPanel::chooseItem()
{
    InventoryDisplay display (engine.player, true);
    runOverlay (display);

    // Only an item still in the rucksack can be chosen.
    auto* chosen = display.getChosenItem();
    return engine.player.carries (chosen) ? chosen : nullptr;
}

void MainPanel::openInventory (bool choosing)
{
    InventoryDisplay display (engine.player, choosing);
    runOverlay (display);
    repaint();
}

void MainPanel::showAchievements()
{
    AchievementDisplay display;
    runOverlay (display);
    repaint();
}

void MainPanel::showKeyEditor()
{
    if (commandManager == nullptr)
        return;

    SetupKeys editor (*commandManager->getKeyMappings());
    runOverlay (editor);
    repaint();
}

void MainPanel::runOverlay (juce::Component& overlay)
{
    auto* runner = overlayRunner != nullptr ? overlayRunner : static_cast<OverlayRunner*> (&modalRunner);
    const juce::ScopedValueSetter<int> open (overlaysOpen, overlaysOpen + 1);

    // Quit and full screen act over every overlay, before the overlay sees their keys.
    std::optional<ApplicationKeys> applicationKeys;

    if (commandManager != nullptr)
        overlay.addKeyListener (&applicationKeys.emplace (*commandManager));

    runner->run (*this, overlay);

    if (applicationKeys)
        overlay.removeKeyListener (&*applicationKeys);

    if (listener != nullptr)
        listener->overlayClosed (overlay);
}

void MainPanel::quit()
{
    quitRequested = true;

    if (juce::JUCEApplicationBase::getInstance() != nullptr)
        juce::JUCEApplicationBase::quit();
}

void MainPanel::timerCallback()
{
    // The story page's tick only asks for a paint; every other tick draws or ends a blink.
    if (listener != nullptr && ! introShown)
        listener->timerTicking();

    if (introShown)
    {
        repaint();
        return;
    }

    if (blinking)
    {
        blinking = false;
        repaint();
        return;
    }

    if (GameRandom::nextFloat() > 0.9f)
    {
        blinking = true;

        if (! engine.gameOver)
            CounterManager::getInstance().add ("Blink");

        repaint();
    }
}
