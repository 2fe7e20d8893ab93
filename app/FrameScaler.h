#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Shows a picture at another size, crisply.

    A whole factor copies every pixel into an s x s block, exactly. Any other factor is "sharp
    bilinear": in effect the picture is first copied up by the next whole factor, then smoothly
    brought down to the size wanted, so only a seam of at most one pixel between two source
    pixels is a blend of them and everything else stays a plain copy. Smaller than the source,
    the picture is shrunk smoothly (plain bilinear).

    Both pictures are ARGB. The tables for a pair of sizes are made once, in setSizes. */
class FrameScaler
{
public:
    void setSizes (int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

    /** The whole factor from source to target (the same across and down), or 0 when there is
        none. */
    int getWholeFactor() const { return wholeFactor; }

    /** The source pixels that the target pixels in this area are made from. */
    juce::Rectangle<int> sourceAreaFor (juce::Rectangle<int> targetArea) const;

    /** Writes the scaled picture's pixels in targetArea (cut to the picture) from the source,
        each pixel (x, y) to (x, y) + targetOrigin of the target. The source must have the size
        given to setSizes; the target may be any ARGB picture (pixels that would fall outside it
        are left out). */
    void scale (const juce::Image::BitmapData& source, juce::Image::BitmapData& target, juce::Rectangle<int> targetArea,
                juce::Point<int> targetOrigin = {});

private:
    /** One target column (or row): the two source columns it is made of, and how much of the
        second goes in (0 to 256; 0 means a plain copy of the first). */
    struct Tap
    {
        int first = 0;
        int second = 0;
        juce::uint32 weight = 0;
    };

    static std::vector<Tap> makeTaps (int sourceLength, int targetLength);

    void replicate (const juce::Image::BitmapData& source, juce::Image::BitmapData& target, juce::Rectangle<int> area,
                    juce::Point<int> origin) const;
    void resample (const juce::Image::BitmapData& source, juce::Image::BitmapData& target, juce::Rectangle<int> area,
                   juce::Point<int> origin);
    const juce::uint32* sourceRowAcross (const juce::Image::BitmapData& source, int row, juce::Rectangle<int> area);

    int sourceWidth = 0, sourceHeight = 0, targetWidth = 0, targetHeight = 0;
    int wholeFactor = 0;
    std::vector<Tap> columns, rows;

    // The last two source rows brought to the target's width (for the columns of one area).
    std::vector<juce::uint32> acrossRows[2];
    int acrossRowIndex[2] = { -1, -1 };
    int lastAcross = 0;
};
