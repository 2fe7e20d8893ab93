/*
 * Derives from the framework's V2 look and overrides its drawing hooks for buttons, progress bars,
 * scroll bars, popup menus, the menu bar and combo boxes, plus the fonts, widths and window flags
 * those menus ask for. The framework calls these overrides whenever a component using this look
 * paints itself, so the object must outlive every component that uses it. The one piece of state
 * is an owned folder picture kept for the file browser's folder icon.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The game's look for the framework's widgets (buttons, the key editor, menus, scroll bars,
    text fields): the beige of the game's own panels, translucent black outlines and a light
    bevel, so the few standard widgets belong to the game. */
class QuilletLAF final : public juce::LookAndFeel_V2
{
public:
    QuilletLAF();
    ~QuilletLAF() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;
    void drawProgressBar (juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                          const juce::String& textToShow) override;
    void drawScrollbarButton (juce::Graphics&, juce::ScrollBar&, int width, int height, int buttonDirection,
                              bool isScrollbarVertical, bool isMouseOverButton, bool isButtonDown) override;
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                        bool isMouseDown) override;
    const juce::Drawable* getDefaultFolderImage() override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    juce::Font getPopupMenuFont() override;
    /* Answers the framework's question of which window style flags a popup menu's own window is
       created with. */
    int getMenuWindowFlags() override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOverBar,
                                juce::MenuBarComponent&) override;
    /* Together with getMenuBarFont, this sets how wide each menu bar title is laid out, so the two
       should change together. */
    int getMenuBarItemWidth (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;

private:
    /* Owned here, so the picture stays alive as long as the look and feel, and pointers the
       framework gets to it stay valid as long. */
    std::unique_ptr<juce::Drawable> folderImage;
};
