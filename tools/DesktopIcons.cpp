/*
 * Builds the desktop icons from drawings of the 'icon' picture: the game's own drawing and the
 * icon folder's icon_<n> drawings. They are kept in a map keyed by size, where a later drawing of
 * a size replaces an earlier one. Each target size then takes the largest drawing whose size
 * divides it, enlarged by whole pixels.
 */
#include "DesktopIcons.h"

#include <map>

namespace DesktopIcons
{
const std::vector<int>& sizes()
{
    static const std::vector<int> all { 16, 32, 48, 64, 128, 256 };
    return all;
}

std::vector<ArtSheet::Picture> render (const std::vector<ArtTile>& gameTiles, const juce::File& iconFolder,
                                       juce::StringArray& errors)
{
    // Every drawing of the icon, by its size.
    std::map<int, juce::Image> drawings;

    for (auto& tile : gameTiles)
        if (tile.name == "icon")
            drawings[tile.size] = ArtSource::render (tile);

    if (drawings.empty())
        errors.add ("the game's pictures have no 'icon' to make the desktop icons of");

    for (auto& tile : ArtSource::loadFolder (iconFolder, errors))
    {
        // A small drawing is used only if its name matches its size and it is below 32, e.g.
        // icon_24 of size 24; any other drawing is reported and skipped.
        if (tile.name == "icon_" + juce::String (tile.size) && tile.size < ArtTile::standardSize)
            drawings[tile.size] = ArtSource::render (tile);
        else
            errors.add (tile.fileName + ":" + juce::String (tile.line)
                        + ": the desktop icon's drawings are named icon_<n>"
                          " after their size n (below "
                        + juce::String (ArtTile::standardSize) + "), not '" + tile.name + "' of size "
                        + juce::String (tile.size));
    }

    std::vector<ArtSheet::Picture> icons;

    for (auto size : sizes())
    {
        // Searching the map from the largest size down finds the largest divisor. With drawings of
        // 16, 24 and 32, size 48 takes 24 at factor 2, size 256 takes 32 at factor 8, and size 16
        // takes 16 at factor 1.
        auto drawing =
            std::find_if (drawings.rbegin(), drawings.rend(), [size] (const auto& d) { return size % d.first == 0; });

        if (drawing == drawings.rend())
        {
            errors.add ("no drawing of the icon divides " + juce::String (size) + ": draw icon_<n> for it in "
                        + iconFolder.getFullPathName());
            continue;
        }

        auto factor = size / drawing->first;
        icons.push_back ({ "icon-" + juce::String (size),
                           factor == 1 ? drawing->second.createCopy() : ArtSource::enlarge (drawing->second, factor) });
    }

    return icons;
}
} // namespace DesktopIcons
