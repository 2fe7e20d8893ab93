#pragma once

#include <juce_graphics/juce_graphics.h>

/** The game's built-in pictures, by their file name in resources/ ("wall_normal.png").

    Pictures come from the framework's image cache, which decodes each PNG once and shares it.
    A name that is not built in gives an empty image, which draws as nothing. */
namespace Pictures
{
juce::Image get (const char* fileName);

/** A picture that covers every pixel (a wall, a floor), without its alpha channel: it draws
    as a plain copy, much faster than a blend. Converted once and kept for the whole run. */
juce::Image getOpaque (const char* fileName);

/** Whether a picture of that name is built into the program. */
bool exists (const char* fileName);

/** The file names of all built-in pictures ("wall_normal.png", ...), in the build's order; the
    checks of the pictures walk this to find any that nothing uses. */
juce::StringArray allNames();
} // namespace Pictures
