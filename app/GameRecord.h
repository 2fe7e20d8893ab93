#pragma once

#include "engine/GameEngine.h"

/** The plain-text record of one finished game, as kept in the "records" folder: who played,
    how it ended, the score beside the high score, the achievements, the rucksack with everything
    named, the last messages and the map as the wanderer knew it. */
class GameRecord
{
public:
    static constexpr int messagesShown = 30;

    /** How the game ended, in the record's words: "Killed by a Rat on level 3.", "Quit on level 2.",
        "Won: the Planetary Engine turns again and the wanderer has climbed out.", or the tutorial's end. */
    static juce::String endingOf (const GameEngine& engine, bool quit);

    /** The whole record. The high score is the one the game-over page shows: the stored one, or
        this game's when it beat it. */
    static juce::String write (GameEngine& engine, const juce::String& ending, int deepestLevel, bool gameOver,
                               const juce::StringArray& rucksack);

    /** The rucksack by the items' true names, the weapon marked: the game-over rucksack's view. */
    static juce::StringArray rucksackOf (const Player& player);

    /** The level as text: the remembered cells, the ladders, items and scenery on them, the
        creatures in sight and the wanderer, with a legend below. */
    static juce::String mapText (GameEngine& engine);
};
