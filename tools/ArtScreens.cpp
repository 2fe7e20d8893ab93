/*
 * Draws the title, story and game-over screens on an 800 x 513 image with JUCE fonts, paths and
 * rectangles, then moves every pixel onto the nearest palette colour. makeScreen is the common
 * path for all three: it makes a cleared image, lets one draw function paint it, ends the drawing
 * and only then snaps the pixels. render builds the screens in a fixed order (title, intro, game
 * over) and then checks the two areas the game paints itself, the narrator's face and the score
 * band, against their background colour.
 */
#include "ArtScreens.h"
#include "ArtPalette.h"

namespace
{
using ArtPalette::get;

/** Anti-aliased text and shapes leave colours between the palette's; put every pixel on the
    nearest palette colour so the screens match the tiles. */
void snapToPalette (juce::Image& image)
{
    // Each of the 410,400 pixels of a screen is matched separately against the whole palette.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, ArtPalette::nearest (image.getPixelAt (x, y)));
}

// The lettering takes whatever default serif font the machine has, which is why the screens differ
// between machines.
juce::Font serif (float height, int style = juce::Font::plain)
{
    return juce::Font (juce::Font::getDefaultSerifFontName(), height, style);
}

juce::Font sans (float height, int style = juce::Font::plain)
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), height, style);
}

/** Checks that a rectangle still holds nothing but the background colour. */
void expectUntouched (const juce::Image& image, juce::Rectangle<int> area, char background, const juce::String& what,
                      juce::StringArray& errors)
{
    // Runs after snapping, so any anti-aliased pixel spilling into the area shows as another
    // palette colour and is caught.
    auto colour = get (background);

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) != colour)
            {
                errors.add (what + ": pixel (" + juce::String (x) + ", " + juce::String (y)
                            + ") is drawn on, but the game draws there");
                // Only the first pixel drawn on is reported for each area.
                return;
            }
}

struct Key
{
    const char* key;
    const char* action;
};

/** A two-column list: keys right-aligned in one colour, what they do left-aligned in another. */
void drawKeyList (juce::Graphics& g, std::initializer_list<Key> keys, int centreX, int top, int rowHeight,
                  juce::Font font, juce::Colour keyColour, juce::Colour actionColour)
{
    int y = top;

    for (auto& k : keys)
    {
        g.setFont (font);
        g.setColour (keyColour);
        // Keys sit in a 200-wide box ending 20 pixels left of centre, actions start 4 pixels right
        // of it; with centreX 400 keys end at 380 and actions run from 404 to 704.
        g.drawText (k.key, centreX - 220, y, 200, rowHeight, juce::Justification::centredRight, false);
        g.setColour (actionColour);
        g.drawText (k.action, centreX + 4, y, 300, rowHeight, juce::Justification::centredLeft, false);
        y += rowHeight;
    }
}

void drawTitle (juce::Graphics& g)
{
    using namespace ArtScreens;
    g.fillAll (get ('w'));

    // The name, with a hard drop shadow down and to the right, as the light comes from the upper left.
    auto nameArea = juce::Rectangle<int> (0, 22, width, 190);
    // The grey shadow is drawn first, 6 pixels right and down, and the black name over it.
    g.setFont (serif (190.0f, juce::Font::bold));
    g.setColour (get ('h'));
    g.drawText ("Vusko", nameArea.translated (6, 6), juce::Justification::centred, false);
    g.setColour (get ('k'));
    g.drawText ("Vusko", nameArea, juce::Justification::centred, false);

    // The box runs from x 90 to 710 and y 236 to 486.
    auto box = juce::Rectangle<int> (90, 236, width - 180, 250);
    g.setColour (get ('k'));
    g.fillRect (box);

    g.setColour (get ('f'));
    g.setFont (serif (22.0f, juce::Font::italic));
    g.drawText ("The planet has stopped turning.", box.getX(), box.getY() + 18, box.getWidth(), 28,
                juce::Justification::centred, false);
    g.drawText ("Somebody has to go down and start it again.", box.getX(), box.getY() + 46, box.getWidth(), 28,
                juce::Justification::centred, false);

    g.setColour (get ('z'));
    // A 2-pixel divider 150 pixels in from each side of the box, x 240 to 560.
    g.fillRect (box.getX() + 150, box.getY() + 92, box.getWidth() - 300, 2);

    // Four rows of 32 from y 344 end at 472, inside the box's bottom at 486.
    drawKeyList (g, { { "space bar", "start" }, { "t", "tutorial" }, { "k", "key setup" }, { "alt-q", "quit" } },
                 width / 2, box.getY() + 108, 32, sans (22.0f, juce::Font::bold), get ('y'), get ('w'));
}

// Shared by drawIntro, which points the bubble's tail at it, and render, which checks that nothing
// was drawn in it: x 26 to 58, y 21 to 53.
const juce::Rectangle<int> narratorFace (26, 21, 32, 32);

/** A rounded box with a pointed tail on its left side that ends at tip. */
juce::Path speechBubble (juce::Rectangle<float> box, juce::Point<float> tip)
{
    const float r = 14.0f;
    auto x = box.getX(), y = box.getY(), right = box.getRight(), bottom = box.getBottom();
    juce::Path p;
    p.startNewSubPath (x + r, y);
    p.lineTo (right - r, y);
    p.quadraticTo (right, y, right, y + r);
    p.lineTo (right, bottom - r);
    p.quadraticTo (right, bottom, right - r, bottom);
    p.lineTo (x + r, bottom);
    p.quadraticTo (x, bottom, x, bottom - r);
    // The left side is broken by the tail: it leaves the side 12 below tip.y and rejoins it 4
    // above, so the tail's base is 16 pixels and leans upward.
    p.lineTo (x, tip.y + 12.0f);
    p.lineTo (tip);
    p.lineTo (x, tip.y - 4.0f);
    p.lineTo (x, y + r);
    p.quadraticTo (x, y, x + r, y);
    p.closeSubPath();
    return p;
}

void drawIntro (juce::Graphics& g)
{
    using namespace ArtScreens;
    g.fillAll (get ('w'));

    // The game draws the narrator's face at (26, 21); the story sits in a speech bubble whose
    // tail points at that face, so the face reads as the one telling it.
    auto face = narratorFace;

    // clang-format off
    juce::String story =
        "The planet has stopped turning. One side bakes under a sun that never sets, "
        "the other freezes in a night that never ends.\n\n"
        "Far below, at the very core, sits the Planetary Engine that kept the world spinning, "
        "and its fire has gone out.\n\n"
        "So you are going down. Take this rucksack, climb down the ladders, fifty levels "
        "to the core, and feed the Engine with coal until it turns again. Then climb all "
        "the way back out.\n\n"
        "Mind what lives down there, wanderer. And mind your rucksack.";
    // clang-format on

    juce::AttributedString text;
    text.append (story, serif (24.0f), get ('k'));
    text.setLineSpacing (5.0f);
    juce::TextLayout layout;
    const float margin = 30.0f;
    // The bubble spans x 84 to 776 (692 wide), leaving 632 pixels for the text between the
    // margins.
    const float bubbleX = 84.0f, bubbleWidth = (float) width - bubbleX - 24.0f;
    layout.createLayout (text, bubbleWidth - 2.0f * margin);

    // The bubble's height follows the laid-out text plus both margins, so a longer story makes a
    // taller bubble.
    auto bubble = juce::Rectangle<float> (bubbleX, 14.0f, bubbleWidth, layout.getHeight() + 2.0f * margin);
    // The tip is at (64, 37): 6 pixels right of the face's right edge at 58 and at its centre
    // height; the bubble starts at 84, so the tail is 20 pixels long.
    auto outline = speechBubble (bubble, { (float) face.getRight() + 6.0f, (float) face.getCentreY() });

    g.setColour (get ('f'));
    // A frost shadow 5 pixels down and right, then the white fill, then the black outline over
    // both.
    g.fillPath (outline, juce::AffineTransform::translation (5.0f, 5.0f));
    g.setColour (get ('w'));
    g.fillPath (outline);
    g.setColour (get ('k'));
    g.strokePath (outline, juce::PathStrokeType (3.0f));
    layout.draw (g, bubble.reduced (margin));

    g.setColour (get ('k'));
    g.setFont (sans (22.0f, juce::Font::bold));
    g.drawText ("Press the space bar to set off", 0, 458, width, 32, juce::Justification::centred, false);
}

// Full width from y 215 to 326, which must stay black for the scores.
const juce::Rectangle<int> scoreBand (0, 215, ArtScreens::width, 111);

void drawGameOver (juce::Graphics& g)
{
    using namespace ArtScreens;
    g.fillAll (get ('k'));

    auto words = juce::Rectangle<int> (0, 40, width, 150);
    g.setFont (serif (120.0f, juce::Font::bold));
    g.setColour (get ('p'));
    g.drawText ("Game Over", words.translated (5, 5), juce::Justification::centred, false);
    g.setColour (get ('R'));
    g.drawText ("Game Over", words, juce::Justification::centred, false);

    // Three rows of 34 from y 360 end at 462, below the score band.
    drawKeyList (g, { { "i", "inventory" }, { "a", "achievements" }, { "space bar", "quit" } }, width / 2, 360, 34,
                 sans (22.0f, juce::Font::bold), get ('t'), get ('h'));
}

juce::Image makeScreen (void (*draw) (juce::Graphics&))
{
    // No alpha channel: every pixel is opaque, which nearest() expects as it ignores alpha.
    juce::Image image (juce::Image::RGB, ArtScreens::width, ArtScreens::height, true);

    {
        // The Graphics is destroyed at the end of this block so the drawing is finished before
        // snapToPalette reads the pixels.
        juce::Graphics g (image);
        draw (g);
    }

    snapToPalette (image);
    return image;
}
} // namespace

namespace ArtScreens
{
std::vector<Screen> render (juce::StringArray& errors)
{
    std::vector<Screen> screens { { "title", makeScreen (drawTitle) },
                                  { "intro", makeScreen (drawIntro) },
                                  { "gameover", makeScreen (drawGameOver) } };
    // The indices follow the order above: 1 is the intro, 2 the game over.
    expectUntouched (screens[1].image, narratorFace, 'w', "intro", errors);
    expectUntouched (screens[2].image, scoreBand, 'k', "gameover", errors);
    return screens;
}
} // namespace ArtScreens
