#include "app/CreaturePiles.h"
#include "app/MapView.h"

#include <algorithm>

namespace
{
/** Whether a picture copied unscaled leaves every pixel either as it was or as the picture's:
    each of its pixels is opaque or clear, none half-transparent. */
bool isCrisp (const juce::Image& image)
{
    if (! image.hasAlphaChannel())
        return true;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (auto alpha = pixels.getPixelColour (x, y).getAlpha(); alpha != 0 && alpha != 255)
                return false;

    return true;
}

/** What a pile of creatures on one cell needs drawn, in order, for the very pixels that drawing
    every one of them gives. Crisp pictures copied unscaled: only the last copy of each picture
    shows, since an opaque pixel covers what lies below and a clear one leaves it. Otherwise a
    picture drawn over itself again and again blends each channel towards a fixed value, one step
    at least each time it changes, so after 256 copies in a row another changes nothing. */
std::vector<juce::Image> picturesOfPile (const std::vector<juce::Image>& pile, bool unscaled)
{
    // The last copy of each picture, in the order of those last copies.
    std::vector<juce::Image> lastCopies;

    for (auto i = pile.rbegin(); i != pile.rend(); ++i)
        if (std::find (lastCopies.begin(), lastCopies.end(), *i) == lastCopies.end())
            lastCopies.push_back (*i);

    std::reverse (lastCopies.begin(), lastCopies.end());

    auto copiedCrisp = [unscaled] (const juce::Image& image)
    {
        return unscaled && image.getWidth() == MapView::cellSize && image.getHeight() == MapView::cellSize
               && isCrisp (image);
    };

    if (std::all_of (lastCopies.begin(), lastCopies.end(), copiedCrisp))
        return lastCopies;

    constexpr int settledAfter = 256;
    std::vector<juce::Image> shown;
    int run = 0;

    for (size_t i = 0; i < pile.size(); ++i)
    {
        run = i > 0 && pile[i] == pile[i - 1] ? run + 1 : 1;

        if (run <= settledAfter)
            shown.push_back (pile[i]);
    }

    return shown;
}
} // namespace

CreaturePiles::Standing CreaturePiles::standingOf (const Monster& creature)
{
    return { &creature, &typeid (creature), creature.x, creature.y };
}

void CreaturePiles::update (const juce::OwnedArray<Monster>& creatures, bool unscaled)
{
    if (! isUpToDate (creatures, unscaled))
        group (creatures, unscaled);
}

const std::vector<juce::Image>& CreaturePiles::picturesAt (int x, int y) const
{
    if (LevelMap::isInside (x, y))
        return cells[(size_t) (y * LevelMap::width + x)];

    auto found = offTheGrid.find ({ x, y });
    return found != offTheGrid.end() ? found->second : nothing;
}

bool CreaturePiles::isUpToDate (const juce::OwnedArray<Monster>& creatures, bool unscaled) const
{
    if (unscaled != groupedUnscaled || (size_t) creatures.size() != grouped.size())
        return false;

    for (size_t i = 0; i < grouped.size(); ++i)
        if (! (standingOf (*creatures.getUnchecked ((int) i)) == grouped[i]))
            return false;

    return true;
}

void CreaturePiles::group (const juce::OwnedArray<Monster>& creatures, bool unscaled)
{
    grouped.clear();
    groupedUnscaled = unscaled;
    offTheGrid.clear();

    for (auto& cell : cells)
        cell.clear();

    for (auto* creature : creatures)
    {
        grouped.push_back (standingOf (*creature));

        if (LevelMap::isInside (creature->x, creature->y))
            cells[(size_t) (creature->y * LevelMap::width + creature->x)].push_back (creature->getImage());
        else
            offTheGrid[{ creature->x, creature->y }].push_back (creature->getImage());
    }

    for (auto& cell : cells)
        if (cell.size() > 1)
            cell = picturesOfPile (cell, unscaled);

    for (auto& [where, pile] : offTheGrid)
        if (pile.size() > 1)
            pile = picturesOfPile (pile, unscaled);
}
