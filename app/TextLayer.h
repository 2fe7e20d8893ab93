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

    /** Where paintTexts may draw, in the component's coordinates. */
    virtual juce::RectangleList<int> getTextAreas() const = 0;
};
