#pragma once

#include "app/QuilletLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>

class GameRecorder;
class MainPanel;

/** The game's one window: it owns the command manager with the key mappings, the look and feel
    and, as its content, the game panel. It keeps the player's keys in "Keys.mappings", and a
    record and a recording of every game it plays. */
class StupidWindow final : public juce::DialogWindow
{
public:
    StupidWindow();
    ~StupidWindow() override;

    void closeButtonPressed() override;

    MainPanel& getPanel();
    juce::ApplicationCommandManager& getCommandManager() { return commandManager; }

    /** Writes the mappings that differ from the default keys, replacing the file whole. */
    static void saveKeyMappings (juce::KeyPressMappingSet& mappings);

    /** Restores the mappings from the file, or writes the file when there is none. */
    static void loadKeyMappings (juce::KeyPressMappingSet& mappings);

private:
    juce::ApplicationCommandManager commandManager;
    std::unique_ptr<QuilletLAF> lookAndFeel;
    std::unique_ptr<GameRecorder> recorder;
};
