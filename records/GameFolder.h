#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The running game's own folder, "games/<id>" in the user folder, where its level files live,
    and the lock that says a copy of the game is running it: "games/<id>.lock", held for as long
    as the game runs (flock() on Linux, LockFileEx on Windows; see openLocked). The system lets go of the lock when the
   process ends, however it ends (kill -9 and crashes included), so a lock that can be taken belongs to no running copy.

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

    /** Where the game meets bones: the user folder, shared by every game, unless bones have
        been lent to it. A game in a window meets only the bones that were there when it began
        (or, continued, those its recording kept), so that another game writing or taking bones
        meanwhile changes nothing in it; its own bones are always written to the user folder. */
    juce::File getBonesReadFolder() const;
    void lendBones (const juce::File& folder) { lentBones = folder; }
    bool areBonesLent() const { return lentBones != juce::File(); }

    /** Lends the claimed game copies of the bones in the user folder now, in "bones" in its folder. */
    bool lendBonesOfUserFolder();

    /** While a game is played again to be continued, it leaves the user folder's files alone. */
    void setPlayingAgain (bool shouldBe) { playingAgain = shouldBe; }
    bool isPlayingAgain() const { return playingAgain; }

    /** Where the claimed game's lent bones go. */
    static juce::File bonesFolderOf (const juce::String& gameId) { return folderOf (gameId).getChildFile ("bones"); }

    // A game left in play waits for the next start: "games/<id>.waiting" names its recording
    // (a file in the records folder) from the moment it is in play until it ends.

    /** Marks the claimed game as waiting, or (when it waits already) as left just now. */
    bool setWaiting (const juce::String& recordingName);
    void clearWaiting();

    struct Waiting
    {
        juce::String id, recordingName;
        juce::Time left;
    };

    /** The games that wait, the one left last first. */
    static std::vector<Waiting> findWaiting();
    static juce::File waitingFileOf (const juce::String& gameId);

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

    /** The running game's claim, taken out while another game plays in the process: its lock
        stays held all the while, so no other copy can take the game meanwhile. */
    struct Claim
    {
        int lockDescriptor = -1;
        juce::String id;
        juce::File levelFolder, lentBones;
        bool playingAgain = false;
    };

    /** Takes the claim out, leaving no game claimed (the level files then live in the user
        folder, as for a game played without a window). */
    Claim takeOut();

    /** Puts back the claim takeOut took; nothing may be claimed meanwhile. */
    void putBack (Claim claim);

private:
    GameFolder() = default;

    /** Opens and locks the lock file without waiting: the descriptor, or -1 when it is held. */
    static int lock (const juce::File& lockFile);

    int lockDescriptor = -1;
    juce::String id;
    juce::File levelFolder, lentBones;
    bool playingAgain = false;

    JUCE_DECLARE_NON_COPYABLE (GameFolder)
};
