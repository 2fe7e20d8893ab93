#pragma once

#include <juce_core/juce_core.h>

/** The game's own folder ".Vusko" in the user's application-data folder, created when missing.
    Every file the game keeps lives directly in it. */
juce::File getUserFolder();

/** While one lives, the game's folder is another one: a kept game watched again plays in a folder
    of its own and leaves the player's files alone. They nest. */
class UserFolderStandIn
{
public:
    explicit UserFolderStandIn (const juce::File& folder);
    ~UserFolderStandIn();

private:
    juce::File previous;

    JUCE_DECLARE_NON_COPYABLE (UserFolderStandIn)
};

/** userFolder / "Keys.mappings". */
juce::File getKeyMappingsFile();

/** Writes the bytes to a temporary file beside the target and renames it over the target, so a
    failed write leaves the old file whole. A damaged file that could not be kept aside is never
    replaced. Returns false when nothing was replaced. */
bool replaceFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes);

/** Removes the temporary files that writes killed half-way left in the user folder and its
    subfolders (".<name>.new
    ... .tmp"). Only those older than minimumAge go: a copy of the game running beside this one
    may be writing its own right now. Returns how many were removed. */
int removeStaleTemporaryFiles (juce::RelativeTime minimumAge = juce::RelativeTime::minutes (1));
