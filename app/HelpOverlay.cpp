/*
 * Draws the key help over the whole window, sizing every length and font in the game's pixels
 * multiplied by scale (units), so it grows with the game's picture; setGameScale repaints only
 * when the scale changes. An ApplicationKeys listener is attached to the overlay and hears each
 * key before keyPressed, so the application's commands act while the help is shown. Any key that
 * reaches keyPressed calls onDismiss and is consumed there.
 */
#include "app/HelpOverlay.h"

#include "app/KeysList.h"
#include "app/WindowCommands.h"
#include "resources/Palette.h"

HelpOverlay::HelpOverlay (juce::ApplicationCommandManager& commandManager)
    : commands (commandManager), applicationKeys (commandManager)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    // Heard before keyPressed: the application's commands act while the help is shown.
    addKeyListener (&applicationKeys);
}

// The listener is removed before its member, applicationKeys, is destroyed with the overlay.
HelpOverlay::~HelpOverlay() { removeKeyListener (&applicationKeys); }

void HelpOverlay::setGameScale (float newScale)
{
    if (newScale != scale)
    {
        scale = newScale;
        repaint();
    }
}

void HelpOverlay::paint (juce::Graphics& g)
{
    const auto lineHeight = units (22.0f);
    const auto edge = juce::roundToInt (units (3.0f));

    g.fillAll (Palette::panel);
    g.setColour (Palette::frame);
    // The frame is at least one window pixel wide even when the scale is below 1; at scale 2.4 it
    // is 2.
    g.drawRect (getLocalBounds().reduced (edge), juce::jmax (1, juce::roundToInt (scale)));

    auto inside = getLocalBounds().reduced (juce::roundToInt (units (24.0f)), juce::roundToInt (units (16.0f)));
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (units (22.0f), juce::Font::bold));
    g.drawText ("Keys", inside.removeFromTop (juce::roundToInt (lineHeight * 1.5f)), juce::Justification::centredLeft,
                false);

    g.setFont (juce::Font (units (14.0f), juce::Font::italic));
    // The closing hint names the first key of the help command itself; with none mapped it says
    // any key.
    auto closing = KeysList::firstKeyOf (commands, WindowCommands::showHelp);
    g.drawText ((closing.isEmpty() ? juce::String ("Any key") : closing + " or any other key") + " closes this list.",
                inside.removeFromBottom (juce::roundToInt (lineHeight)), juce::Justification::centredLeft, false);

    KeysList::paint (g, inside, commands, lineHeight, 2);
}

bool HelpOverlay::keyPressed (const juce::KeyPress&)
{
    if (onDismiss != nullptr)
        onDismiss();

    // Every key is consumed here, so none goes on to the game.
    return true;
}
