#pragma once

// What every fuzz target shares: the framework started once in a HOME of its own, and before each
// input an empty user folder, a fixed seed and fresh process-wide state, so that one input never
// sees what an earlier one left.

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <cstdint>

namespace FuzzHarness
{
/** Starts the framework and the temporary HOME on first use; empties the user folder. */
void beginInput();

/** Writes the input as a file of the user folder. */
void writeInput (const juce::String& fileName, const uint8_t* data, size_t size);

/** Paints the component whole into an image of its size, as a window would. */
void paint (juce::Component& component);

/** Stops the run with a message when an invariant does not hold: libFuzzer keeps the input. */
void check (bool condition, const char* what);
} // namespace FuzzHarness
