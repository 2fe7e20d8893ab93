#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

/** A contact sheet for looking over the pictures: every tile at 1x on the normal floor, at 2x on
    every floor, on the unknown black and under the "remembered" shade, then a small map per
    level style. */
namespace ArtSheet
{
struct Picture
{
    juce::String name;
    juce::Image image;
};

/** Draws the sheet. With prefixes given, the table shows only the tiles whose names start with
    one of them, and the maps are left out (the floors still come from every picture). */
juce::Image render (const std::vector<Picture>& pictures, const juce::StringArray& onlyPrefixes = {});
} // namespace ArtSheet
