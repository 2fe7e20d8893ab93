// The pixel loops behind the scaled window, on pictures made for them.

#include "app/FrameScaler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
// Fills every pixel with a random colour whose top byte is forced to 0xff, so the picture is fully
// opaque. The fixed seed makes every call build the same picture, so a failure shows up again on
// the next run.
juce::Image randomPicture (int width, int height)
{
    juce::Image picture (juce::Image::ARGB, width, height, false);
    juce::Random random (42);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt() | 0xff000000u));

    return picture;
}

// Scales the whole source into a new picture of the asked size. setSizes is given both sizes
// before scale runs, and the two bitmaps stay locked, one for reading and one for writing, only
// for that one call.
juce::Image scaled (const juce::Image& source, int width, int height)
{
    juce::Image target (juce::Image::ARGB, width, height, true);
    FrameScaler scaler;
    scaler.setSizes (source.getWidth(), source.getHeight(), width, height);
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out (target, juce::Image::BitmapData::writeOnly);
    scaler.scale (in, out, { width, height });
    return target;
}
} // namespace

TEST (FrameScaler, EveryPixelIsAMixOfTheSourcePixelsAroundIt)
{
    auto source = randomPicture (80, 60);

    for (auto size : { juce::Point<int> (144, 108), juce::Point<int> (100, 75), juce::Point<int> (64, 48) })
    {
        SCOPED_TRACE (size.toString());
        auto target = scaled (source, size.x, size.y);
        int outside = 0;

        for (int y = 0; y < size.y; ++y)
        {
            for (int x = 0; x < size.x; ++x)
            {
                // The source pixels whose middles are nearest: at most one apart each way.
                auto sx = (int) std::floor ((x + 0.5) * 80.0 / size.x - 0.5);
                auto sy = (int) std::floor ((y + 0.5) * 60.0 / size.y - 0.5);
                auto pixel = target.getPixelAt (x, y);
                // Each channel starts at the far end of its range, so the first neighbour read
                // sets both its lowest and its highest.
                std::array<int, 4> lowest { 255, 255, 255, 255 }, highest { 0, 0, 0, 0 };

                // A 4 by 4 window, sx − 1 to sx + 2 and sy − 1 to sy + 2. An output channel
                // outside the lowest to highest of these 16 pixels counts as outside.
                for (int j = sy - 1; j <= sy + 2; ++j)
                {
                    for (int i = sx - 1; i <= sx + 2; ++i)
                    {
                        // jlimit clamps to the 80 by 60 source, so a window that runs off the edge
                        // reads the edge pixel again.
                        auto near = source.getPixelAt (juce::jlimit (0, 79, i), juce::jlimit (0, 59, j));
                        const int channels[] = { near.getRed(), near.getGreen(), near.getBlue(), near.getAlpha() };

                        for (int c = 0; c < 4; ++c)
                        {
                            lowest[(size_t) c] = juce::jmin (lowest[(size_t) c], channels[c]);
                            highest[(size_t) c] = juce::jmax (highest[(size_t) c], channels[c]);
                        }
                    }
                }

                const int mine[] = { pixel.getRed(), pixel.getGreen(), pixel.getBlue(), pixel.getAlpha() };

                for (int c = 0; c < 4; ++c)
                    outside += (mine[c] < lowest[(size_t) c] || mine[c] > highest[(size_t) c]) ? 1 : 0;
            }
        }

        EXPECT_EQ (outside, 0);
    }
}

TEST (FrameScaler, OneColourStaysExactlyThatColourAtAnySize)
{
    juce::Image source (juce::Image::ARGB, 80, 60, false);
    // A picture of one opaque colour: any mix of its pixels can only give that colour back.
    source.clear (source.getBounds(), juce::Colour (0xff123456));

    // Sizes include 333 by 250, which is no whole multiple of 80 by 60, and a shrink to 64 by 48.
    for (auto size : { juce::Point<int> (144, 108), juce::Point<int> (160, 120), juce::Point<int> (64, 48),
                       juce::Point<int> (333, 250) })
    {
        SCOPED_TRACE (size.toString());
        auto target = scaled (source, size.x, size.y);
        int other = 0;

        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                other += target.getPixelAt (x, y).getARGB() != 0xff123456 ? 1 : 0;

        EXPECT_EQ (other, 0);
    }
}

TEST (FrameScaler, WholeFactorsAndOnlyThoseAreExactCopies)
{
    FrameScaler scaler;

    struct Case
    {
        int width, height, factor;
    };

    // A factor of 0 means no whole factor. 1440 by 1080 is 1.8 times 800 by 600. 1600 by 1000 is
    // twice as wide but 1000 / 600 is not whole. 640 by 480 is a shrink by 0.8.
    for (auto c : { Case { 800, 600, 1 }, Case { 1600, 1200, 2 }, Case { 2400, 1800, 3 }, Case { 4000, 3000, 5 },
                    Case { 1440, 1080, 0 }, Case { 1600, 1000, 0 }, Case { 640, 480, 0 } })
    {
        // One scaler serves every case, so each setSizes must replace the factor left by the case
        // before it.
        scaler.setSizes (800, 600, c.width, c.height);
        EXPECT_EQ (scaler.getWholeFactor(), c.factor) << c.width << " x " << c.height;
    }
}
