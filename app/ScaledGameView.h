#pragma once

#include "app/FrameScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Shows the game, which always draws its own 800 x 600 picture, at the largest 4:3 size that
    fits the view, centred on black.

    The game component (with every overlay it opens as a child) is drawn into a picture of its
    own size and that picture is scaled onto the screen (see FrameScaler): whole factors are
    exact pixel copies, other sizes sharp. The component itself carries the same scale as its
    transform, so the mouse finds buttons where they are drawn and the framework's menus opened
    from it come up scaled too; the framework's dialogs (the key setup's) are taken into the
    game while it is scaled. Only the part of the game that changed is drawn again and scaled,
    straight into the window's pixels where the framework's renderer lets them be reached.

    As the window's content it passes commands on to the game, which the framework asks first
    when nothing inside the window has the keyboard. */
class ScaledGameView final : public juce::Component,
                             public juce::ApplicationCommandTarget,
                             private juce::FocusChangeListener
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

    /** The game's picture at its own size, as last drawn. */
    const juce::Image& getFrame() const { return frame; }

    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;

    // juce::ApplicationCommandTarget: none of its own; the game's are next.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override {}
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform (const InvocationInfo&) override { return false; }

private:
    class DrawnByView;

    void drawGame (juce::Rectangle<int> sourceArea);
    void globalFocusChanged (juce::Component* focused) override;

    std::unique_ptr<juce::Component> game;
    juce::Rectangle<int> gameArea { 0, 0, gameWidth, gameHeight };
    juce::Image frame { juce::Image::ARGB, gameWidth, gameHeight, true };
    juce::Image scaled;
    FrameScaler scaler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledGameView)
};
