#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's own command besides the framework's quit: full screen. It sits in the
    "Application" category, shows in the key setup and can be given other keys like the game's
    commands; its number is far from theirs (1 to 23) and from the framework's (0x1001 on). */
namespace WindowCommands
{
enum CommandId
{
    toggleFullScreen = 0x2001
};

/** Fills in the framework's description of the command; other numbers get nothing. */
void fillInfo (int id, juce::ApplicationCommandInfo& info);
} // namespace WindowCommands
