#pragma once

#include "app/CreaturePiles.h"
#include "app/OverlayRunner.h"
#include "app/TextLayer.h"
#include "engine/GameEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The game component: it holds the game, turns each command into one action according to the
    screen that is up, draws everything and makes the wanderer blink. Its commands are split by
    mode: MainPanelTitle.cpp (title, story page, game over) and MainPanelPlay.cpp (the game). */
class MainPanel final : public juce::Component,
                        public juce::ApplicationCommandTarget,
                        public juce::Timer,
                        public TextLayer
{
public:
    MainPanel();
    ~MainPanel() override;

    /** Hears what it takes to play a game again exactly: every command, every overlay's answer,
        and every timer tick and paint, since those draw from the random source or change what
        the game shows next. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void commandStarting (int commandID) = 0;
        virtual void commandFinished (int commandID) = 0;
        virtual void overlayClosed (juce::Component& overlay) = 0;
        virtual void timerTicking() = 0;
        virtual void painting() = 0;
    };

    void setListener (Listener* newListener) { listener = newListener; }

    void setCommandManager (juce::ApplicationCommandManager* manager) { commandManager = manager; }

    /** Replaces the modal loop for tests and tools; nullptr restores the game's own. */
    void setOverlayRunner (OverlayRunner* runner) { overlayRunner = runner; }

    // juce::ApplicationCommandTarget
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

    /** Runs one command as if its key had been pressed. */
    void perform (int commandID);

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    // TextLayer: the status panel, the game-over scores and the tutorial's hints.
    void setTextsApart (bool apart) override { textsApart = apart; }
    void paintTexts (juce::Graphics& g) override;
    juce::Array<PlacedText> getTexts() const override;

    GameEngine& getEngine() { return engine; }
    const juce::String& getMessageLine() const { return messageLine; }
    bool isTitleShown() const { return titleShown; }
    bool isIntroShown() const { return introShown; }
    bool isTutorialShown() const { return tutorialShown; }
    bool isBlinking() const { return blinking; }
    bool isApplyPending() const { return applyPending; }
    bool isZapPending() const { return zapPending; }
    Item* getPendingItem() const { return pendingItem; }
    int getHistoryOffset() const { return historyOffset; }

    /** Whether an overlay (rucksack, achievements, name entry, key setup) is open: while one is,
        keys reach no game command. */
    bool isOverlayOpen() const { return overlaysOpen > 0; }

    /** Set once the game has asked to end; the application then quits. */
    bool hasQuit() const { return quitRequested; }

private:
    void performInMode (int c);
    void performOnTitle (int c);
    void performOnIntro (int c);
    void performOnGameOver (int c);
    void performInPlay (int c);
    void performDirection (int direction);
    void performRest();
    void performStairs (bool up);
    void performWield();
    void performDrop();
    void performShowInventory();
    void choosePendingItem (bool& pendingFlag, const char* prompt);
    void performApplyToItem();

    void enterName();
    void deleteOldGameLevels();
    void dropPendingItemIfGone();
    Item* chooseItem();
    void openInventory (bool choosing);
    void showAchievements();
    void showKeyEditor();
    void runOverlay (juce::Component& overlay);
    void quit();

    void paintStatusPanel (juce::Graphics& g);
    void paintStatusTexts (juce::Graphics& g);
    void paintGameOver (juce::Graphics& g);
    void paintGameOverTexts (juce::Graphics& g);
    void paintHints (juce::Graphics& g);
    void updateMessageLine();

    GameEngine engine;
    CreaturePiles creaturePiles; // the map's grouping of the creatures, kept from frame to frame
    bool blinking = false;
    juce::String messageLine;
    bool messageShown = false;
    juce::ApplicationCommandManager* commandManager = nullptr;
    bool applyPending = false;
    Item* pendingItem = nullptr;
    bool zapPending = false;
    bool titleShown = true;
    bool introShown = false;
    bool tutorialShown = false;
    bool introBlinkPhase = false;
    int historyOffset = 0;

    ModalOverlayRunner modalRunner;
    OverlayRunner* overlayRunner = nullptr;
    Listener* listener = nullptr;
    bool quitRequested = false;
    bool oldLevelsDeleted = false;
    int overlaysOpen = 0;
    bool textsApart = false;

    static constexpr int statusPanelHeight = 88;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainPanel)
};
