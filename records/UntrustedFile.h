#pragma once

#include <juce_core/juce_core.h>

/** Reading a file the game did not just write itself: another copy of the game, a crash, a full
    disk or a person may have left anything in it. Nothing read through here is believed until it
    has passed a size limit and, where text is expected, a strict UTF-8 check; a file that fails is
    moved out of the way under a name that says why and when, so that it is never overwritten. */
class UntrustedFile
{
public:
    enum class Problem
    {
        none,
        missing,    // no file of that name, a link to nothing, or a folder in the way
        unreadable, // there, but it cannot be opened or read (permissions, an I/O error)
        notAFile,   // a pipe, a device or a socket by that name
        tooLarge,   // larger than anything the game writes, by far
        notUtf8,    // text that is not valid UTF-8, or holds a zero byte
        malformed,  // not well-formed XML
        tooDeep,    // elements nested deeper than the limit
        tooMany,    // more elements, or attributes on one element, than the limit
        wrongKind   // well-formed, but not the kind of document expected there
    };

    /** The word used in the name a file is kept aside under: "unreadable", "too-large"... */
    static const char* describe (Problem problem);

    /** Reads the whole file when it is a regular file no larger than maxBytes. The one way the
        game opens a file of the user folder to read it: it never blocks (a pipe), never reads
        more than maxBytes + 1 bytes (a link to /dev/zero) and follows links to regular files. */
    static Problem readBytes (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& bytes);

    /** The same for a file already opened (with O_NONBLOCK); the caller closes it. */
    static Problem readOpenFile (int descriptor, juce::int64 maxBytes, juce::MemoryBlock& bytes);

    /** Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no zero byte. */
    static bool isValidUtf8 (const void* data, size_t size);

    /** How many bytes from the start are whole, valid UTF-8 characters. */
    static size_t validUtf8Prefix (const void* data, size_t size);

    /** Renames the file to "<name>.<why>-YYYYMMDD-HHMMSS" beside it (with a number added when
        that name is taken) and says so on standard error. Returns false, also saying so, when it
        could not be moved; the caller must then leave it alone. */
    static bool keepAside (const juce::File& file, Problem why);

    /** False while the file is one that keepAside could not move: it must not be replaced.
        Tries to move it aside once more first. */
    static bool mayReplace (const juce::File& file);

    /** Where keepAside would put the file now. */
    static juce::File asideName (const juce::File& file, Problem why);
};
