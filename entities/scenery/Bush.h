#pragma once

#include "engine/Scenery.h"

/** A berry bush: pick its berries while they last. One kind of bush hides a fairy. */
class Bush final : public Scenery
{
public:
    Bush();

    juce::Image getImage() override;
    void onLook() override;
    void onPickUp (GameEngine& engine) override;
    void onDance (Player&) override {}

    int berries;

private:
    void releaseFairy (GameEngine& engine);

    juce::Image image;
};
