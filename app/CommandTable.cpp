/*
 * Holds the fixed table of the game's commands, looked up by number or by short name. The table
 * also feeds each command's name, description, category and default keys to the framework's
 * command info. The rows are kept in number order without gaps, which lets find index the table
 * directly.
 */
#include "app/CommandTable.h"

namespace
{
// Builds a key press with no text character, matched by key code and modifiers only.
juce::KeyPress key (juce::juce_wchar character, juce::ModifierKeys modifiers = {})
{
    return juce::KeyPress ((int) character, modifiers, 0);
}

const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys alt (juce::ModifierKeys::altModifier);
} // namespace

// The table is built once, on the first call, and the same reference is returned after that.
const std::vector<CommandTable::Row>& CommandTable::rows()
{
    // Shift with "." arrives as "shift + >" on some keyboards, so the stairs have both keys.
    static const std::vector<Row> table = {
        { 1, "Move Down", "Moves the player down.", "Move", { key ('j') } },
        { 2, "Move Up", "Moves the player up.", "Move", { key ('k') } },
        { 3, "Move Left", "Moves the player left.", "Move", { key ('h') } },
        { 4, "Move Right", "Moves the player right.", "Move", { key ('l') } },
        { 5, "Move Down and Left", "Moves the player down and left.", "Move", { key ('b') } },
        { 6, "Move Down and Right", "Moves the player down and right.", "Move", { key ('n') } },
        { 7, "Move Up and Left", "Moves the player up and left.", "Move", { key ('y') } },
        { 8, "Move Up and Right", "Moves the player up and right.", "Move", { key ('u') } },
        { 9, "Rest", "Rest for 1 turn.", "Move", { key ('.') } },
        { 10, "Go Upstairs", "Go up to the previous level.", "Move", { key (',', shift), key ('<', shift) } },
        { 11, "Go Downstairs", "Go down to the next level.", "Move", { key ('.', shift), key ('>', shift) } },
        { 12, "Pick up", "Picks up anything on the ground.", "Do", { key (',') } },
        { 13, "Apply", "Apply an item in the inventory.", "Do", { key ('a') } },
        { 14, "Wield", "Specify a weapon to attack monsters with.", "Do", { key ('w') } },
        { 15, "Drop", "Drop an item from the inventory.", "Do", { key ('d') } },
        { 16, "Dance", "Do a little dance.", "Do", { key ('d', shift) } },
        { 17, "Look", "Look at the tile you're standing on.", "Do", { key (';') } },
        { 18, "Zap", "Fire a zapping weapon.", "Do", { key ('z') } },
        { 19, "Thing", "Um...", "Do", { key ('t') } },
        { 20, "Show Inventory", "Displays the player's inventory.", "Show", { key ('i') } },
        { 21,
          "Show Next Message",
          "Shows the next message, if there is one.",
          "Show",
          { juce::KeyPress (juce::KeyPress::spaceKey) } },
        { 22, "Show Previous Message", "Shows the previous messages.", "Show", { key ('p', ctrl) } },
        { 23, "Quit", "Quits the game, kills the player", "Game", { key ('q', alt) } },
    };

    return table;
}

const CommandTable::Row* CommandTable::find (int id)
{
    auto& table = rows();
    // The index relies on the number order: id 23 gives index 22. Numbers outside firstCommand to
    // lastCommand give nullptr.
    return (id >= firstCommand && id <= lastCommand) ? &table[(size_t) (id - firstCommand)] : nullptr;
}

// Searches linearly with an exact string comparison, and the first matching row wins.
int CommandTable::idForName (const juce::String& shortName)
{
    for (auto& row : rows())
        if (shortName == row.shortName)
            return row.id;

    // 0 means no command, since numbering starts at 1.
    return 0;
}

// For example, moveUpAndLeft (7) gives 6, and rest (9) gives -1.
int CommandTable::directionOf (int id)
{
    // Commands 1 to 8 carry the direction codes 0 to 7 in the same order.
    return (id >= moveDown && id <= moveUpAndRight) ? id - moveDown : -1;
}

void CommandTable::fillInfo (int id, juce::ApplicationCommandInfo& info)
{
    if (auto* row = find (id))
    {
        info.setInfo (row->shortName, row->description, row->category, 0);

        // Every listed key is registered, so the two stairs commands each get both of their keys.
        for (auto& keyPress : row->defaultKeys)
            info.addDefaultKeypress (keyPress.getKeyCode(), keyPress.getModifiers());
    }
}
