#pragma once

#include <juce_core/juce_core.h>

/** The running game's own folder, "games/<id>" in the user folder, where its level files live,
    and the lock that says a copy of the game is running it: "games/<id>.lock", held with flock()
    for as long as the game runs. The system lets go of the lock when the process ends, however it
    ends (kill -9 and crashes included), so a lock that can be taken belongs to no running copy.

    Several copies of the game may share one user folder: each game keeps its levels in its own
    folder, so a new game in one window never deletes the levels of a game running in another.
    Until a game is claimed (tests and tools that play without a window), the level files live
    directly in the user folder, under the names they always had. */
class GameFolder
{
public:
    static GameFolder& getInstance();

    ~GameFolder();

    /** Claims a new game's folder and lock, letting go of any earlier one (whose folder goes). */
    bool claimNew();

    /** Claims the folder of an earlier game; false while another running copy holds its lock. */
    bool claim (const juce::String& gameId);

    /** Lets go of the lock; the game's folder and lock file go when removeFolder is set. */
    void release (bool removeFolder);

    bool isClaimed() const { return lockDescriptor >= 0; }
    const juce::String& getId() const { return id; }

    /** Where the running game's level files live: its own folder once claimed, else the user folder. */
    juce::File getLevelFolder() const;

    /** "games" in the user folder. */
    static juce::File getGamesFolder();
    static juce::File folderOf (const juce::String& gameId);
    static juce::File lockFileOf (const juce::String& gameId);

    /** Whether a running copy of the game (this one included) holds the game's lock. */
    static bool isRunning (const juce::String& gameId);

    /** Removes the folders of games that no running copy holds, apart from those kept. */
    static void removeAbandoned (const juce::StringArray& kept);

    /** Whether a text may be a game's id: a plain name, as claimNew makes them. */
    static bool isGameId (const juce::String& text);

private:
    GameFolder() = default;

    /** Opens and locks the lock file without waiting: the descriptor, or -1 when it is held. */
    static int lock (const juce::File& lockFile);

    int lockDescriptor = -1;
    juce::String id;
    juce::File levelFolder;

    JUCE_DECLARE_NON_COPYABLE (GameFolder)
};
