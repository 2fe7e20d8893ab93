#pragma once

#include "engine/Level.h"

/** Whether a stored level is the running game's own, or the bones a dead wanderer leaves for a
    later game. */
enum class Bones
{
    no,
    yes
};

/** Keeps levels on disk: the level just left, so that it comes back as it was, and the bones of
    a dead wanderer for a later game. Files "lev<n>.lev" in the running game's own folder (see
    GameFolder; the user folder while no game has claimed one) and "lev<n>.bon" in the user folder. */
class LevelStore
{
public:
    /** The file of level n; none for n = -1, which is never read or written. */
    juce::File levelFile (int levelNumber, Bones bones) const;

    /** Writes the level's file; returns false when it could not be written, in which case a
        level (not bones) is kept in memory and comes back from there. */
    bool saveLevel (const Level& level, int levelNumber, Bones bones) const;

    /** Fills the level's maps and appends to its lists from the level file, or else the bones
        file (which is then deleted). Anything missing or unreadable keeps what was there; a file
        that cannot be read is kept aside under another name. */
    void loadLevel (int levelNumber, Level& level) const;

    /** True when a level file exists; otherwise a bones file is used with a chance of 30 %. */
    bool storedLevelAvailable (int levelNumber) const;

    /** Deletes the level files of the last game, in the game's folder and the user folder; bones stay. */
    void deleteLevelFiles() const;

private:
    static std::unique_ptr<juce::XmlElement> mapElement (const LevelMap& map);
    static void readMap (const juce::XmlElement& element, LevelMap& map);
    static void readDocument (const juce::XmlElement& root, Level& level);

    static void forgetSharedBones (const juce::File& lentCopy);

    /** The level or bones file when it exists and belongs to this game; none otherwise. */
    juce::File storedFile (int levelNumber, Bones bones) const;
};
