// The window's pixel work alone: a finished 800 x 600 frame of the game brought to the window's
// size by the game's own loops (FrameScaler), beside the same work done by pixman (the X
// server's and cairo's pixel library), when it is installed: nearest-neighbour copies for whole
// factors, and for 1440 x 1080 the same sharp bilinear as two passes (copied up to 1600 x 1200,
// then bilinear down).

#include "app/FrameScaler.h"
#include "app/MainPanel.h"

#include <benchmark/benchmark.h>

#if VUSKO_BENCH_PIXMAN
#include <pixman.h>
#endif

namespace
{
/** The title screen as the game draws it. */
juce::Image gameFrame()
{
    MainPanel panel;
    return panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
}

void scaleWithLoops (benchmark::State& state)
{
    const int width = (int) state.range (0), height = (int) state.range (1);
    auto frame = gameFrame();
    juce::Image window (juce::Image::ARGB, width, height, true);
    FrameScaler scaler;
    scaler.setSizes (800, 600, width, height);

    for (auto _ : state)
    {
        const juce::Image::BitmapData source (frame, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData target (window, juce::Image::BitmapData::writeOnly);
        scaler.scale (source, target, { width, height });
        benchmark::DoNotOptimize (target.data);
    }
}
BENCHMARK (scaleWithLoops)
    ->Unit (benchmark::kMicrosecond)
    ->Args ({ 1600, 1200 })
    ->Args ({ 2400, 1800 })
    ->Args ({ 1440, 1080 });

#if VUSKO_BENCH_PIXMAN
pixman_image_t* wrap (juce::Image::BitmapData& data)
{
    return pixman_image_create_bits (PIXMAN_a8r8g8b8, data.width, data.height, reinterpret_cast<uint32_t*> (data.data),
                                     data.lineStride);
}

void scaleInto (pixman_image_t* source, pixman_image_t* target, double factor, pixman_filter_t filter, int width,
                int height)
{
    pixman_transform_t transform;
    pixman_transform_init_scale (&transform, pixman_double_to_fixed (1.0 / factor),
                                 pixman_double_to_fixed (1.0 / factor));
    pixman_image_set_transform (source, &transform);
    pixman_image_set_filter (source, filter, nullptr, 0);
    pixman_image_composite32 (PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, 0, 0, width, height);
}

void scaleWithPixman (benchmark::State& state)
{
    const int width = (int) state.range (0), height = (int) state.range (1);
    auto frame = gameFrame();
    juce::Image window (juce::Image::ARGB, width, height, true);
    const bool whole = width % 800 == 0;
    const int up = (width + 799) / 800;
    juce::Image copiedUp (juce::Image::ARGB, 800 * up, 600 * up, true);

    juce::Image::BitmapData source (frame, juce::Image::BitmapData::readWrite);
    juce::Image::BitmapData target (window, juce::Image::BitmapData::readWrite);
    juce::Image::BitmapData middle (copiedUp, juce::Image::BitmapData::readWrite);
    auto* sourceImage = wrap (source);
    auto* targetImage = wrap (target);
    auto* middleImage = wrap (middle);

    for (auto _ : state)
    {
        if (whole)
        {
            scaleInto (sourceImage, targetImage, width / 800.0, PIXMAN_FILTER_NEAREST, width, height);
        }
        else
        {
            scaleInto (sourceImage, middleImage, up, PIXMAN_FILTER_NEAREST, 800 * up, 600 * up);
            scaleInto (middleImage, targetImage, width / (800.0 * up), PIXMAN_FILTER_BILINEAR, width, height);
        }

        benchmark::DoNotOptimize (target.data);
    }

    pixman_image_unref (sourceImage);
    pixman_image_unref (targetImage);
    pixman_image_unref (middleImage);
}
BENCHMARK (scaleWithPixman)
    ->Unit (benchmark::kMicrosecond)
    ->Args ({ 1600, 1200 })
    ->Args ({ 2400, 1800 })
    ->Args ({ 1440, 1080 });
#endif
} // namespace
