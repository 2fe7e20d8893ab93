#pragma once

#include "engine/Scenery.h"

/** A sign with a text on it: read by looking, and not for taking. */
class Sign final : public Scenery
{
public:
    /** A sign with one of the dungeon's usual notices. */
    Sign();

    /** A sign with the given text. */
    explicit Sign (const juce::String& text);

    juce::Image getImage() override;
    void onLook() override;
    void onPickUp (GameEngine& engine) override;
    void onDance (Player&) override {}

private:
    juce::Image image;
};
