#pragma once

#include "app/MainPanel.h"
#include "harness/QuitCommandTarget.h"

/** The game's 23 commands and the application's quit, registered as the window registers them,
    with the default keys: for tests and tools that load, edit and store key mappings without a
    window. */
class GameCommandSet
{
public:
    GameCommandSet();

    juce::KeyPressMappingSet& mappings() { return *commands.getKeyMappings(); }

private:
    MainPanel panel;
    QuitCommandTarget application;
    juce::ApplicationCommandManager commands;
};
