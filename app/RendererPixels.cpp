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

    if (state == nullptr || ! state->transform.isOnlyTranslated || state->transparencyLayerAlpha != 1.0f
        || state->clip == nullptr || ! state->image.isValid() || state->image.getFormat() != juce::Image::ARGB)
        return;

    auto* rectangles = dynamic_cast<Rectangles*> (state->clip.get());

    if (rectangles == nullptr)
        return;

    image = state->image;
    origin = state->transform.offset;
    clip = rectangles->clip;
    clip.clipTo (image.getBounds());
    valid = true;
}
