#include "app/App.h"

#include "app/CommandLine.h"
#include "app/WindowCommands.h"
#include "records/UserFolder.h"

#include <iostream>

void App::initialise (const juce::String&)
{
    // Nothing is made, not even the user folder, when there is no screen to play on.
    if (! CommandLine::hasScreen (std::cerr))
    {
        setApplicationReturnValue (1);
        quit();
        return;
    }

    // Writes killed half-way (a crash, a power cut) leave their temporary files behind.
    removeStaleTemporaryFiles();

    // A logout, a shutdown or kill closes the game as its close button does.
    quitSignals = std::make_unique<QuitSignals> ([this] { systemRequestedQuit(); });
    window = std::make_unique<StupidWindow>();
}

void App::shutdown()
{
    // The signals are still caught while the window writes its files: one arriving then cannot
    // cut them short.
    window.reset();
    quitSignals.reset();
}

void App::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    juce::JUCEApplication::getAllCommands (commands);
    commands.addArray (WindowCommands::all());
}

void App::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (WindowCommands::all().contains (commandID))
        WindowCommands::fillInfo (commandID, result);
    else
        juce::JUCEApplication::getCommandInfo (commandID, result);
}

bool App::perform (const InvocationInfo& info)
{
    if (! WindowCommands::all().contains (info.commandID))
        return juce::JUCEApplication::perform (info);

    if (window == nullptr)
        return true;

    if (info.commandID == WindowCommands::toggleFullScreen)
        window->setFullScreenMode (! window->isFullScreenMode());
    else if (info.commandID == WindowCommands::toggleSidePanel)
        window->toggleSidePanel();
    else if (info.commandID == WindowCommands::olderMessages)
        window->scrollMessages (WindowCommands::messagesPerScroll);
    else if (info.commandID == WindowCommands::newerMessages)
        window->scrollMessages (-WindowCommands::messagesPerScroll);
    else if (info.commandID == WindowCommands::newGame)
        window->startNewGame();
    else if (info.commandID == WindowCommands::pastGames)
        window->togglePastGames();
    else
        window->toggleHelp();

    return true;
}
