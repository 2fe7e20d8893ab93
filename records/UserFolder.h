#pragma once

#include <juce_core/juce_core.h>

/** The game's own folder ".Vusko" in the user's application-data folder, created when missing.
    Every file the game keeps lives directly in it. */
juce::File getUserFolder();

/** userFolder / "Keys.mappings". */
juce::File getKeyMappingsFile();

/** Writes the bytes to a temporary file beside the target and renames it over the target, so a
    failed write leaves the old file whole. Returns false when nothing was replaced. */
bool replaceFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes);
