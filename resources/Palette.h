#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the game's own panels (the status panel, the rucksack, name entry, the
    achievements, the key setup), in one place. The look and feel sets the framework's colour ids
    from these, so the standard widgets wear the same beige. The panels read them here rather than
    through a look and feel's colour ids, because they are also painted where no game look and
    feel is set (the tests, the tools), and an id no look and feel knows reads as black. */
namespace Palette
{
inline const juce::Colour panel { 0xffeeece1 };       // the beige of every panel
inline const juce::Colour panelShadow { 0xffdadcc6 }; // its darker partner, for gradients
inline const juce::Colour frame { 0x40000000 };       // the thin outline inside a panel's edge
} // namespace Palette
