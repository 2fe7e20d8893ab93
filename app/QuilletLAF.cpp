/*
 * A beige look-and-feel for the game's widgets: the constructor sets the colour IDs that the
 * drawing methods and the stock widgets later read through findColour, and each override paints
 * one widget from the size it is given. Buttons, the menu bar and popup menus share one scheme, a
 * top-to-bottom brightness gradient with a light edge at the top and left and a dark one at the
 * bottom and right. The folder picture is built on first request and kept by the look-and-feel.
 */
#include "app/QuilletLAF.h"

#include "resources/Palette.h"

#include "resources/Pictures.h"

namespace
{
const auto& beige = Palette::panel;
const auto& beigeShadow = Palette::panelShadow;
} // namespace

QuilletLAF::QuilletLAF()
{
    // Both states share one colour, so a toggled text button shows no change of colour.
    setColour (juce::TextButton::buttonColourId, beige);
    setColour (juce::TextButton::buttonOnColourId, beige);
    setColour (juce::PopupMenu::backgroundColourId, beige);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::frame);
    setColour (juce::AlertWindow::backgroundColourId, beige);
    // drawComboBox fills its button area from TextButton::buttonColourId instead, which is the
    // same beige.
    setColour (juce::ComboBox::buttonColourId, beige);
    setColour (juce::TextEditor::highlightColourId, juce::Colour (0xb0b0b0ff));
    setColour (juce::TextEditor::focusedOutlineColourId, Palette::frame);
    setColour (0x1000540, juce::Colour (0xffd7d1b5)); // set by number: no widget names it
    // drawProgressBar reads these two through the bar's findColour.
    setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xffd7d1b5));
    setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xb0b0b0ff));
}

QuilletLAF::~QuilletLAF() = default;

void QuilletLAF::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                       bool isMouseOverButton, bool isButtonDown)
{
    auto w = (float) button.getWidth();
    auto h = (float) button.getHeight();
    // Inset by one pixel so the one-pixel outline fits: an 80 by 24 button gets a body 78 by 22 at
    // (1, 1).
    juce::Rectangle<float> body (1.0f, 1.0f, w - 2.0f, h - 2.0f);

    // Slightly brighter than the colour at the top, 0.8 of it at the bottom.
    g.setGradientFill (juce::ColourGradient (backgroundColour.withMultipliedBrightness (1.05f), 0.0f, 1.0f,
                                             backgroundColour.withMultipliedBrightness (0.8f), 0.0f, h - 1.0f, false));
    g.fillRoundedRectangle (body, 4.0f);

    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (body, 4.0f, 1.0f);

    // The hover ring sits one pixel inside the outline and is three pixels thick.
    if (isMouseOverButton)
    {
        g.setColour (juce::Colour (0xb0b0b0ff));
        g.drawRoundedRectangle ({ 2.0f, 2.0f, w - 4.0f, h - 4.0f }, 4.0f, 3.0f);
    }

    // The bevel: a light upper-left edge and a dark lower-right one, swapped while pressed.
    auto light = juce::Colour (isMouseOverButton ? 0x60ffffff : 0xb0ffffff);
    auto dark = juce::Colour (0x20000000);
    // While hovered, the light edge is fainter.
    auto upperLeft = isButtonDown ? dark : light;
    auto lowerRight = isButtonDown ? light : dark;

    g.setColour (upperLeft);
    // Each edge stops a pixel short of the corners so the four lines do not overlap: on an 80 by
    // 24 button the top one runs from (3, 2) to (77, 2).
    g.drawLine (3.0f, 2.0f, w - 3.0f, 2.0f);
    g.drawLine (2.0f, 3.0f, 2.0f, h - 3.0f);
    g.setColour (lowerRight);
    g.drawLine (3.0f, h - 2.0f, w - 3.0f, h - 2.0f);
    g.drawLine (w - 2.0f, 3.0f, w - 2.0f, h - 3.0f);
}

void QuilletLAF::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isButtonDown)
{
    auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    // A disabled button draws the same colour at half opacity.
    g.setColour (button.findColour (juce::TextButton::textColourOffId).withAlpha (button.isEnabled() ? 1.0f : 0.5f));

    auto yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    auto cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    auto fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    auto leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    auto rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    // For an 80 by 24 button: 30% of the height is 7, so yIndent is 4; cornerSize is 12; with a
    // 15-high font fontHeight is 9 and leftIndent is min (9, 2 + 12 / 2) = 8, or 5 when connected
    // on the left, leaving 64 pixels for text.
    auto textWidth = button.getWidth() - leftIndent - rightIndent;
    auto push = isButtonDown ? 1 : 0; // the text sinks with the button

    // A button narrower than its indents draws no text.
    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent + push, yIndent + push, textWidth,
                          button.getHeight() - yIndent * 2, juce::Justification::centred, 2, 0.7f);
}

void QuilletLAF::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                                  const juce::String& textToShow)
{
    g.fillAll (bar.findColour (juce::ProgressBar::backgroundColourId));

    // Only a progress between 0 and 1 draws a fill; any other value, such as a negative one,
    // leaves just the background and frame.
    if (progress >= 0.0 && progress <= 1.0)
    {
        g.setColour (bar.findColour (juce::ProgressBar::foregroundColourId));
        // The fill stays inside the one-pixel frame: a 102-wide bar at 0.5 fills 50 pixels from x
        // = 1.
        g.fillRect (1, 1, juce::roundToInt ((width - 2) * progress), height - 2);
    }

    g.setColour (juce::Colour (0x80000000));
    g.drawRect (0, 0, width, height, 1);

    if (textToShow.isNotEmpty())
    {
        g.setColour (juce::Colours::black);
        // The text is 60% of the bar's height.
        g.setFont ((float) height * 0.6f);
        g.drawText (textToShow, 0, 0, width, height, juce::Justification::centred, false);
    }
}

void QuilletLAF::drawScrollbarButton (juce::Graphics& g, juce::ScrollBar&, int width, int height, int buttonDirection,
                                      bool, bool isMouseOverButton, bool isButtonDown)
{
    g.setGradientFill (juce::ColourGradient (beige, 0.0f, 0.0f, beigeShadow, 0.0f, (float) height, false));
    g.fillRect (0, 0, width, height);
    g.setColour (juce::Colour (0x30000000));
    g.drawRect (0, 0, width, height, 1);

    // The arrow, pointing the way the button scrolls.
    auto w = (float) width, h = (float) height;
    juce::Path arrow;

    // Each triangle's tip shows the direction: 0 has it at the top centre, 1 at the right, 2 at
    // the bottom, and any other value at the left.
    switch (buttonDirection)
    {
        case 0: arrow.addTriangle (w * 0.5f, h * 0.2f, w * 0.1f, h * 0.7f, w * 0.9f, h * 0.7f); break;
        case 1: arrow.addTriangle (w * 0.8f, h * 0.5f, w * 0.3f, h * 0.1f, w * 0.3f, h * 0.9f); break;
        case 2: arrow.addTriangle (w * 0.5f, h * 0.8f, w * 0.1f, h * 0.3f, w * 0.9f, h * 0.3f); break;
        default: arrow.addTriangle (w * 0.2f, h * 0.5f, w * 0.7f, h * 0.1f, w * 0.7f, h * 0.9f); break;
    }

    // The arrow's shade steps with the state: pressed, then hovered, then neither.
    g.setColour (juce::Colour (isButtonDown ? 0xc0000000 : (isMouseOverButton ? 0xa0000000 : 0x80000000)));
    g.fillPath (arrow);
}

void QuilletLAF::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver, bool)
{
    // The track's gradient runs across its thickness: left to right for a vertical bar, top to
    // bottom for a horizontal one.
    g.setGradientFill (juce::ColourGradient (beigeShadow, (float) x, (float) y, beige,
                                             isScrollbarVertical ? (float) (x + width) : (float) x,
                                             isScrollbarVertical ? (float) y : (float) (y + height), false));
    g.fillRect (x, y, width, height);
    g.setColour (juce::Colour (0x30000000));
    g.drawRect (x, y, width, height, 1);

    // With no thumb only the track is drawn.
    if (thumbSize <= 0)
        return;

    // The thumb is inset 2 pixels across the bar and 1 along it: a vertical bar 14 wide with a
    // thumb at 40, 30 long, gets (x + 2, 41, 10, 28).
    auto thumb = isScrollbarVertical ? juce::Rectangle<int> (x + 2, thumbStartPosition + 1, width - 4, thumbSize - 2)
                                     : juce::Rectangle<int> (thumbStartPosition + 1, y + 2, thumbSize - 2, height - 4);

    // Hovering darkens the thumb's far corner by 5%.
    g.setGradientFill (juce::ColourGradient (beige, (float) thumb.getX(), (float) thumb.getY(),
                                             isMouseOver ? beigeShadow.darker (0.05f) : beigeShadow,
                                             (float) thumb.getRight(), (float) thumb.getBottom(), false));
    g.fillRoundedRectangle (thumb.toFloat(), 3.0f);
    g.setColour (juce::Colour (0x80000000));
    g.drawRoundedRectangle (thumb.toFloat(), 3.0f, 1.0f);
}

const juce::Drawable* QuilletLAF::getDefaultFolderImage()
{
    // Built on the first call and kept in folderImage; later calls return the same pointer, which
    // stays owned by the look-and-feel.
    if (folderImage == nullptr)
    {
        auto image = std::make_unique<juce::DrawableImage>();
        image->setImage (Pictures::get ("folder.png"));
        folderImage = std::move (image);
    }

    return folderImage.get();
}

void QuilletLAF::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));

    // The buttons' bevel, one pixel inside the outer frame: the light edge on the top and left,
    // the dark edge on the bottom and right.
    g.setColour (juce::Colour (0xb0ffffff));
    g.drawHorizontalLine (1, 1.0f, (float) width - 1.0f);
    g.drawVerticalLine (1, 1.0f, (float) height - 1.0f);
    g.setColour (juce::Colour (0x20000000));
    g.drawHorizontalLine (height - 2, 1.0f, (float) width - 1.0f);
    g.drawVerticalLine (width - 2, 1.0f, (float) height - 1.0f);

    g.setColour (juce::Colour (0x60000000));
    g.drawRect (0, 0, width, height, 1);
}

// The same size getMenuBarFont returns.
juce::Font QuilletLAF::getPopupMenuFont() { return juce::Font (15.0f, juce::Font::plain); }

// No window flags, so menu windows get none of the peer's optional styles, such as a drop shadow.
int QuilletLAF::getMenuWindowFlags() { return 0; }

void QuilletLAF::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool, juce::MenuBarComponent&)
{
    // The buttons' gradient, with a single dark line along the bottom.
    g.setGradientFill (juce::ColourGradient (beige.withMultipliedBrightness (1.05f), 0.0f, 0.0f,
                                             beige.withMultipliedBrightness (0.8f), 0.0f, (float) height, false));
    g.fillRect (0, 0, width, height);
    g.setColour (juce::Colour (0x30000000));
    g.drawHorizontalLine (height - 1, 0.0f, (float) width);
}

int QuilletLAF::getMenuBarItemWidth (juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText)
{
    // Text width plus the bar's height minus 8 as padding: a label 40 pixels wide on a 24-high bar
    // gives 56. It measures with getMenuBarFont, the same font drawMenuBarItem draws with, so the
    // text fits.
    return getMenuBarFont (menuBar, itemIndex, itemText).getStringWidth (itemText) + menuBar.getHeight() - 8;
}

juce::Font QuilletLAF::getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&)
{
    return juce::Font (15.0f, juce::Font::plain);
}

void QuilletLAF::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex, const juce::String& itemText,
                                  bool isMouseOverItem, bool isMenuOpen, bool, juce::MenuBarComponent& menuBar)
{
    // A disabled bar shows faded text and no highlight, even for an open or hovered item.
    if (! menuBar.isEnabled())
    {
        g.setColour (menuBar.findColour (juce::PopupMenu::textColourId).withMultipliedAlpha (0.5f));
    }
    else if (isMenuOpen || isMouseOverItem)
    {
        g.fillAll (menuBar.findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.setColour (menuBar.findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (menuBar.findColour (juce::PopupMenu::textColourId));
    }

    g.setFont (getMenuBarFont (menuBar, itemIndex, itemText));
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

void QuilletLAF::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                               int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));

    // Pressed, the button area darkens to 90%.
    g.setColour (
        box.findColour (juce::TextButton::buttonColourId).withMultipliedBrightness (isButtonDown ? 0.9f : 1.0f));
    g.fillRect (buttonX, buttonY, buttonW, buttonH);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);

    juce::Path arrow;
    // A downward triangle from 40% to 65% of the button's height: a 20 by 20 button at (100, 0)
    // gets corners (106, 8) and (114, 8) and its tip at (110, 13).
    arrow.addTriangle ((float) buttonX + (float) buttonW * 0.3f, (float) buttonY + (float) buttonH * 0.4f,
                       (float) buttonX + (float) buttonW * 0.7f, (float) buttonY + (float) buttonH * 0.4f,
                       (float) buttonX + (float) buttonW * 0.5f, (float) buttonY + (float) buttonH * 0.65f);
    g.setColour (juce::Colour (0x80000000));
    g.fillPath (arrow);
}
