#include "records/AppendingFile.h"

#include "records/PortableFiles.h"

#include <cerrno>
#include <cstring>
#include <iostream>

AppendingFile::AppendingFile (juce::File fileToWrite) : file (std::move (fileToWrite)) {}

AppendingFile::~AppendingFile()
{
    if (descriptor >= 0)
        closeDescriptor (descriptor);
}

void AppendingFile::append (const juce::String& text)
{
    if (givenUp)
        return;

    pending.append (text.toRawUTF8(), text.getNumBytesAsUTF8());

    // A disk that stays full for hours must not take the game's memory with it.
    if (pending.size() > maxPending)
    {
        std::cerr << "Vusko: " << file.getFullPathName() << " could not be written for too long; it stops here"
                  << std::endl;
        pending.clear();
        pending.shrink_to_fit();
        givenUp = true;
    }
}

bool AppendingFile::open()
{
    if (descriptor >= 0)
        return true;

    auto folder = file.getParentDirectory();

    if (! folder.isDirectory() && ! folder.createDirectory())
        return failed ("its folder cannot be made");

    // Opened again after a failure, it goes on where it stopped.
    descriptor = openForAppending (file);
    return descriptor >= 0 || failed ("create");
}

bool AppendingFile::flush()
{
    if (givenUp || ! open())
        return false;

    // A new file's name lives in its folder: without a sync of the folder a power cut may lose
    // the whole file, however often the file itself was synced.
    if (! folderSynced)
    {
        if (! syncFolder())
            return failed ("folder fsync");

        folderSynced = true;
    }

    size_t written = 0;

    if (! writeAll (descriptor, pending.data(), pending.size(), written))
    {
        // What did reach the file is never written twice.
        auto saved = errno;
        pending.erase (0, written);
        errno = saved;
        return failed ("write");
    }

    pending.clear();

    if (! syncOpenFile (descriptor))
        return failed ("fsync");

    if (failing)
        std::cerr << "Vusko: writing " << file.getFullPathName() << " again" << std::endl;

    failing = false;
    return true;
}

bool AppendingFile::syncFolder() const { return ::syncFolder (file.getParentDirectory()); }

bool AppendingFile::failed (const char* step)
{
    auto reason = errno != 0 ? std::strerror (errno) : "";

    if (! failing)
        std::cerr << "Vusko: cannot write " << file.getFullPathName() << " (" << step << ": " << reason
                  << "); what is not written yet is kept and tried again" << std::endl;

    failing = true;
    return false;
}
