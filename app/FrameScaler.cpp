#include "app/FrameScaler.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
/** a and b mixed channel by channel, weight/256 of b. Two channels are mixed in one multiply:
    each product fits its 16 bits. */
inline juce::uint32 mix (juce::uint32 a, juce::uint32 b, juce::uint32 weight)
{
    const auto keep = 256 - weight;
    const auto redBlue = (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    const auto alphaGreen = (((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

/** A row mixed from two: out[i] = mix (a[i], b[i], weight), four pixels at a time where the
    processor allows (the same sums in 16-bit lanes, so the same results). */
void mixRows (const juce::uint32* a, const juce::uint32* b, juce::uint32* out, int count, juce::uint32 weight)
{
    int i = 0;

#if defined(__SSE2__)
    const auto zero = _mm_setzero_si128();
    const auto w = _mm_set1_epi16 ((short) weight);
    const auto keep = _mm_set1_epi16 ((short) (256 - weight));

    for (; i + 4 <= count; i += 4)
    {
        const auto pa = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (a + i));
        const auto pb = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (b + i));
        const auto low = _mm_srli_epi16 (_mm_add_epi16 (_mm_mullo_epi16 (_mm_unpacklo_epi8 (pa, zero), keep),
                                                        _mm_mullo_epi16 (_mm_unpacklo_epi8 (pb, zero), w)),
                                         8);
        const auto high = _mm_srli_epi16 (_mm_add_epi16 (_mm_mullo_epi16 (_mm_unpackhi_epi8 (pa, zero), keep),
                                                         _mm_mullo_epi16 (_mm_unpackhi_epi8 (pb, zero), w)),
                                          8);
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + i), _mm_packus_epi16 (low, high));
    }
#endif

    for (; i < count; ++i)
        out[i] = mix (a[i], b[i], weight);
}

inline juce::uint32* pixelsOf (const juce::Image::BitmapData& data, int x, int y)
{
    return reinterpret_cast<juce::uint32*> (data.getPixelPointer (x, y));
}
} // namespace

void FrameScaler::setSizes (int sourceW, int sourceH, int targetW, int targetH)
{
    if (sourceW == sourceWidth && sourceH == sourceHeight && targetW == targetWidth && targetH == targetHeight)
        return;

    sourceWidth = juce::jmax (1, sourceW);
    sourceHeight = juce::jmax (1, sourceH);
    targetWidth = juce::jmax (1, targetW);
    targetHeight = juce::jmax (1, targetH);

    const auto across = targetWidth / sourceWidth;
    const bool whole = across > 0 && targetWidth == across * sourceWidth && targetHeight == across * sourceHeight;
    wholeFactor = whole ? across : 0;

    columns = makeTaps (sourceWidth, targetWidth);
    rows = makeTaps (sourceHeight, targetHeight);
    acrossRowIndex[0] = acrossRowIndex[1] = -1;
}

std::vector<FrameScaler::Tap> FrameScaler::makeTaps (int sourceLength, int targetLength)
{
    // Sharp bilinear: the source is thought copied up by the whole factor `up` (at least the
    // scale), so each pixel's middle part is a plain copy and only the outer 1/(2 up) on each
    // side blends with the neighbour. A seam is then at most 1/up source pixels wide, which is
    // less than one target pixel.
    const double scale = (double) targetLength / sourceLength;
    const double up = scale > 1.0 ? std::ceil (scale) : 1.0;
    const double plainRange = 0.5 - 0.5 / up;

    std::vector<Tap> taps ((size_t) targetLength);

    for (int i = 0; i < targetLength; ++i)
    {
        const double texel = (i + 0.5) / scale;
        const double cell = std::floor (texel);
        const double fromMiddle = texel - cell - 0.5;
        const double pulled = (fromMiddle - juce::jlimit (-plainRange, plainRange, fromMiddle)) * up + 0.5;

        // Bilinear at cell + pulled, between the middles of the two nearest source pixels.
        const double position = cell + pulled - 0.5;
        const double left = std::floor (position);
        auto weight = (juce::uint32) juce::roundToInt ((position - left) * 256.0);
        auto first = (int) left;
        auto second = first + 1;

        if (weight >= 256)
        {
            first = second;
            weight = 0;
        }

        auto& tap = taps[(size_t) i];
        tap.first = juce::jlimit (0, sourceLength - 1, first);
        tap.second = juce::jlimit (0, sourceLength - 1, second);
        tap.weight = tap.first == tap.second ? 0 : weight;
    }

    return taps;
}

juce::Rectangle<int> FrameScaler::sourceAreaFor (juce::Rectangle<int> targetArea) const
{
    auto area = targetArea.getIntersection ({ targetWidth, targetHeight });

    if (area.isEmpty() || columns.empty())
        return {};

    const auto& left = columns[(size_t) area.getX()];
    const auto& right = columns[(size_t) area.getRight() - 1];
    const auto& top = rows[(size_t) area.getY()];
    const auto& bottom = rows[(size_t) area.getBottom() - 1];

    return juce::Rectangle<int>::leftTopRightBottom (
        juce::jmin (left.first, left.second), juce::jmin (top.first, top.second),
        juce::jmax (right.first, right.second) + 1, juce::jmax (bottom.first, bottom.second) + 1);
}

void FrameScaler::scale (const juce::Image::BitmapData& source, juce::Image::BitmapData& target,
                         juce::Rectangle<int> targetArea, juce::Point<int> targetOrigin)
{
    jassert (source.width == sourceWidth && source.height == sourceHeight);
    jassert (source.pixelFormat == juce::Image::ARGB && target.pixelFormat == juce::Image::ARGB);

    auto area = targetArea.getIntersection ({ targetWidth, targetHeight })
                    .getIntersection (juce::Rectangle<int> (target.width, target.height) - targetOrigin);

    if (area.isEmpty() || source.width != sourceWidth || source.height != sourceHeight
        || source.pixelFormat != juce::Image::ARGB || target.pixelFormat != juce::Image::ARGB)
        return;

    if (wholeFactor > 0)
        replicate (source, target, area, targetOrigin);
    else
        resample (source, target, area, targetOrigin);
}

namespace
{
/** Target pixels x0 to x1 - 1 of a row, each source pixel copied `factor` times. A factor known
    when compiling (1 to 4, the common window sizes) lets the compiler unroll the copies. */
template <int fixedFactor>
void replicateRow (const juce::uint32* in, juce::uint32* out, int x0, int x1, int factor)
{
    if constexpr (fixedFactor == 1)
    {
        std::memcpy (out, in + x0, (size_t) (x1 - x0) * sizeof (juce::uint32));
        return;
    }

    if constexpr (fixedFactor > 0)
        factor = fixedFactor;

    int x = x0;

    for (; x < x1 && x % factor != 0; ++x)
        *out++ = in[x / factor];

    const int wholeEnd = x1 - x1 % factor;

    for (int column = x / factor; column < wholeEnd / factor; ++column)
    {
        const auto pixel = in[column];

        for (int k = 0; k < factor; ++k)
            *out++ = pixel;
    }

    for (x = juce::jmax (x, wholeEnd); x < x1; ++x)
        *out++ = in[x / factor];
}
} // namespace

void FrameScaler::replicate (const juce::Image::BitmapData& source, juce::Image::BitmapData& target,
                             juce::Rectangle<int> area, juce::Point<int> origin) const
{
    const int factor = wholeFactor;
    const auto bytes = (size_t) area.getWidth() * sizeof (juce::uint32);
    auto* row = factor == 1   ? &replicateRow<1>
                : factor == 2 ? &replicateRow<2>
                : factor == 3 ? &replicateRow<3>
                : factor == 4 ? &replicateRow<4>
                              : &replicateRow<0>;

    for (int y = area.getY(); y < area.getBottom();)
    {
        const int sourceRow = y / factor;
        const int blockEnd = juce::jmin (area.getBottom(), (sourceRow + 1) * factor);

        // One target row made pixel by pixel, then copied to the rest of its block.
        auto* first = pixelsOf (target, area.getX() + origin.x, y + origin.y);
        row (pixelsOf (source, 0, sourceRow), first, area.getX(), area.getRight(), factor);

        for (int copy = y + 1; copy < blockEnd; ++copy)
            std::memcpy (pixelsOf (target, area.getX() + origin.x, copy + origin.y), first, bytes);

        y = blockEnd;
    }
}

const juce::uint32* FrameScaler::sourceRowAcross (const juce::Image::BitmapData& source, int row,
                                                  juce::Rectangle<int> area)
{
    for (int i = 0; i < 2; ++i)
    {
        if (acrossRowIndex[i] == row)
        {
            lastAcross = i;
            return acrossRows[i].data();
        }
    }

    // The row used last stays (it may be the upper one of a pair); the other one goes.
    const auto slot = 1 - lastAcross;
    lastAcross = slot;
    acrossRowIndex[slot] = row;

    auto& out = acrossRows[slot];
    out.resize ((size_t) area.getWidth());
    const auto* in = pixelsOf (source, 0, row);

    // Without a branch: a weight of 0 mixes to the first pixel exactly.
    const auto* tap = columns.data() + area.getX();
    auto* target = out.data();

    for (int i = 0; i < area.getWidth(); ++i)
        target[i] = mix (in[tap[i].first], in[tap[i].second], tap[i].weight);

    return out.data();
}

void FrameScaler::resample (const juce::Image::BitmapData& source, juce::Image::BitmapData& target,
                            juce::Rectangle<int> area, juce::Point<int> origin)
{
    // The kept rows are only good for one area's columns.
    acrossRowIndex[0] = acrossRowIndex[1] = -1;
    const auto width = area.getWidth();

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        const auto& tap = rows[(size_t) y];
        auto* out = pixelsOf (target, area.getX() + origin.x, y + origin.y);
        const auto* upper = sourceRowAcross (source, tap.first, area);

        if (tap.weight == 0)
        {
            std::memcpy (out, upper, (size_t) width * sizeof (juce::uint32));
            continue;
        }

        const auto* lower = sourceRowAcross (source, tap.second, area);

        mixRows (upper, lower, out, width, tap.weight);
    }
}
