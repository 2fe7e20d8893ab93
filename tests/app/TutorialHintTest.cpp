// The tutorial's key hints stay readable on whatever picture lies beneath them: the white bold
// key text of Look on the beige sign, and over the wanderer standing on the sign. Measured on
// real frames at 1x and 2x: the text's own pixels against the ring of pixels around them.

#include "PanelFixture.h"

#include "app/CommandTable.h"

#include <cmath>
#include <iostream>

using namespace CommandTable;

namespace
{
/** Relative luminance as the readability guidelines define it, 0 (black) to 1 (white). */
double luminanceOf (juce::Colour c)
{
    auto channel = [] (juce::uint8 value)
    {
        auto v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow ((v + 0.055) / 1.055, 2.4);
    };

    return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
}

struct Contrast
{
    int textPixels = 0;
    double ratio = 0.0;
};

/** In one cell of a frame drawn at the given scale: the pixels of the hint's text (those the
    hint turned near white) against the ring of pixels around them, one pixel of the picture wide. The ratio is the
   guidelines' (lighter + 0.05) / (darker + 0.05) of their mean luminances: 1 for no contrast, 21 for white on black. */
Contrast contrastOfHint (const juce::Image& withHint, const juce::Image& withoutHint, int cellX, int cellY, int scale)
{
    auto size = 32 * scale;
    auto left = cellX * size, top = cellY * size;

    std::vector<bool> text ((size_t) (size * size));
    Contrast result;

    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            auto shown = withHint.getPixelAt (left + x, top + y);
            auto isText = shown != withoutHint.getPixelAt (left + x, top + y) && luminanceOf (shown) >= 0.8;
            text[(size_t) (y * size + x)] = isText;
            result.textPixels += isText ? 1 : 0;
        }
    }

    double textSum = 0.0, ringSum = 0.0;
    int ringCount = 0;

    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            auto luminance = luminanceOf (withHint.getPixelAt (left + x, top + y));

            if (text[(size_t) (y * size + x)])
            {
                textSum += luminance;
                continue;
            }

            // The ring: no text here, but text within one pixel of the picture.
            bool nearText = false;

            for (int dy = -scale; dy <= scale && ! nearText; ++dy)
                for (int dx = -scale; dx <= scale && ! nearText; ++dx)
                    nearText = x + dx >= 0 && x + dx < size && y + dy >= 0 && y + dy < size
                               && text[(size_t) ((y + dy) * size + x + dx)];

            if (nearText)
            {
                ringSum += luminance;
                ++ringCount;
            }
        }
    }

    if (result.textPixels > 0 && ringCount > 0)
    {
        auto textLuminance = textSum / result.textPixels, ringLuminance = ringSum / ringCount;
        result.ratio =
            (juce::jmax (textLuminance, ringLuminance) + 0.05) / (juce::jmin (textLuminance, ringLuminance) + 0.05);
    }

    return result;
}

class TutorialHintTest : public PanelTest
{
protected:
    TutorialHintTest()
    {
        commands.registerAllCommandsForTarget (panel.get());
        commands.getKeyMappings()->resetToDefaultMappings();
        panel->setCommandManager (&commands);
    }

    juce::Image frameAt (int scale)
    {
        return panel->createComponentSnapshot (panel->getLocalBounds(), true, (float) scale)
            .convertedToFormat (juce::Image::ARGB);
    }

    juce::ApplicationCommandManager commands;
};
} // namespace

TEST_F (TutorialHintTest, TheLookHintIsReadableOnTheSignAndOnTheWandererAtEveryScale)
{
    // clang-format off
    struct Case { const char* where; int movesLeft; int scale; };
    const Case cases[] = {
        { "the wanderer beside the sign, 1x", 0, 1 },
        { "the wanderer beside the sign, 2x", 0, 2 },
        { "the wanderer on the sign, 1x",     2, 1 },
        { "the wanderer on the sign, 2x",     2, 2 },
    };
    // clang-format on

    const auto signX = 10, signY = 8;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        panel = std::make_unique<MainPanel>();
        panel->setOverlayRunner (&overlays);
        panel->setCommandManager (&commands);
        perform ({ thing });
        ASSERT_TRUE (engine().tutorial);

        for (int i = 0; i < c.movesLeft; ++i)
            perform ({ moveLeft });

        ASSERT_EQ (engine().player.x, c.movesLeft == 0 ? 12 : signX);

        // The same frame twice, the second time with no key for Look, so no hint on the sign.
        auto withHint = frameAt (c.scale);
        auto keys = commands.getKeyMappings()->getKeyPressesAssignedToCommand (look);
        commands.getKeyMappings()->clearAllKeyPresses (look);
        auto withoutHint = frameAt (c.scale);

        for (auto& key : keys)
            commands.getKeyMappings()->addKeyPress (look, key);

        auto contrast = contrastOfHint (withHint, withoutHint, signX, signY, c.scale);
        EXPECT_GE (contrast.textPixels, 4 * c.scale * c.scale) << "the hint's text is not drawn white";
        EXPECT_GE (contrast.ratio, 4.5) << "the text's pixels against those around them";
        std::cout << c.where << ": " << contrast.textPixels << " text pixels, contrast " << contrast.ratio << std::endl;
    }
}
