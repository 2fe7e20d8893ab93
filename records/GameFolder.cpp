#include "records/GameFolder.h"

#include "records/PortableFiles.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

#include <algorithm>

namespace
{
/** As large as a level file may be when it is read. */
constexpr juce::int64 largestBones = 4 * 1024 * 1024;

juce::String newGameId()
{
    // Unique among copies started in the same second: the process and a draw of the system's
    // own random source (never the game's, whose draws the recordings replay).
    auto stamp = juce::Time::getCurrentTime().formatted ("%Y-%m-%d_%H-%M-%S");
    auto tag = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()).paddedLeft ('0', 16);
    return stamp + "_" + juce::String (currentProcessId()) + "_" + tag.substring (0, 8);
}
} // namespace

GameFolder& GameFolder::getInstance()
{
    static GameFolder folder;
    return folder;
}

GameFolder::~GameFolder()
{
    if (lockDescriptor >= 0)
        closeDescriptor (lockDescriptor);
}

juce::File GameFolder::getGamesFolder() { return getUserFolder().getChildFile ("games"); }

juce::File GameFolder::folderOf (const juce::String& gameId) { return getGamesFolder().getChildFile (gameId); }

juce::File GameFolder::lockFileOf (const juce::String& gameId)
{
    return getGamesFolder().getChildFile (gameId + ".lock");
}

bool GameFolder::isGameId (const juce::String& text)
{
    return text.isNotEmpty() && text.length() <= 100
           && text.containsOnly ("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-")
           && ! text.startsWithChar ('-');
}

int GameFolder::lock (const juce::File& lockFile) { return openLocked (lockFile); }

bool GameFolder::claimNew()
{
    for (int attempt = 0; attempt < 10; ++attempt)
        if (claim (newGameId()))
            return true;

    return false;
}

bool GameFolder::claim (const juce::String& gameId)
{
    if (! isGameId (gameId))
        return false;

    if (isClaimed() && id == gameId)
        return true;

    auto games = getGamesFolder();

    if (! games.isDirectory() && ! games.createDirectory())
        return false;

    auto descriptor = lock (lockFileOf (gameId));

    if (descriptor < 0)
        return false;

    release (true);
    lockDescriptor = descriptor;
    id = gameId;
    levelFolder = folderOf (gameId);

    // Made after the lock is held, so that no other copy can take it for an abandoned one.
    if (! levelFolder.isDirectory())
        levelFolder.createDirectory();

    return true;
}

void GameFolder::release (bool removeFolder)
{
    if (! isClaimed())
        return;

    if (removeFolder)
    {
        levelFolder.deleteRecursively();
        waitingFileOf (id).deleteFile();
    }

    unlockFile (lockDescriptor, lockFileOf (id), removeFolder);
    lockDescriptor = -1;
    id = {};
    levelFolder = juce::File();
    lentBones = juce::File();
    playingAgain = false;
}

juce::File GameFolder::getLevelFolder() const { return isClaimed() ? levelFolder : getUserFolder(); }

juce::File GameFolder::getBonesReadFolder() const { return areBonesLent() ? lentBones : getUserFolder(); }

bool GameFolder::lendBonesOfUserFolder()
{
    if (! isClaimed())
        return false;

    auto lent = bonesFolderOf (id);
    lent.deleteRecursively();

    if (! lent.createDirectory())
        return false;

    // Read as every file of the folder is read: a pipe, a device or a huge file by that name is
    // never opened or copied (the game then never meets it, and it stays where it is).
    for (auto& bones : getUserFolder().findChildFiles (juce::File::findFiles, false, "lev*.bon"))
    {
        juce::MemoryBlock bytes;

        if (UntrustedFile::readBytes (bones, largestBones, bytes) == UntrustedFile::Problem::none)
            replaceFileAtomically (lent.getChildFile (bones.getFileName()), bytes);
    }

    lendBones (lent);
    return true;
}

juce::File GameFolder::waitingFileOf (const juce::String& gameId)
{
    return getGamesFolder().getChildFile (gameId + ".waiting");
}

bool GameFolder::setWaiting (const juce::String& recordingName)
{
    if (! isClaimed())
        return false;

    auto text = recordingName + "\n";
    return replaceFileAtomically (waitingFileOf (id), juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

void GameFolder::clearWaiting()
{
    if (isClaimed())
        waitingFileOf (id).deleteFile();
}

std::vector<GameFolder::Waiting> GameFolder::findWaiting()
{
    std::vector<Waiting> found;

    for (auto& file : getGamesFolder().findChildFiles (juce::File::findFiles, false, "*.waiting"))
    {
        Waiting waiting { file.getFileNameWithoutExtension(), {}, file.getLastModificationTime() };

        // A pointer is one short line; anything else names no recording (and keeps nothing waiting).
        if (! isGameId (waiting.id) || file.getSize() > 1000)
            continue;

        waiting.recordingName = file.loadFileAsString().trim();
        found.push_back (waiting);
    }

    std::sort (found.begin(), found.end(), [] (auto& a, auto& b) { return a.left > b.left; });
    return found;
}

bool GameFolder::isRunning (const juce::String& gameId)
{
    auto lockFile = lockFileOf (gameId);

    if (! lockFile.existsAsFile())
        return false;

    return isLockHeld (lockFile);
}

void GameFolder::removeAbandoned (const juce::StringArray& kept)
{
    auto games = getGamesFolder();
    juce::StringArray ids;

    // The folders, and the lock files whose folders are gone already.
    for (auto& entry : games.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        auto name = entry.getFileName();
        auto gameId = entry.isDirectory() ? name : name.upToLastOccurrenceOf (".lock", false, false);

        if ((entry.isDirectory() || name.endsWith (".lock")) && isGameId (gameId))
            ids.addIfNotAlreadyThere (gameId);
    }

    for (auto& gameId : ids)
    {
        // A game that waits is kept with its levels until it is continued or ends.
        if (kept.contains (gameId) || gameId == getInstance().getId() || waitingFileOf (gameId).exists())
            continue;

        auto descriptor = lock (lockFileOf (gameId));

        if (descriptor < 0)
            continue;

        folderOf (gameId).deleteRecursively();
        unlockFile (descriptor, lockFileOf (gameId), true);
    }
}

GameFolder::Claim GameFolder::takeOut()
{
    Claim taken { lockDescriptor, id, levelFolder, lentBones, playingAgain };
    lockDescriptor = -1;
    id = {};
    levelFolder = lentBones = juce::File();
    playingAgain = false;
    return taken;
}

void GameFolder::putBack (Claim claim)
{
    jassert (! isClaimed());
    lockDescriptor = claim.lockDescriptor;
    id = claim.id;
    levelFolder = claim.levelFolder;
    lentBones = claim.lentBones;
    playingAgain = claim.playingAgain;
}
