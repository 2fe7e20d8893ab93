#include "app/MainPanel.h"

#include "app/CommandTable.h"
#include "app/InventoryDisplay.h"
#include "app/MapView.h"
#include "app/SetupKeys.h"
#include "engine/Direction.h"
#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "records/AchievementDisplay.h"
#include "records/CounterManager.h"
#include "records/EnterNameScreen.h"
#include "records/LevelStore.h"
#include "resources/Pictures.h"

using namespace CommandTable;

namespace
{
void post (const juce::String& text) { MessageLog::getInstance().post (text); }

/** The number after the first "Depth" in a name: the text there, cut after its last decimal
    digit, read as a whole number with optional leading blanks and sign (0 when none). */
int depthInName (const juce::String& name)
{
    auto rest = name.fromFirstOccurrenceOf ("Depth", false, false);
    auto lastDigit = rest.lastIndexOfAnyOf ("0123456789");
    auto text = rest.substring (0, lastDigit + 1).trimStart();

    bool negative = false;

    if (text.startsWithChar ('-') || text.startsWithChar ('+'))
    {
        negative = text[0] == '-';
        text = text.substring (1);
    }

    juce::int64 value = 0;

    for (int i = 0; i < text.length() && juce::CharacterFunctions::isDigit (text[i]); ++i)
        value = juce::jmin<juce::int64> (value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());

    return (int) (negative ? -value : value);
}
} // namespace

MainPanel::MainPanel()
{
    setSize (800, 600);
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

void MainPanel::performOnTitle (int c)
{
    switch (c)
    {
        case moveUp:
            showKeyEditor();
            break;

        case thing:
            titleShown = false;
            tutorialShown = true;
            engine.startTutorial (true);
            repaint();
            break;

        case showNextMessage:
            enterName();
            titleShown = false;
            introShown = true;
            repaint();
            break;

        case CommandTable::quit:
            quit();
            break;

        default:
            break;
    }
}

void MainPanel::enterName()
{
    EnterNameScreen screen;
    runOverlay (screen);

    auto name = screen.getName();
    engine.player.setName (name);

    if (name.contains ("Depth"))
    {
        // The old game's levels go before the jump keeps the first level as the one above the
        // start, or the story page's clean-up would delete that kept level too.
        deleteOldGameLevels();
        engine.jumpDown (depthInName (name));
    }
}

void MainPanel::deleteOldGameLevels()
{
    if (! oldLevelsDeleted)
        LevelStore().deleteLevelFiles();

    oldLevelsDeleted = true;
}

void MainPanel::performOnIntro (int c)
{
    if (c == showNextMessage)
    {
        deleteOldGameLevels();
        introShown = false;
        repaint();
    }
    else if (c == CommandTable::quit)
    {
        quit();
    }
}

void MainPanel::performOnGameOver (int c)
{
    switch (c)
    {
        case apply:
            showAchievements();
            break;

        case showInventory:
            for (auto* item : engine.player.inventory)
                item->setIdentified (true);

            openInventory (false);
            break;

        case showNextMessage:
            if (MessageLog::getInstance().pendingCount() > 0)
                repaint();
            else
                quit();
            break;

        case CommandTable::quit:
            quit();
            break;

        default:
            break;
    }
}

void MainPanel::dropPendingItemIfGone()
{
    // An item chosen for Apply or Zap may have been used up or dropped since, or a later
    // choice may have come back empty: the pending action is cancelled rather than reaching
    // for an item that may no longer exist.
    if (! engine.player.carries (pendingItem))
    {
        pendingItem = nullptr;
        applyPending = false;
        zapPending = false;
    }
}

void MainPanel::performInPlay (int c)
{
    if (c != showPreviousMessage)
        historyOffset = 0;

    CounterManager::getInstance().add ("Interact");
    MessageLog::getInstance().resetLostHealth();
    dropPendingItemIfGone();

    switch (c)
    {
        case moveDown: case moveUp: case moveLeft: case moveRight:
        case moveDownAndLeft: case moveDownAndRight: case moveUpAndLeft: case moveUpAndRight:
            performDirection (directionOf (c));
            break;

        case rest:
            performRest();
            break;

        case CommandTable::goUpstairs:
            performStairs (true);
            break;

        case CommandTable::goDownstairs:
            performStairs (false);
            break;

        case pickUp:
            engine.pickUpHere();
            break;

        case apply:
            choosePendingItem (applyPending, "Apply in which direction? (hjklyubn. or to an item: i)");
            break;

        case wield:
            pendingItem = chooseItem();

            if (pendingItem != nullptr)
                engine.player.wield (pendingItem);
            break;

        case drop:
            if (auto* item = chooseItem())
            {
                // A pending Apply or Zap must not follow the item out of the rucksack.
                engine.dropItem (item);
                dropPendingItemIfGone();
            }
            break;

        case dance:
            engine.danceHere();
            break;

        case look:
            engine.lookHere();
            break;

        case zap:
            choosePendingItem (zapPending, "Zap in which direction? (hjklyubn. or to an item: i)");
            break;

        case thing:
            return;

        case showInventory:
            if (applyPending)
            {
                performApplyToItem();
            }
            else
            {
                openInventory (false);
                CounterManager::getInstance().add ("Investigate Rucksack");
            }
            break;

        case showNextMessage:
            break;

        case showPreviousMessage:
            ++historyOffset;
            break;

        case CommandTable::quit:
            quit();
            return;

        default:
            return;
    }

    dropPendingItemIfGone();
    repaint();
}

void MainPanel::performStairs (bool up)
{
    CounterManager::getInstance().add (up ? "Go Up" : "Go Down");

    auto& level = engine.level.map;
    auto& player = engine.player;

    if (up && player.x == level.upstairsX && player.y == level.upstairsY)
        engine.goUpstairs();
    else if (! up && player.x == level.downstairsX && player.y == level.downstairsY)
        engine.goDownstairs();
    else
        post (up ? "There's no ladder up here." : "There's no ladder down here.");
}

void MainPanel::choosePendingItem (bool& pendingFlag, const char* prompt)
{
    pendingItem = chooseItem();

    if (pendingItem != nullptr)
    {
        post (prompt);
        pendingFlag = true;
    }
}

void MainPanel::performDirection (int direction)
{
    if (applyPending)
    {
        auto target = juce::Point<int> (engine.player.x, engine.player.y) + Direction::offset (direction);
        applyPending = false;
        engine.applyItemToMonster (target.x, target.y, pendingItem);
    }
    else if (zapPending)
    {
        zapPending = false;
        engine.zapItem (direction, pendingItem);
    }
    else
    {
        engine.movePlayer (direction);
    }
}

void MainPanel::performRest()
{
    // A pending zap is not served by resting: it stays pending.
    if (applyPending)
    {
        applyPending = false;
        engine.applyItemToSelf (pendingItem);
    }
    else
    {
        engine.restPlayer();
    }
}

void MainPanel::performApplyToItem()
{
    auto* target = chooseItem();

    if (target != nullptr)
        engine.applyItemToItem (pendingItem, target);

    applyPending = false;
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
    runner->run (*this, overlay);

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

void MainPanel::paint (juce::Graphics& g)
{
    if (listener != nullptr)
        listener->painting();

    g.fillAll (juce::Colours::black);

    if (titleShown)
    {
        g.drawImageAt (Pictures::get ("title.png"), 0, 0);
    }
    else if (introShown)
    {
        g.drawImageAt (Pictures::get ("intro.png"), 0, 0);
        g.drawImageAt (Pictures::get (introBlinkPhase ? "narrator_b.png" : "narrator_a.png"), 26, 21);
        introBlinkPhase = ! introBlinkPhase;
    }
    else if (engine.gameOver)
    {
        paintGameOver (g);
    }
    else
    {
        MapView view (engine);
        view.drawMap (g, blinking, tutorialShown, tutorialShown ? commandManager : nullptr);
    }

    paintStatusPanel (g);
}

void MainPanel::paintGameOver (juce::Graphics& g)
{
    g.drawImageAt (Pictures::get ("gameover.png"), 0, 0);

    auto& counters = CounterManager::getInstance();
    counters.updateHighScore (engine.player.name);

    auto serif = juce::Font::getDefaultSerifFontName();
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (serif, 24.0f, juce::Font::plain));
    g.drawText ("High Score: " + juce::String (counters.getHighScore()) + " : " + counters.getHighScoreName(),
                10, 220, 780, 36, juce::Justification::centred, false);
    g.setFont (juce::Font (serif, 30.0f, juce::Font::plain));
    g.drawText ("Score: " + juce::String (counters.totalScore()), 10, 290, 780, 30, juce::Justification::centred, false);
}

void MainPanel::updateMessageLine()
{
    auto& log = MessageLog::getInstance();

    if (historyOffset != 0)
    {
        messageLine = log.recall (historyOffset);
    }
    else if (log.pendingCount() > 0)
    {
        messageLine = log.takeNext();

        if (log.pendingCount() > 0)
            messageLine << " --more--";

        messageShown = true;
    }
    else if (! messageShown)
    {
        messageLine = {};
    }
}

void MainPanel::paintStatusPanel (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffeeece1));
    g.fillRect (0, 512, 800, 88);
    g.setColour (juce::Colour (0x40000000));
    g.drawRect (2, 514, 796, 84, 1);

    juce::Font bold (20.0f, juce::Font::bold);
    juce::Font plain (20.0f, juce::Font::plain);
    auto& player = engine.player;

    g.setColour (juce::Colours::black);

    auto drawPair = [&] (const juce::String& label, const juce::String& value, int x, int baseline)
    {
        g.setFont (bold);
        g.drawSingleLineText (label, x, baseline);
        g.setFont (plain);
        g.drawSingleLineText (value, bold.getStringWidth (label) + x + 5, baseline);
    };

    drawPair (player.name, player.title, 10, 534);
    drawPair ("Health:", juce::String (player.health) + " (" + juce::String (player.maxHealth) + ")", 10, 558);
    drawPair ("Turn:", juce::String (player.turns), 150, 558);
    drawPair ("Level:", juce::String (engine.levelNumber), 275, 558);

    if (! blinking)
        updateMessageLine();

    g.setFont (plain);
    g.drawSingleLineText (messageLine, 10, 580);

    auto lost = MessageLog::getInstance().getLostHealth();

    if (lost > 0)
    {
        g.setFont (juce::Font (20.0f, juce::Font::italic));
        g.drawSingleLineText ("(lost " + juce::String (lost) + " HP)", 700, 580);
    }
}
