#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

/** The three full-screen pictures (title, story, game over), drawn with juce::Graphics and then
    pulled into the palette pixel by pixel. */
namespace ArtScreens
{
static constexpr int width = 800;
static constexpr int height = 513;

struct Screen
{
    juce::String name;
    juce::Image image;
};

/** Draws all three. Any broken promise about the areas the game draws over itself (the narrator's
    face, the scores) is added to errors. */
std::vector<Screen> render (juce::StringArray& errors);
} // namespace ArtScreens
