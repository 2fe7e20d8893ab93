#pragma once

#include <juce_core/juce_core.h>

/** The two file-system steps the game takes below the framework, the same on every system and
    with any letters in the path. */

/** Moves the file to the target's name in one step, replacing the target when it exists (as
    rename() does on Linux; on Windows rename() refuses an existing target). Returns false when
    nothing was moved. */
bool renameReplacing (const juce::File& from, const juce::File& to);

/** True for a regular file: never for a folder, a pipe or a device, which would block the game
    when opened or never end. */
bool isRegularFile (const juce::File& file);
