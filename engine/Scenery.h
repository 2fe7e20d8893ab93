#pragma once

#include <juce_graphics/juce_graphics.h>

class GameEngine;
class Player;

/** A fixed feature of a level: it stays on its cell and answers when the wanderer looks at it,
    tries to pick it up or dances on it. */
class Scenery
{
public:
    Scenery (const juce::String& name, float rarity);
    virtual ~Scenery() = default;

    virtual juce::Image getImage() = 0;
    virtual void onLook() = 0;
    virtual void onPickUp (GameEngine& engine) = 0;
    virtual void onDance (Player& player) = 0;

    juce::String name;
    float rarity;
    int x = 1, y = 1;
    juce::String extraText;

private:
    JUCE_DECLARE_NON_COPYABLE (Scenery)
};
