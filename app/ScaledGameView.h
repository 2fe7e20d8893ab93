#pragma once

#include "app/FrameScaler.h"
#include "app/HelpOverlay.h"
#include "app/RendererPixels.h"
#include "app/SidePanel.h"
#include "app/TextLayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Shows the game, which always draws its own 800 x 600 picture, at the largest 4:3 size that
    fits the view, centred on black, drawn at the screen's own resolution.

    The game paints its pictures at its own size into a frame, and that frame is enlarged as
    pixel art (see FrameScaler): whole factors are exact pixel copies, other sizes sharp. Its
    texts (see TextLayer) and the overlays it opens as children are drawn over the enlarged
    picture at the size they are shown, so the font engine sets every letter there. At the game's
    own size the frame holds the texts too, exactly as the game draws itself.

    A repaint of the game does not redraw the window: the game paints its frame again (once, as
    soon as the message loop comes round), and only what changed in it is enlarged and drawn
    again: the cells that differ from the last frame, the texts and the overlays. The component
    itself carries the same scale as its transform, so the mouse finds buttons where they are
    drawn and the framework's menus opened from it come up scaled too; the framework's dialogs
    (the key setup's) are taken into the game while it is scaled.

    As the window's content it passes commands on to the game, which the framework asks first
    when nothing inside the window has the keyboard.

    Given a side panel, it makes room for it: where the window is wider than the game's picture
    by the panel's width at least, the game stands at the left at the largest size that leaves
    it, and the panel fills the rest, full height; where it is not, the panel can be shown over
    the right of the game instead. Each of the two is shown or hidden by the player's choice. */
class ScaledGameView final : public juce::Component,
                             public juce::ApplicationCommandTarget,
                             private juce::FocusChangeListener,
                             private juce::AsyncUpdater
{
public:
    static constexpr int gameWidth = 800;
    static constexpr int gameHeight = 600;

    explicit ScaledGameView (std::unique_ptr<juce::Component> game);
    ~ScaledGameView() override;

    juce::Component& getGame() { return *game; }

    /** Where the game is shown in a view of this size: 4:3, as large as fits, centred. */
    static juce::Rectangle<int> gameAreaFor (int width, int height);

    juce::Rectangle<int> getGameArea() const { return gameArea; }

    /** The narrowest a panel beside the game is made, and its width over the game, at the game's
        own size (both grow with the game's scale, this one with the window's). */
    static constexpr int panelWidth = 240;
    static constexpr int panelWidthOverGame = 280;

    struct Layout
    {
        juce::Rectangle<int> game, panel; // panel empty: not shown
        bool beside = false;
    };

    /** Where the game and the panel go in a view of this size, with the panel wanted beside the
        game (where there is room, full height) or over it (where there is none: over the right
        of the map, from the top, leaving the game's status panel below the map in sight). */
    static Layout layoutFor (int width, int height, bool besideWanted, bool overWanted);

    /** Hands the view a side panel and the player's two choices for it. */
    void setSidePanel (std::unique_ptr<SidePanel> panel, bool besideWanted, bool overWanted);
    SidePanel* getSidePanel() const { return sidePanel.get(); }

    bool isPanelWantedBeside() const { return panelBeside; }
    bool isPanelWantedOverGame() const { return panelOverGame; }

    /** Whether the panel is shown now, and whether beside the game rather than over it. */
    bool isPanelShown() const { return sidePanel != nullptr && sidePanel->isVisible(); }
    bool isPanelBeside() const { return layout.beside; }

    /** Shows or hides the panel where it goes at this size: beside the game where there is room,
        else over it. */
    void toggleSidePanel();

    /** Hands the view the keys' help, to show over the game when asked. */
    void setHelp (std::unique_ptr<HelpOverlay> help);

    /** Shows the keys' help over the game, taking the keys while it is shown, or takes it away. */
    void toggleHelp();
    bool isHelpShown() const { return help != nullptr && help->isVisible(); }

    /** The game's own picture at its own size, as last painted: without its overlays, and
        without its texts while they are drawn apart. */
    const juce::Image& getFrame() const { return frame; }

    /** Whether the game's texts are drawn apart, at the size they are shown. */
    bool areTextsApart() const { return textsApart; }

    /** Lets the game paint what it asked to repaint, now (otherwise done when the message loop
        comes round, or at the next paint), and repaints the parts of the view that changed. */
    void updateGame();

    /** The parts of the view that the last updateGame repainted. */
    const juce::RectangleList<int>& getLastChange() const { return lastChange; }

    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;

    // juce::ApplicationCommandTarget: none of its own; the game's are next.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override {}
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform (const InvocationInfo&) override { return false; }

private:
    class DrawnByView;

    void gameChanged (juce::Rectangle<int> area);
    void handleAsyncUpdate() override;
    bool isEnlarged() const;
    void useTextsApart (bool apart);
    juce::RectangleList<int> findChangedBlocks (const juce::RectangleList<int>& area);
    static juce::RectangleList<int> changedTextAreas (const juce::Array<TextLayer::PlacedText>& before,
                                                      const juce::Array<TextLayer::PlacedText>& now);
    juce::RectangleList<int> childAreas() const;
    juce::Rectangle<int> viewAreaOf (juce::Rectangle<int> gameRectangle) const;

    void drawPictures (juce::Graphics& g, const RendererPixels& pixels);
    void drawAtSize (juce::Graphics& g, bool withTexts, bool withOverlays);
    void globalFocusChanged (juce::Component* focused) override;
    void hideHelp();

    std::unique_ptr<juce::Component> game;
    std::unique_ptr<SidePanel> sidePanel;
    std::unique_ptr<HelpOverlay> help;
    bool panelBeside = true, panelOverGame = false;
    Layout layout;
    TextLayer* texts = nullptr;
    bool textsApart = false;
    float pixelsPerUnit = 1.0f; // of the screen, as the last paint found it
    juce::Rectangle<int> gameArea { 0, 0, gameWidth, gameHeight };

    // The game's picture, and a copy of it as the window was last told what changed.
    juce::Image frame { juce::Image::ARGB, gameWidth, gameHeight, true };
    juce::Image shown;
    bool shownIsFrame = false;

    juce::RectangleList<int> waiting; // what the game asked to repaint, in its coordinates
    juce::Array<TextLayer::PlacedText> lastTexts;
    juce::RectangleList<int> lastChildAreas, lastChange;
    juce::Image scaled;
    FrameScaler scaler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledGameView)
};
