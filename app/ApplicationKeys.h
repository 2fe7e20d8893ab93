#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keys of the application's own commands (the "Application" category: quit, full screen and
    any added beside them), heard before an overlay's own keys. An overlay that takes every key
    (the rucksack closes on any key) would otherwise swallow them, while the application's
    commands are meant to act in every mode and every overlay. The game's commands are left to
    the overlay. */
class ApplicationKeys final : public juce::KeyListener
{
public:
    /** The commands listed are left to the overlay: their keys are its own while it is open (the
        hall of past games pages through its list with the keys that scroll the side panel's
        messages, which it covers). */
    explicit ApplicationKeys (juce::ApplicationCommandManager& commands,
                              juce::Array<juce::CommandID> leftToOverlay = {});

    /** Whether the key runs one of the application's commands. */
    bool isApplicationKey (const juce::KeyPress& key) const;

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;

    static constexpr const char* category = "Application";

private:
    juce::ApplicationCommandManager& commands;
    juce::Array<juce::CommandID> leftToOverlay;
};
