/*
 * Describes the application's window commands to the framework's command manager: all() gives
 * their numbers for registration and the key setup, and fillInfo() gives each one its name,
 * description, category and default keys.
 */
#include "app/WindowCommands.h"

juce::Array<juce::CommandID> WindowCommands::all()
{
    return { toggleSidePanel, olderMessages, newerMessages, showHelp, newGame, pastGames, toggleFullScreen };
}

void WindowCommands::fillInfo (int id, juce::ApplicationCommandInfo& info)
{
    constexpr auto none = juce::ModifierKeys::noModifiers;

    // Every branch uses the Application category and no flags, so all seven commands show together
    // in the key setup.
    if (id == toggleFullScreen)
    {
        info.setInfo ("Full Screen", "Switches between full screen and the window.", "Application", 0);
        info.addDefaultKeypress (juce::KeyPress::F11Key, none);
    }
    else if (id == toggleSidePanel)
    {
        info.setInfo ("Side Panel", "Shows or hides the panel of messages, the wanderer and what it sees.",
                      "Application", 0);
        // Tab is bound with no modifier, and a key press matches only with the same modifiers, so
        // a shifted Tab does not trigger this default.
        info.addDefaultKeypress (juce::KeyPress::tabKey, none);
    }
    else if (id == olderMessages)
    {
        info.setInfo ("Older Messages", "Scrolls the side panel's messages back.", "Application", 0);
        info.addDefaultKeypress (juce::KeyPress::pageUpKey, none);
    }
    else if (id == newerMessages)
    {
        info.setInfo ("Newer Messages", "Scrolls the side panel's messages on.", "Application", 0);
        info.addDefaultKeypress (juce::KeyPress::pageDownKey, none);
    }
    else if (id == showHelp)
    {
        // No game command has '?' (shift and '/' on most keyboards).
        info.setInfo ("Help", "Shows or hides the list of the keys over the game.", "Application", 0);
        info.addDefaultKeypress (juce::KeyPress::F1Key, none);
        // Both '/' and '?' are listed with shift, so the binding matches whichever of the two
        // characters a shifted press reports.
        info.addDefaultKeypress ('/', juce::ModifierKeys::shiftModifier);
        info.addDefaultKeypress ('?', juce::ModifierKeys::shiftModifier);
    }
    else if (id == newGame)
    {
        info.setInfo ("New Game", "Starts a new game from the title or the game-over page.", "Application", 0);
        info.addDefaultKeypress ('n', juce::ModifierKeys::ctrlModifier);
    }
    else if (id == pastGames)
    {
        info.setInfo ("Past Games", "Shows or hides the games kept, their records and the high scores.", "Application",
                      0);
        info.addDefaultKeypress (juce::KeyPress::F2Key, none);
    }
}
