#pragma once

#include <juce_core/juce_core.h>

/** The file-system steps the game takes below the framework, the same on every system and with
    any letters in the path. Every difference between the systems lives here. Descriptors are the
    C library's (POSIX on Linux, the C runtime's on Windows); failures leave the reason in errno. */

/** Moves the file to the target's name in one step, replacing the target when it exists (as
    rename() does on Linux; on Windows rename() refuses an existing target). Returns false when
    nothing was moved. */
bool renameReplacing (const juce::File& from, const juce::File& to);

/** True for a regular file: never for a folder, a pipe or a device, which would block the game
    when opened or never end. */
bool isRegularFile (const juce::File& file);

/** What a name stands for: nothing, a name that cannot be looked at, a regular file, a folder, or
    something else (a pipe, a device, a socket). */
enum class NameKind
{
    missing,
    unreachable,
    regular,
    folder,
    other
};

/** Looks at the name; through a link when followLink, otherwise at the link itself. A name below
    something that is not a folder is missing. */
NameKind kindOfName (const juce::File& file, bool followLink);

/** Opens the file for reading without waiting: a pipe by that name would otherwise block the game
    until someone writes to it. -1 when it cannot be opened. */
int openForReadingWithoutWaiting (const juce::File& file);

/** Opens the file to write at its end, making it when it is not there. -1 when it cannot. */
int openForAppending (const juce::File& file);

/** What the open file is, asked of the descriptor itself so nothing can be swapped in between;
    size is set for a regular file. */
NameKind kindOfOpenFile (int descriptor, juce::int64& size);

/** Reads up to size bytes, again when interrupted: the count read, 0 at the end, -1 on failure. */
juce::int64 readSome (int descriptor, void* data, size_t size);

/** Writes all the bytes, again when interrupted; written counts what reached the file, also when
    it fails (a write the system cut short without a reason fails as a full disk). */
bool writeAll (int descriptor, const void* data, size_t size, size_t& written);

/** Hands the file's bytes to the disk and returns once they are there. */
bool syncOpenFile (int descriptor);

/** Closes the descriptor; false when the system reports a late failure. */
bool closeDescriptor (int descriptor);

/** Writes and syncs the bytes to a file that must not exist yet; on failure removes it and leaves
    errno and the failing step. */
bool writeNewFileSynced (const juce::File& file, const juce::MemoryBlock& bytes, const char*& step);

/** Makes the folder's list of names durable, so a file made or renamed in it survives a power
    cut. Windows has nothing to sync: its renames are written through and its new files' names
    are made durable with their data. */
bool syncFolder (const juce::File& folder);

/** Where the bytes of a file saved under this name go: a link is written through to the file it
    names (the player keeps it there on purpose), a link to a link likewise. No file when the links
    go round in circles or name something that is not text. Windows files have no such links. */
juce::File followLinks (const juce::File& name);

/** The home folder, when its name (home, from the environment) is not text the framework can hold:
    opened once as it is, byte for byte, and reached through a name that is plain ASCII. No file
    when it cannot be reached that way (or on a system that names its folders in wide characters,
    which the framework always can). */
juce::File homeFolderByItsBytes (const char* home);

/** Opens the lock file, making it when it is not there, and takes its exclusive lock without
    waiting: the descriptor that holds the lock, or -1 when the file cannot be opened or another
    holder has the lock (a lock held through another descriptor of this process included). The
    system lets go of the lock when the process ends, however it ends. */
int openLocked (const juce::File& lockFile);

/** Whether someone holds the lock of the lock file; false when there is no such file. */
bool isLockHeld (const juce::File& lockFile);

/** Lets go of the lock that openLocked took; with removeFile the lock file goes too, in the order
    that never leaves another holder's lock on a file without a name. */
void unlockFile (int descriptor, const juce::File& lockFile, bool removeFile);

/** This process's number, as the system shows it. */
int currentProcessId();
