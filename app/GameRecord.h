#pragma once

#include "engine/GameEngine.h"

#include <map>

/** The plain-text record of one finished game, as kept in the "records" folder: who played,
    how it ended, the score beside the high score, when it began and ended, the version and the
    seed, the wanderer's state, what was identified, the timeline (see GameTimeline), the
    achievements reached, the rucksack with everything named, the last messages and the map as
    the wanderer knew it, and the other levels visited as it remembered them. */
/** Whether the player quit the game (its Quit command), as the game's ending tells it. */
enum class Quit
{
    no,
    yes
};

class GameRecord
{
public:
    static constexpr int messagesShown = 30;

    /** How the game ended, in the record's words: "Killed by a Rat on level 3.", "Quit on level 2.",
        "Won: the Planetary Engine turns again and the wanderer has climbed out.", or the tutorial's end. */
    static juce::String endingOf (const GameEngine& engine, Quit quit);

    /** What the record tells of the game besides the game itself: when it began and ended (as
        "2026-06-10 14:30:00") and the seed of its random source. */
    struct Facts
    {
        juce::String began, ended;
        juce::int64 seed = 0;
    };

    /** The whole record. The high score is the one the game-over page shows: the stored one, or
        this game's when it beat it. */
    static juce::String write (GameEngine& engine, const juce::String& ending, int deepestLevel, bool gameOver,
                               const juce::StringArray& rucksack, const Facts& facts,
                               const juce::StringArray& timeline = {}, const std::map<int, LevelMap>& otherLevels = {});

    /** "a Rat", "an Octopus". */
    static juce::String withArticle (const juce::String& name);

    /** The wanderer at the end: strength, sight, drunkenness, what it wielded and wore. */
    static juce::StringArray wandererOf (const Player& player);

    /** Every kind known now by its true name that was a mystery at first, as
        "Mystery Shoes: Sticky Boots", in the order of the mysterious names. */
    static juce::StringArray identifiedKinds();

    /** The rucksack by the items' true names, the weapon marked: the game-over rucksack's view. */
    static juce::StringArray rucksackOf (const Player& player);

    /** The level as text: the remembered cells, the ladders, items and scenery on them, the
        creatures in sight and the wanderer, with a legend below. */
    static juce::String mapText (GameEngine& engine);

    /** A level as the wanderer remembers it: walls, floor and ladders, blank where unseen. */
    static juce::String rememberedMapText (const LevelMap& memory);
};
