#pragma once

#include <juce_core/juce_core.h>

/** A file that grows at its end, line by line, and survives a disk that fills up or fails for a
    while: what cannot be written yet is kept and written with the next flush, in order, so the file
    on the disk is always a whole prefix of what was appended. Each problem is said once on standard
    error, and once more when writing works again. */
class AppendingFile
{
public:
    /** Holds no more than this many unwritten bytes; past it the file is given up. */
    static constexpr size_t maxPending = 16 * 1024 * 1024;

    explicit AppendingFile (juce::File file);
    ~AppendingFile();

    /** Queues the bytes; nothing reaches the file before flush(). */
    void append (const juce::String& text);

    /** Writes what is queued and syncs it to the disk, making the file (and its folder) when it
        is not there yet. True when everything appended so far is on the disk. */
    bool flush();

    bool hasPending() const { return ! pending.empty(); }
    bool isGivenUp() const { return givenUp; }
    const juce::File& getFile() const { return file; }

private:
    bool open();
    bool syncFolder() const;
    bool failed (const char* step);

    juce::File file;
    std::string pending;
    int descriptor = -1;
    bool failing = false;
    bool givenUp = false;
    bool folderSynced = false;

    JUCE_DECLARE_NON_COPYABLE (AppendingFile)
};
