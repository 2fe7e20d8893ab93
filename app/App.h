#pragma once

#include "app/QuitSignals.h"
#include "app/StupidWindow.h"

/** The application: one window holding the whole game. */
class App final : public juce::JUCEApplication
{
public:
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

    const juce::String getApplicationName() override { return "Vusko"; }
    const juce::String getApplicationVersion() override { return "0.10"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }

    // The framework's quit, and full screen, the side panel and the help beside it.
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

private:
    std::unique_ptr<StupidWindow> window;
    std::unique_ptr<QuitSignals> quitSignals;
};
