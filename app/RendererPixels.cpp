/*
 * Reads the software renderer's current saved state to find the picture a context draws into, its
 * shift and scale, and its clip as rectangles in the picture's pixels. The constructor returns at
 * the first case it cannot handle, leaving valid false. clipKnown is set once the rectangles are
 * found, even for a picture that is not ARGB. toPicture and getClipInContext convert between the
 * context's and the picture's coordinates with origin and scale.
 */
#include "app/RendererPixels.h"

namespace
{
using State = juce::RenderingHelpers::SoftwareRendererSavedState;
using Stack = juce::RenderingHelpers::SavedStateStack<State>;
using Rectangles = juce::RenderingHelpers::ClipRegions<State>::RectangleListRegion;

/** The renderer keeps its current state in a protected member; a member pointer named through
    a class derived from it reaches it without touching anything else. */
struct StateOf final : juce::LowLevelGraphicsSoftwareRenderer
{
    static State* of (juce::LowLevelGraphicsSoftwareRenderer& renderer)
    {
        constexpr auto stack = &StateOf::stack;
        // The stack's arrow operator yields the state on top, the one the context draws with now.
        return (renderer.*stack).operator->();
    }
};
} // namespace

RendererPixels::RendererPixels (juce::Graphics& g)
{
    auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());

    if (renderer == nullptr)
        return;

    auto* state = StateOf::of (*renderer);

    if (state == nullptr || state->transparencyLayerAlpha != 1.0f || state->clip == nullptr || ! state->image.isValid())
        return;

    const auto& transform = state->transform;

    if (transform.isOnlyTranslated)
    {
        origin = transform.offset.toFloat();
    }
    else
    {
        const auto& t = transform.complexTransform;

        // Only a positive scale, equal across and down, with no shear: on a screen with two pixels
        // per point, mat00 = mat11 = 2 and the shift is mat02, mat12.
        if (transform.isRotated || t.mat01 != 0.0f || t.mat10 != 0.0f || t.mat00 <= 0.0f || t.mat00 != t.mat11)
            return;

        scale = t.mat00;
        origin = { t.mat02, t.mat12 };
    }

    auto* rectangles = dynamic_cast<Rectangles*> (state->clip.get());

    if (rectangles == nullptr)
        return;

    image = state->image;
    clip = rectangles->clip;
    // Trimmed to the picture, so a caller writing pixels within getClip stays inside the image.
    clip.clipTo (image.getBounds());
    clipKnown = true;
    valid = image.getFormat() == juce::Image::ARGB;
}

juce::RectangleList<int> RendererPixels::getClipInContext() const
{
    juce::RectangleList<int> areas;

    for (auto area : clip)
        areas.add (((area.toFloat() - origin) / scale).getSmallestIntegerContainer());

    return areas;
}

juce::Rectangle<int> RendererPixels::toPicture (juce::Rectangle<int> area) const
{
    // Each edge is rounded on its own, so two areas that touch in the context still touch in the
    // picture. At scale 1.5 and origin (10, 0), the area (0, 0, 800, 600) becomes (10, 0, 1200,
    // 900).
    auto left = juce::roundToInt ((float) area.getX() * scale + origin.x);
    auto top = juce::roundToInt ((float) area.getY() * scale + origin.y);
    auto right = juce::roundToInt ((float) area.getRight() * scale + origin.x);
    auto bottom = juce::roundToInt ((float) area.getBottom() * scale + origin.y);
    return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
}
