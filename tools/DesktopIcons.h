#pragma once

#include "ArtSheet.h"
#include "ArtSource.h"

#include <vector>

/** The application icon at the sizes desktops look for (16, 32, 48, 64, 128 and 256 pixels), for
    the menu entry of an installed game. Every size is a drawing enlarged by whole pixels, so each
    stays as crisp as the pixel art: the largest drawing whose size divides the icon's. The drawings
    are the game's own 32 x 32 "icon" and, for the sizes 32 does not divide, the small drawings
    "icon_<n>" of the icon folder's *.txt files (16 x 16 for 16, 24 x 24 for 48). */
namespace DesktopIcons
{
const std::vector<int>& sizes();

/** The icons as pictures named "icon-<size>". gameTiles are the game's pictures (for "icon");
    the small drawings are read from iconFolder. Problems are added to errors. */
std::vector<ArtSheet::Picture> render (const std::vector<ArtTile>& gameTiles, const juce::File& iconFolder,
                                       juce::StringArray& errors);
} // namespace DesktopIcons
