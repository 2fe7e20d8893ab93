#include "records/UserFolder.h"

#include "records/PortableFiles.h"
#include "records/UntrustedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** The framework turns HOME into text and back; bytes that are not UTF-8 do not survive, and the
    folder it names does not exist. Such a HOME is opened once as it is, byte for byte, and
    reached through the descriptor's name in /proc, which is plain ASCII. */
juce::File homeNotInUtf8 (const char* home)
{
    static std::mutex lock;
    static std::string opened;
    static int descriptor = -1;
    std::lock_guard<std::mutex> guard (lock);

    if (opened != home)
    {
        if (descriptor >= 0)
            close (descriptor);

        opened = home;
        descriptor = open (home, O_PATH | O_DIRECTORY | O_CLOEXEC);
        auto reason = descriptor < 0 ? std::strerror (errno) : nullptr;

        if (reason != nullptr)
            std::cerr << "Vusko: the home folder (whose name is not UTF-8) cannot be opened: " << reason << std::endl;
        else
            std::cerr << "Vusko: the home folder's name is not UTF-8; it is reached as /proc/self/fd/" << descriptor
                      << std::endl;
    }

    if (descriptor < 0)
        return {};

    return juce::File ("/proc/self/fd/" + juce::String (descriptor));
}

juce::File settingsFolder()
{
    auto* home = std::getenv ("HOME");

    if (home != nullptr && *home == '/' && ! UntrustedFile::isValidUtf8 (home, std::strlen (home)))
    {
        auto reached = homeNotInUtf8 (home);

        if (reached != juce::File())
            return reached.getChildFile (".config");
    }

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

const char* pathOf (const juce::File& file) { return file.getFullPathName().toRawUTF8(); }

/** Files that could not be saved the last time: each failure is said once, until it is saved. */
std::set<juce::String>& failingSaves()
{
    static std::set<juce::String> files;
    return files;
}

bool saveFailed (const juce::File& target, const juce::String& why, const char* outcome = "nothing was replaced")
{
    if (failingSaves().insert (target.getFullPathName()).second)
        std::cerr << "Vusko: cannot save " << target.getFullPathName() << " (" << why << "); " << outcome << std::endl;

    return false;
}

bool systemCallFailed (const juce::File& target, const char* step, const char* outcome = "nothing was replaced")
{
    return saveFailed (target, juce::String (step) + ": " + juce::String (std::strerror (errno)), outcome);
}

/** Where the bytes of a file saved under this name go: a link is written through to the file it
    names (the player keeps it there on purpose), a link to a link likewise. */
juce::File followLinks (const juce::File& name)
{
    auto current = name;

    for (int hops = 0; hops < 40; ++hops)
    {
        char target[4096];
        auto length = readlink (pathOf (current), target, sizeof (target));

        if (length < 0)
            return current;

        // A link whose target is not text the framework can name is not followed.
        if ((size_t) length >= sizeof (target) || ! UntrustedFile::isValidUtf8 (target, (size_t) length))
            return {};

        auto text = juce::String::fromUTF8 (target, (int) length);
        current = text.startsWithChar ('/') ? juce::File (text) : current.getParentDirectory().getChildFile (text);
    }

    return {};
}

bool writeWhole (int descriptor, const juce::MemoryBlock& bytes)
{
    auto* data = static_cast<const char*> (bytes.getData());
    size_t written = 0;

    while (written < bytes.getSize())
    {
        auto n = write (descriptor, data + written, bytes.getSize() - written);

        if (n < 0 && errno == EINTR)
            continue;

        // A write the system cut short without a reason is a full disk or a size limit.
        if (n <= 0)
        {
            if (n == 0)
                errno = ENOSPC;

            return false;
        }

        written += (size_t) n;
    }

    return true;
}

bool syncFolder (const juce::File& folder)
{
    auto descriptor = open (pathOf (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    auto synced = fsync (descriptor) == 0;
    auto saved = errno;
    close (descriptor);
    errno = saved;
    return synced;
}

/** Writes and syncs the bytes to a new file; on failure removes it and leaves errno and the step. */
bool writeTemporary (const juce::File& temporary, const juce::MemoryBlock& bytes, const char*& step)
{
    step = "create";
    auto descriptor = open (pathOf (temporary), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);

    if (descriptor < 0)
        return false;

    auto failed = [&] (const char* what, bool closed)
    {
        auto saved = errno;

        if (! closed)
            close (descriptor);

        unlink (pathOf (temporary));
        errno = saved;
        step = what;
        return false;
    };

    if (! writeWhole (descriptor, bytes))
        return failed ("write", false);

    // The file's bytes reach the disk before its name does, so a power cut leaves one whole version.
    if (fsync (descriptor) != 0)
        return failed ("fsync", false);

    if (close (descriptor) != 0)
        return failed ("close", true);

    return true;
}
} // namespace

juce::File getUserFolder()
{
    auto folder = settingsFolder().getChildFile (".Vusko");

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

juce::File getKeyMappingsFile() { return getUserFolder().getChildFile ("Keys.mappings"); }

bool replaceFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes)
{
    if (! UntrustedFile::mayReplace (target))
        return false;

    auto destination = followLinks (target);

    if (destination == juce::File())
        return saveFailed (target, "a link that leads round in circles or to a name that is not text");

    struct stat info;

    if (lstat (pathOf (destination), &info) == 0 && ! S_ISREG (info.st_mode))
        return saveFailed (target, S_ISDIR (info.st_mode) ? "a folder has that name"
                                                          : "something that is not a file has that name");

    auto folder = destination.getParentDirectory();

    // The game makes its own folders, never one a link names.
    if (! folder.isDirectory() && (destination != target || ! folder.createDirectory()))
        return saveFailed (target, destination != target ? "it is a link into a folder that is not there"
                                                         : "its folder cannot be made");

    auto temporary = folder.getNonexistentChildFile ("." + destination.getFileName() + ".new", ".tmp", false);
    const char* step = "";

    if (! writeTemporary (temporary, bytes, step))
        return systemCallFailed (target, step);

    // The rename replaces the file in one step; File::moveFileTo would delete it first.
    if (! renameReplacing (temporary, destination))
    {
        auto saved = errno;
        unlink (pathOf (temporary));
        errno = saved;
        return systemCallFailed (target, "rename");
    }

    // The new name lives in the folder: until the folder is synced a power cut may bring back
    // the old file. The new one is in place, but not yet safe: the caller saves it again later.
    if (! syncFolder (folder))
        return systemCallFailed (target, "folder fsync", "the new file is in place but a power cut may undo it");

    if (failingSaves().erase (target.getFullPathName()) > 0)
        std::cerr << "Vusko: saved " << target.getFullPathName() << " again" << std::endl;

    return true;
}

int removeStaleTemporaryFiles (juce::RelativeTime minimumAge)
{
    auto folder = getUserFolder();
    auto cutOff = juce::Time::getCurrentTime() - minimumAge;
    int removed = 0;

    // Its subfolders too: the kept games are written the same way.
    for (auto& file : folder.findChildFiles (juce::File::findFiles, true, ".*.new*.tmp"))
        if (file.getLastModificationTime() <= cutOff && file.deleteFile())
            ++removed;

    return removed;
}
