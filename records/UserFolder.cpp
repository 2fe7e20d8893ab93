#include "records/UserFolder.h"

#include "records/PortableFiles.h"
#include "records/UntrustedFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>

namespace
{
juce::File settingsFolder()
{
    auto* home = std::getenv ("HOME");

    if (home != nullptr && *home == '/' && ! UntrustedFile::isValidUtf8 (home, std::strlen (home)))
    {
        auto reached = homeFolderByItsBytes (home);

        if (reached != juce::File())
            return reached.getChildFile (".config");
    }

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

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

juce::File& standInFolder()
{
    static juce::File folder;
    return folder;
}
} // namespace

UserFolderStandIn::UserFolderStandIn (const juce::File& folder) : previous (standInFolder())
{
    standInFolder() = folder;
}

UserFolderStandIn::~UserFolderStandIn() { standInFolder() = previous; }

juce::File getUserFolder()
{
    auto folder = standInFolder() != juce::File() ? standInFolder() : settingsFolder().getChildFile (".Vusko");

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

    auto kind = kindOfName (destination, false);

    if (kind == NameKind::folder || kind == NameKind::other)
        return saveFailed (target, kind == NameKind::folder ? "a folder has that name"
                                                            : "something that is not a file has that name");

    auto folder = destination.getParentDirectory();

    // The game makes its own folders, never one a link names.
    if (! folder.isDirectory() && (destination != target || ! folder.createDirectory()))
        return saveFailed (target, destination != target ? "it is a link into a folder that is not there"
                                                         : "its folder cannot be made");

    auto temporary = folder.getNonexistentChildFile ("." + destination.getFileName() + ".new", ".tmp", false);
    const char* step = "";

    if (! writeNewFileSynced (temporary, bytes, step))
        return systemCallFailed (target, step);

    // The rename replaces the file in one step; File::moveFileTo would delete it first.
    if (! renameReplacing (temporary, destination))
    {
        auto saved = errno;
        temporary.deleteFile();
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
