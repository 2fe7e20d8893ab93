#include "app/WindowCommands.h"

void WindowCommands::fillInfo (int id, juce::ApplicationCommandInfo& info)
{
    if (id != toggleFullScreen)
        return;

    info.setInfo ("Full Screen", "Switches between full screen and the window.", "Application", 0);
    info.addDefaultKeypress (juce::KeyPress::F11Key, juce::ModifierKeys::noModifiers);
}
