#pragma once

#include "engine/Scenery.h"

/** A gravestone with its inscription. Dancing on the right one earns a prize, once a run. */
class Gravestone final : public Scenery
{
public:
    /** A gravestone with one of the usual inscriptions. */
    Gravestone();

    /** A gravestone with the given inscription. */
    explicit Gravestone (const juce::String& inscription);

    juce::Image getImage() override;
    void onLook() override;
    void onPickUp (GameEngine& engine) override;
    void onDance (Player& player) override;

    bool hasPrize = false;

    /** Prizes still to be won in this run of the program, by all gravestones together. */
    static int prizesLeft;

private:
    static juce::String chooseInscription (bool& prize);

    juce::Image image;
};
