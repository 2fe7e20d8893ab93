#include "records/UserFolder.h"

#include "records/PortableFiles.h"
#include "records/UntrustedFile.h"

juce::File getUserFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (".Vusko");

    if (! folder.isDirectory())
        folder.createDirectory();

    return folder;
}

juce::File getKeyMappingsFile() { return getUserFolder().getChildFile ("Keys.mappings"); }

bool replaceFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes)
{
    auto folder = target.getParentDirectory();

    if (! folder.isDirectory() && ! folder.createDirectory())
        return false;

    if (! UntrustedFile::mayReplace (target))
        return false;

    auto temporary = folder.getNonexistentChildFile ("." + target.getFileName() + ".new", ".tmp", false);

    {
        juce::FileOutputStream out (temporary, 16384);

        // An empty block has no data pointer, which the stream must not be given.
        if (! out.openedOk() || (bytes.getSize() > 0 && ! out.write (bytes.getData(), bytes.getSize())))
        {
            temporary.deleteFile();
            return false;
        }

        out.flush();

        if (out.getStatus().failed())
        {
            temporary.deleteFile();
            return false;
        }
    }

    // The stream does not report a write the system cut short (a full disk); only the size shows it.
    if (temporary.getSize() != (juce::int64) bytes.getSize())
    {
        temporary.deleteFile();
        return false;
    }

    if (! renameReplacing (temporary, target))
    {
        temporary.deleteFile();
        return false;
    }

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
