#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

/** One picture as written in an art file: a name, where it was written, and its rows of legend
    characters: 32 rows of 32 for the game's pictures, fewer for the small drawings of the desktop
    icon ("size <n>"). */
struct ArtTile
{
    static constexpr int standardSize = 32;
    static constexpr int smallestSize = 8;

    int size = standardSize;

    juce::String name;
    juce::String fileName;
    int line = 0; // the line of the "tile" header, for messages
    bool outline = true;
    juce::StringArray rows;

    // "enlarged <name> <factor>": also write the picture under that name, every pixel made a
    // factor x factor square (nearest neighbour), e.g. the big application icon.
    juce::String enlargedName;
    int enlargedFactor = 0;
};

/** Reads and checks the art files, and turns a tile into an image. */
namespace ArtSource
{
/** Reads every *.txt file in folder, in name order. Problems are added to errors as
    "file:line: message"; tiles with problems are left out. */
std::vector<ArtTile> loadFolder (const juce::File& folder, juce::StringArray& errors);

/** Reads one file's text; fileName is only used in messages. */
std::vector<ArtTile> parse (const juce::String& text, const juce::String& fileName, juce::StringArray& errors);

/** Adds an error for every name used twice. */
void checkNamesAreUnique (const std::vector<ArtTile>& tiles, juce::StringArray& errors);

/** Hints that do not stop rendering, e.g. an outlined picture that touches the border, where
    the outline has no room. */
juce::StringArray lint (const ArtTile& tile);

/** The tile's pixels, with the black outline added round the opaque pixels if the tile asks for it. */
juce::Image render (const ArtTile& tile);

/** The image with every pixel made a factor x factor square: crisp, no smoothing. */
juce::Image enlarge (const juce::Image& image, int factor);
} // namespace ArtSource
