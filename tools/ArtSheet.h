#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

/** A contact sheet for looking over the pictures: every tile at 2x on every floor, on the
    unknown black and under the "remembered" shade, then a small map per level style. */
namespace ArtSheet
{
struct Picture
{
    juce::String name;
    juce::Image image;
};

juce::Image render (const std::vector<Picture>& pictures);
} // namespace ArtSheet
