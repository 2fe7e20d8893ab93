#pragma once

#include "app/QuilletLAF.h"
#include "app/RunState.h"
#include "app/WindowSettings.h"

#include <juce_gui_basics/juce_gui_basics.h>

class GameRecorder;
class HallOfGames;
struct PastGame;
class MainPanel;
class ScaledGameView;
class TitleNotice;
class VBlankStandIn;

/** The game's one window: it owns the command manager with the key mappings, the look and feel
    and, as its content, the game panel, shown scaled to the window's size. It keeps the
    player's keys in "Keys.mappings", its own size, place and full screen in "Window.settings",
    and a record and a recording of every game it plays. */
class StupidWindow final : public juce::DialogWindow
{
public:
    StupidWindow();
    ~StupidWindow() override;

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;
    void activeWindowStatusChanged() override;

    MainPanel& getPanel();
    ScaledGameView& getView();

    /** Shows or hides the side panel (beside the game where there is room, else over it). */
    void toggleSidePanel();

    /** Shows the keys' help over the game, or takes it away. */
    void toggleHelp();

    /** Scrolls the side panel's messages by that many, older ones for a positive count. */
    void scrollMessages (int messages);

    /** Play again: from the title or the game-over page, ends the game and begins a new one in
        this window, as a fresh start of the program would. Elsewhere it does nothing. */
    void startNewGame();

    /** Opens the hall of past games over the whole window and waits for it to close, or closes it
        when it is open. Not over the game's own overlays, which are drawn over everything. */
    void togglePastGames();

    /** Watches a kept game over the whole window until Escape, the game in play set aside
        meanwhile; returns why it could not be watched, or "" once it was. */
    juce::String watchPastGame (const PastGame& game);

    /** Fills the screen with the game, or goes back to the window's last size and place. */
    void setFullScreenMode (bool shouldFillScreen);
    bool isFullScreenMode() const;

    /** The smallest inside the window can be made: the game at 80 %, still readable. Under a
        window manager its frame and title bar come on top. */
    static constexpr int minimumWidth = 640;
    static constexpr int minimumHeight = 480;

    juce::ApplicationCommandManager& getCommandManager() { return commandManager; }

    /** Writes the mappings that differ from the default keys, replacing the file whole. */
    static void saveKeyMappings (juce::KeyPressMappingSet& mappings);

    /** Restores the mappings from the file, or writes the file when there is none. */
    static void loadKeyMappings (juce::KeyPressMappingSet& mappings);

private:
    MainPanel& makeGame();
    void keepLastPicture();
    void attachSidePanel();
    void giveKeysBack (juce::Component* focused);
    void keepInsideMinimum();
    void restorePlacement (const WindowSettings& stored);
    void savePlacement();

    RunState freshStart; // what the process knew before any game: every new game begins there
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<QuilletLAF> lookAndFeel;
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<TitleNotice> titleNotice;
    juce::Rectangle<int> windowedBounds;
    WindowSettings panelChoices; // only the side panel's two choices are used
    std::unique_ptr<VBlankStandIn> vBlankStandIn;
    HallOfGames* hall = nullptr;         // while it is open
    juce::Component* watching = nullptr; // while a past game is watched
};
