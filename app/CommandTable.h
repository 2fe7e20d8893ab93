#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The game's 23 commands: their numbers, names and default keys. */
namespace CommandTable
{
enum CommandId
{
    moveDown = 1,
    moveUp,
    moveLeft,
    moveRight,
    moveDownAndLeft,
    moveDownAndRight,
    moveUpAndLeft,
    moveUpAndRight,
    rest,
    goUpstairs,
    goDownstairs,
    pickUp,
    apply,
    wield,
    drop,
    dance,
    look,
    zap,
    thing,
    showInventory,
    showNextMessage,
    showPreviousMessage,
    quit,
    firstCommand = moveDown,
    lastCommand = quit
};

struct Row
{
    int id;
    const char* shortName;
    const char* description;
    const char* category;
    std::vector<juce::KeyPress> defaultKeys;
};

/** Every command in number order. */
const std::vector<Row>& rows();

/** The row of a command, or nullptr for numbers outside 1 to 23. */
const Row* find (int id);

/** The number of the command with this short name, or 0. */
int idForName (const juce::String& shortName);

/** The wanderer's direction code of a movement command (1 to 8), or -1 for any other. */
int directionOf (int id);

/** Fills in the framework's description of a command. */
void fillInfo (int id, juce::ApplicationCommandInfo& info);
} // namespace CommandTable
