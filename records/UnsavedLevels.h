#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <set>

/** What the level store must remember between its uses within one game: the levels it could not
    write (a full disk, a read-only folder, a folder in the way), kept here as the document they
    would have been, and the level files of an earlier game that could not be deleted, which this
    game must never load. Process-wide, like the counters; a new game starts it afresh. */
class UnsavedLevels
{
public:
    static UnsavedLevels& getInstance();

    void keep (int levelNumber, juce::MemoryBlock document);
    bool has (int levelNumber) const;
    juce::MemoryBlock take (int levelNumber);

    /** A file of an earlier game that is still on disk: this game treats it as absent. */
    void markStale (const juce::File& file);
    bool isStale (const juce::File& file) const;
    void clearStale (const juce::File& file);

    /** Forgets everything: a new game begins. */
    void forgetGame();

    /** Moves everything into the other, leaving this as it was: a game set aside while another
        one plays in the process takes its unsaved levels along, and gets them back the same way. */
    void swapWith (UnsavedLevels& other) noexcept;

private:
    std::map<int, juce::MemoryBlock> documents;
    std::set<juce::String> staleFiles;
};
