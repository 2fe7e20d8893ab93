#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One game kept in the records folder, as the hall lists it: what its record says, read as a
    file anyone may have written. */
struct PastGame
{
    juce::String stamp;           ///< the files' name without extension: the date and time the game began
    juce::File record, recording; ///< either may be missing (a game in play has no record yet)
    juce::Time written;           ///< when its files were last written: the newest first
    bool damaged = false;         ///< the record is there but is no record the game wrote
    bool current = false;         ///< the game of the window that shows the hall
    juce::String name, ending;    ///< from the record: the wanderer's name and how the game ended
    int score = 0, deepest = 0, turns = 0;

    bool hasRecord() const { return record != juce::File() && ! damaged; }

    /** The date and time from the stamp, "2026-06-10 14:30:00", or the stamp as it is. */
    juce::String shownDate() const;
};

/** The games kept in the records folder: their records read through the game's guarded reading,
    never changed, never moved. A record that cannot be read or is not one the game wrote is
    listed as damaged. */
class PastGames
{
public:
    /** The hall's high scores: the best of the list sorted by score. */
    static constexpr int highScores = 10;

    /** Far above any record the game writes (a few kB). */
    static constexpr juce::int64 largestRecord = 1024 * 1024;

    /** The date and time a stamp names, "2026-06-10 14:30:00" for "2026-06-10_14-30-00" (with or
        without a number after it), or the stamp as it is. */
    static juce::String dateOfStamp (const juce::String& stamp);

    /** Every game of the folder, the newest first; the one whose recording is given is marked as
        the window's own game. */
    static std::vector<PastGame> read (const juce::File& folder, const juce::File& currentRecording = {});

    /** The best score first; among equal scores the newer first; damaged ones last. */
    static std::vector<PastGame> byScore (std::vector<PastGame> games);

    /** Fills in the game from its record's text; false when the text is no record. */
    static bool parseRecord (const juce::String& text, PastGame& game);

    /** The record's text as it is shown, or empty when it cannot be read. */
    static juce::String recordText (const PastGame& game);
};
