#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

/** One family's contact sheet: every picture at 1x on the normal floor and at 2x on each of the
    seven floors, with the kind's name under it, so a reader can check that every kind reads on
    every level and tell it from its neighbours. */
namespace FamilySheet
{
/** One row of pictures and its caption. A strip that is not shown on the floors draws its image
    once as it is (a patch of terrain, the big icon). */
struct Strip
{
    juce::Image image;
    juce::String caption;
    juce::String note; // said in grey after the caption, e.g. "unidentified"
    bool onFloors = true;
};

/** Strips that belong together and are never split over two columns: an item's two looks. */
struct Entry
{
    std::vector<Strip> strips;
};

struct Family
{
    juce::String fileName; // "sheet-creatures.png"
    juce::String title;
    std::vector<Entry> entries;
    int columns = 3;
};

/** The floors in the order the sheets show them: the six level styles, then 25 December. */
struct Floor
{
    const char* picture;
    const char* label;
};

const std::vector<Floor>& floors();

/** Draws the sheet, entries row by row, left to right. */
juce::Image draw (const Family& family);
} // namespace FamilySheet
