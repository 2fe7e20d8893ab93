#pragma once

#include <juce_graphics/juce_graphics.h>

/** The picture behind a graphics context of the framework's software renderer (the one that
    paints the game's window and every image), for a view that fills its area with pixels of its
    own: copying them in straight is many times faster than drawing a picture through the
    context, which blends pixel by pixel.

    Found only for a context that draws with a shift and the same scale across and down (a
    screen with more pixels per point has one; no rotation, no layer of its own) onto an ARGB
    picture, clipped to rectangles; for anything else isValid() is false and the caller draws
    through the context as usual. */
class RendererPixels
{
public:
    explicit RendererPixels (juce::Graphics& g);

    bool isValid() const { return valid; }

    /** The picture drawn into. */
    const juce::Image& getImage() const { return image; }

    /** Where the context's (0, 0) lies in the picture. */
    juce::Point<float> getOrigin() const { return origin; }

    /** The picture's pixels per unit of the context (1 but on screens with finer pixels). */
    float getScale() const { return scale; }

    /** An area of the context in the picture's pixels (rounded to whole pixels). */
    juce::Rectangle<int> toPicture (juce::Rectangle<int> area) const;

    /** The pixels the context may change, in the picture's coordinates. */
    const juce::RectangleList<int>& getClip() const { return clip; }

    /** Whether getClip is known: also for a picture whose pixels cannot be reached (a window's
        picture without alpha, say), where the caller may still draw only those rectangles. */
    bool isClipKnown() const { return clipKnown; }

    /** The rectangles of getClip in the context's own coordinates (rounded outwards). */
    juce::RectangleList<int> getClipInContext() const;

private:
    bool valid = false;
    bool clipKnown = false;
    juce::Image image;
    juce::Point<float> origin;
    float scale = 1.0f;
    juce::RectangleList<int> clip;
};
