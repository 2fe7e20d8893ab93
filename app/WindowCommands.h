#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's own commands besides the framework's quit: full screen, the side panel,
    its messages' scrolling, the keys' help, a new game and the hall of past games. They sit in the
    "Application" category, show in the key setup and can be given other keys like the game's
    commands; their numbers are far from the game's (1 to 23) and from the framework's (0x1001 on). */
namespace WindowCommands
{
enum CommandId
{
    toggleFullScreen = 0x2001,
    toggleSidePanel = 0x2002,
    showHelp = 0x2003,
    olderMessages = 0x2004,
    newerMessages = 0x2005,
    newGame = 0x2006,
    pastGames = 0x2007
};

/** How many messages a key of the side panel's log scrolls it by. */
constexpr int messagesPerScroll = 5;

/** Every one of them, in the order the key setup lists them (full screen last, where players
    of earlier versions find it). */
juce::Array<juce::CommandID> all();

/** Fills in the framework's description of the command; other numbers get nothing. */
void fillInfo (int id, juce::ApplicationCommandInfo& info);
} // namespace WindowCommands
