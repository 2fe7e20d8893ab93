#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The game's look for the framework's widgets: the beige of the game's own panels with
    translucent black outlines. */
class QuilletLAF final : public juce::LookAndFeel_V2
{
public:
    QuilletLAF();
};
