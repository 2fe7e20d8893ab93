#include "records/AppendingFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

AppendingFile::AppendingFile (juce::File fileToWrite) : file (std::move (fileToWrite)) {}

AppendingFile::~AppendingFile()
{
    if (descriptor >= 0)
        close (descriptor);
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
    descriptor = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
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

    while (written < pending.size())
    {
        auto n = write (descriptor, pending.data() + written, pending.size() - written);

        if (n < 0 && errno == EINTR)
            continue;

        if (n <= 0)
        {
            if (n == 0)
                errno = ENOSPC;

            // What did reach the file is never written twice.
            pending.erase (0, written);
            return failed ("write");
        }

        written += (size_t) n;
    }

    pending.clear();

    if (fsync (descriptor) != 0)
        return failed ("fsync");

    if (failing)
        std::cerr << "Vusko: writing " << file.getFullPathName() << " again" << std::endl;

    failing = false;
    return true;
}

bool AppendingFile::syncFolder() const
{
    auto folder = ::open (file.getParentDirectory().getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (folder < 0)
        return false;

    auto synced = fsync (folder) == 0;
    auto saved = errno;
    close (folder);
    errno = saved;
    return synced;
}

bool AppendingFile::failed (const char* step)
{
    auto reason = errno != 0 ? std::strerror (errno) : "";

    if (! failing)
        std::cerr << "Vusko: cannot write " << file.getFullPathName() << " (" << step << ": " << reason
                  << "); what is not written yet is kept and tried again" << std::endl;

    failing = true;
    return false;
}
