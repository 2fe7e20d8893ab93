#pragma once

#include "app/KeptMessages.h"
#include "app/PanelFacts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class MainPanel;

/** The panel beside the game (or over its map where the window has no room beside it): every
    message of the game, newest at the bottom; the wanderer's health, turn, level, weapon,
    clothes and drunkenness, and what ended its game; what it sees now; what lies in the map's
    cell under the mouse. Beside the title and the story page it lists every command with its
    keys as they are now.

    It is drawn at the window's own resolution, in the game's beige panels, and only reads the
    game: it takes no keys (the window's commands show it, hide it and switch to the help) and
    pointing at the map costs no turn. */
class SidePanel final : public juce::Component
{
public:
    SidePanel (MainPanel& game, juce::ApplicationCommandManager* commands);
    ~SidePanel() override;

    /** The game's picture is shown at this many window pixels per pixel of its own; the panel's
        letters and pictures follow it. */
    void setGameScale (float scale);
    float getGameScale() const { return scale; }

    /** The game repainted: the panel shows what changed. */
    void gameChanged();

    /** The parts of the panel that the last gameChanged repainted. */
    const juce::RectangleList<int>& getLastChange() const { return lastChange; }

    /** How many of the newest messages are scrolled out below (0: the newest is at the bottom). */
    int getLogScroll() const { return logScroll; }
    void scrollLog (int messages);

    /** The map's cell under the mouse, if any. */
    std::optional<juce::Point<int>> getPointedCell() const { return pointedCell; }
    void setPointedCell (std::optional<juce::Point<int>> cell);

    const KeptMessages& getMessages() const { return messages; }

    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;

private:
    bool isInPlay() const;
    float units (float n) const { return n * scale; }
    juce::Font font (float size, int style = juce::Font::plain) const;

    /** What each box says, in words, and what decides the boxes' sizes. */
    struct Shown
    {
        juce::String layout, wanderer, turn, pointed, log, keys;
        juce::StringArray inSight; // row by row
    };

    /** Where each box was last drawn. */
    struct Placed
    {
        juce::Rectangle<int> wanderer, turn, inSight, pointed, log, keys;
        juce::Array<juce::Rectangle<int>> inSightRows;
    };

    Shown whatIsShown();
    juce::Rectangle<int> box (juce::Graphics& g, juce::Rectangle<int>& area, int height, juce::Rectangle<int>& where);
    const juce::Image& pictureAtSize (const juce::Image& picture, int size);
    void paintWanderer (juce::Graphics& g, juce::Rectangle<int>& area);
    void paintInSight (juce::Graphics& g, juce::Rectangle<int>& area);
    static juce::StringArray rowsInSight (const juce::Array<PanelFacts::Thing>& things);
    void paintPointed (juce::Graphics& g, juce::Rectangle<int>& area);
    void paintLog (juce::Graphics& g, juce::Rectangle<int> area);
    void paintKeys (juce::Graphics& g, juce::Rectangle<int> area);
    const juce::TextLayout& layoutOfMessage (int index, bool isWaiting, float width);

    MainPanel& game;
    juce::ApplicationCommandManager* commands;
    KeptMessages messages;
    float scale = 1.0f;
    int logScroll = 0;
    std::optional<juce::Point<int>> pointedCell;
    Shown shown;
    Placed placed;
    juce::RectangleList<int> lastChange;
    juce::RectangleList<int> boxesPainted; // by the paint under way

    /** The pictures of what is in sight, enlarged to the size they are shown at, by the
        picture they were made from (held, so that it is not another picture's later). */
    std::map<const juce::ImagePixelData*, std::pair<juce::Image, juce::Image>> enlargedPictures;
    int enlargedSize = 0;

    /** The log's messages laid out at the panel's width, as they were last drawn. */
    struct LaidOutMessage
    {
        juce::String text;
        bool isWaiting = false;
        float width = 0.0f, scale = 0.0f;
        juce::TextLayout layout;
    };

    std::vector<std::unique_ptr<LaidOutMessage>> laidOut;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SidePanel)
};
