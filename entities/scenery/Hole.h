#pragma once

#include "engine/Scenery.h"

/** A hole in the ground; half of them hide something at the bottom. */
class Hole final : public Scenery
{
public:
    Hole();

    juce::Image getImage() override;
    void onLook() override;
    void onPickUp (GameEngine& engine) override;
    void onDance (Player&) override {}

    bool hasTreasure;

private:
    juce::Image image;
};
