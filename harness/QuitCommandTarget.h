#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's quit as the real application offers it (ctrl + q, category "Application"),
    for tests and tools that load key mappings without an application. */
class QuitCommandTarget final : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo&) override { return true; }
};
