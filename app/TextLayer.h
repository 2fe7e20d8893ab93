#pragma once

#include <juce_graphics/juce_graphics.h>

/** A component whose texts can be left out of its picture and drawn on their own, over its
    picture shown at another size, so that the font engine sets every letter at the size it is
    seen at instead of the letters being enlarged as pixels with the pictures. */
class TextLayer
{
public:
    virtual ~TextLayer() = default;

    /** While set, paint() draws everything but the texts. */
    virtual void setTextsApart (bool apart) = 0;

    /** The texts alone, as paint() would draw them over its picture. It changes nothing: it may
        be drawn any number of times, over any part of the picture. */
    virtual void paintTexts (juce::Graphics& g) = 0;

    /** One text that paintTexts draws: where it may draw (in the component's coordinates) and
        what it says there, so that a text that stayed the same need not be drawn again. */
    struct PlacedText
    {
        juce::Rectangle<int> area;
        juce::String text;

        bool operator== (const PlacedText& other) const { return area == other.area && text == other.text; }
    };

    /** Every text paintTexts draws, as it would draw them now. */
    virtual juce::Array<PlacedText> getTexts() const = 0;
};
