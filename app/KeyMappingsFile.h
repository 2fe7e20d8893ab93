#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Reads "Keys.mappings" as a file anyone may have written: a damaged one is kept aside (and
    said so on standard error) and the keys in force stay, so the file written at exit never
    replaces the player's own. */
class KeyMappingsFile
{
public:
    /** Restores the mappings stored in the file, when there is one that can be read. Whatever
        the file held, the application's quit keeps a key afterwards. Returns true when the
        file was read. */
    static bool restore (juce::KeyPressMappingSet& mappings);

    /** Gives the framework's quit command its default key again when nothing is mapped to it,
        taking the key from any command that holds it: quitting must always be possible. */
    static void keepQuitMapped (juce::KeyPressMappingSet& mappings);
};
