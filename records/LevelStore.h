#pragma once

#include "engine/Level.h"

/** Keeps levels on disk: the level just left, so that it comes back as it was, and the bones of
    a dead wanderer for a later game. Files "lev<n>.lev" and "lev<n>.bon" in the user folder. */
class LevelStore
{
public:
    /** The file of level n; none for n = -1, which is never read or written. */
    juce::File levelFile (int levelNumber, bool bones) const;

    void saveLevel (const Level& level, int levelNumber, bool bones) const;

    /** Fills the level's maps and appends to its lists from the level file, or else the bones
        file (which is then deleted). Anything missing or unreadable keeps what was there. */
    void loadLevel (int levelNumber, Level& level) const;

    /** True when a level file exists; otherwise a bones file is used with a chance of 30 %. */
    bool storedLevelAvailable (int levelNumber) const;

    /** Deletes the level files of the last game; bones stay. */
    void deleteLevelFiles() const;

private:
    static std::unique_ptr<juce::XmlElement> mapElement (const LevelMap& map);
    static void readMap (const juce::XmlElement& element, LevelMap& map);
};
