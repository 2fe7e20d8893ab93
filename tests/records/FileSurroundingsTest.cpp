// What lies around the game's files: a pipe, a device, a folder or a link where a file should be,
// a link the player keeps on purpose, and a home folder whose name is not UTF-8.

#include "core/CounterManager.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Tests the game's file reading and saving against what can sit where a file should: a FIFO, a
// link to a device, a folder, a dangling or looping symlink, a file nobody may read, a link the
// player keeps on purpose, and a home folder whose name is not UTF-8. Paths are built with raw
// POSIX calls such as mkfifo, symlink and chmod, then read or saved through
// UntrustedFile::readBytes and replaceFileAtomically. CapturedErrors gathers what the game
// reports, and each complaint or recovery line must appear exactly once however many saves fail.
// The small helpers turn C text into a juce block or byte vector, give a raw path, read a link's
// target and count occurrences of a text.
juce::MemoryBlock blockOf (const char* text) { return { text, strlen (text) }; }

std::vector<unsigned char> bytesOf (const char* text) { return { text, text + strlen (text) }; }

const char* pathOf (const juce::File& file) { return file.getFullPathName().toRawUTF8(); }

// readlink writes no terminating zero, so its returned length bounds the string; a failure gives
// the empty string.
std::string linkTarget (const juce::File& link)
{
    char target[4096];
    auto length = readlink (pathOf (link), target, sizeof (target));
    return length < 0 ? std::string() : std::string (target, (size_t) length);
}

// Counts occurrences rather than lines; each search resumes one past the last match, so
// overlapping ones are counted too.
int linesHolding (const std::string& text, const std::string& part)
{
    int count = 0;

    for (auto at = text.find (part); at != std::string::npos; at = text.find (part, at + 1))
        ++count;

    return count;
}
} // namespace

TEST (FileSurroundings, ReadingNeverWaitsNorReadsWithoutEnd)
{
    auto folder = getUserFolder();
    auto good = folder.getChildFile ("good");
    // Five bytes, so a read that follows a link to this file returns 5.
    writeBytes (good, bytesOf ("sheep"));

    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
        UntrustedFile::Problem expected;
    };

    // clang-format off
    const std::vector<Case> cases {
        { "a pipe nobody writes to", [] (auto& f) { ASSERT_EQ (mkfifo (pathOf (f), 0644), 0); }, UntrustedFile::Problem::notAFile },
        { "a link to /dev/zero",     [] (auto& f) { ASSERT_EQ (symlink ("/dev/zero", pathOf (f)), 0); }, UntrustedFile::Problem::notAFile },
        { "a folder",                [] (auto& f) { f.getChildFile ("inside").create(); }, UntrustedFile::Problem::missing },
        { "a link to nothing",       [] (auto& f) { ASSERT_EQ (symlink ("nowhere/at/all", pathOf (f)), 0); }, UntrustedFile::Problem::missing },
        { "a link in a circle",      [] (auto& f) { ASSERT_EQ (symlink (pathOf (f), pathOf (f)), 0); }, UntrustedFile::Problem::unreadable },
        { "a link to a file",        [] (auto& f) { ASSERT_EQ (symlink ("good", pathOf (f)), 0); }, UntrustedFile::Problem::none },
    };
    // clang-format on

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto file = folder.getChildFile ("under-test");
        // Together these clear whatever the last case left, including a link or pipe that unlink
        // removes.
        file.deleteRecursively();
        unlink (pathOf (file));
        c.make (file);

        juce::MemoryBlock bytes;
        EXPECT_EQ (UntrustedFile::readBytes (file, 1024, bytes), c.expected);
        // Only a read without a problem fills the block, with good's 5 bytes; every problem leaves
        // it empty.
        EXPECT_EQ (bytes.getSize(), c.expected == UntrustedFile::Problem::none ? 5u : 0u);
    }
}

TEST (FileSurroundings, AFileThatCannotBeReadIsUnreadable)
{
    auto file = getUserFolder().getChildFile ("secret");
    writeBytes (file, bytesOf ("sheep"));
    // Mode 0 denies all access; the read runs as an ordinary user because a privileged one could
    // read the file anyway.
    chmod (pathOf (file), 0);

    asOrdinaryUser (
        [&]
        {
            juce::MemoryBlock bytes;
            EXPECT_EQ (UntrustedFile::readBytes (file, 1024, bytes), UntrustedFile::Problem::unreadable);
        });
}

TEST (FileSurroundings, AFolderNamedLikeTheRecordStaysAndItsSavesSaySoOnce)
{
    auto file = CounterManager::getHighScoreFile();
    ASSERT_TRUE (file.createDirectory());
    ASSERT_TRUE (file.getChildFile ("inside").replaceWithText ("mine"));

    CapturedErrors errors;
    auto& counters = CounterManager::getInstance();
    // Two updates at 5 and then 10 walked each try to save over the folder, yet only one error
    // line is expected.
    counters.reset();
    counters.add ("Walked", 5);
    counters.updateHighScore ("Ann");
    counters.add ("Walked", 5);
    counters.updateHighScore ("Ann");

    EXPECT_EQ (errors.text(), "Vusko: cannot save " + file.getFullPathName().toStdString()
                                  + " (a folder has that name); nothing was replaced\n");
    EXPECT_EQ (file.getChildFile ("inside").loadFileAsString(), "mine");
    // The failed saves still leave the high score of 10 in memory.
    EXPECT_EQ (counters.getHighScore(), 10) << "kept in memory for the rest of the run";
}

TEST (FileSurroundings, AFolderInTheWayOfASaveIsSaidOnceAndLeftAlone)
{
    auto target = getUserFolder().getChildFile ("Keys.mappings");
    ASSERT_TRUE (target.createDirectory());
    ASSERT_TRUE (target.getChildFile ("inside").replaceWithText ("mine"));
    auto path = target.getFullPathName().toStdString();

    CapturedErrors errors;
    // Both saves fail, their error line appears once, and the folder's contents are untouched.
    EXPECT_FALSE (replaceFileAtomically (target, blockOf ("one")));
    EXPECT_FALSE (replaceFileAtomically (target, blockOf ("two")));
    EXPECT_EQ (errors.text(), "Vusko: cannot save " + path + " (a folder has that name); nothing was replaced\n");
    EXPECT_EQ (target.getChildFile ("inside").loadFileAsString(), "mine");

    // Once it is out of the way, the next save works, and says so.
    target.moveFileTo (getUserFolder().getChildFile ("moved"));
    EXPECT_TRUE (replaceFileAtomically (target, blockOf ("three")));
    EXPECT_EQ (readBytes (target), bytesOf ("three"));
    EXPECT_EQ (linesHolding (errors.text(), "Vusko: saved " + path + " again\n"), 1);
}

TEST (FileSurroundings, ASaveWritesThroughALinkAndKeepsIt)
{
    // dotfiles is a sibling of the user folder, reached from it by the link's relative target.
    auto elsewhere = getUserFolder().getParentDirectory().getChildFile ("dotfiles");
    elsewhere.createDirectory();
    auto real = elsewhere.getChildFile ("vusko-keys.xml");
    writeBytes (real, bytesOf ("old keys"));

    auto link = getKeyMappingsFile();
    ASSERT_EQ (symlink ("../dotfiles/vusko-keys.xml", pathOf (link)), 0);

    // Through a link to a link too.
    auto second = getUserFolder().getChildFile ("second-link");
    // second points at the key mappings link, so this save goes through two links.
    ASSERT_EQ (symlink ("Keys.mappings", pathOf (second)), 0);

    EXPECT_TRUE (replaceFileAtomically (link, blockOf ("new keys")));
    EXPECT_EQ (linkTarget (link), "../dotfiles/vusko-keys.xml");
    EXPECT_EQ (readBytes (real), bytesOf ("new keys"));

    EXPECT_TRUE (replaceFileAtomically (second, blockOf ("newer keys")));
    EXPECT_EQ (linkTarget (second), "Keys.mappings");
    EXPECT_EQ (readBytes (real), bytesOf ("newer keys"));
    // dotfiles holds only the real file afterwards, with the links unchanged and written through.
    EXPECT_EQ (elsewhere.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1)
        << "no temporary file is left behind";
}

TEST (FileSurroundings, ALinkIntoAMissingFolderIsKeptAndSaidSo)
{
    auto link = getKeyMappingsFile();
    auto nowhere = getUserFolder().getParentDirectory().getChildFile ("gone");
    // The link's absolute target lies inside a folder that does not exist.
    ASSERT_EQ (symlink (pathOf (nowhere.getChildFile ("keys")), pathOf (link)), 0);

    CapturedErrors errors;
    EXPECT_FALSE (replaceFileAtomically (link, blockOf ("keys")));
    EXPECT_EQ (errors.text(), "Vusko: cannot save " + link.getFullPathName().toStdString()
                                  + " (it is a link into a folder that is not there); nothing was replaced\n");
    EXPECT_FALSE (nowhere.exists()) << "no folder is made where a link points";
    EXPECT_EQ (linkTarget (link), nowhere.getChildFile ("keys").getFullPathName().toStdString());
}

TEST (FileSurroundings, AHomeWhoseNameIsNotUtf8KeepsTheGamesFolder)
{
    // The real home is kept so it can be restored after the game has set up its folder.
    std::string home = std::getenv ("HOME");
    auto strange = home + "/home-\xff\xfe";
    ASSERT_EQ (mkdir (strange.c_str(), 0755), 0);
    setenv ("HOME", strange.c_str(), 1);

    CapturedErrors errors;
    auto folder = getUserFolder();
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_TRUE (replaceFileAtomically (getKeyMappingsFile(), blockOf ("keys")));
    // HOME is restored before the checks so a failed expectation cannot leave it pointing at the
    // strange folder.
    setenv ("HOME", home.c_str(), 1);

    // The folder and the file are there under the name's own bytes.
    struct stat info;
    EXPECT_EQ (stat ((strange + "/.config/.Vusko/Keys.mappings").c_str(), &info), 0);
    // Four bytes, the length of the saved keys.
    EXPECT_EQ (info.st_size, 4);
    EXPECT_EQ (errors.text().find ("\xef\xbf\xbd"), std::string::npos) << "no name was mangled: " << errors.text();
    // The fallback to a /proc/self/fd path is reported exactly once.
    EXPECT_EQ (
        linesHolding (errors.text(), "Vusko: the home folder's name is not UTF-8; it is reached as /proc/self/fd/"), 1);

    // The framework cannot name it to remove it with the test's home.
    EXPECT_EQ (std::system (("rm -rf '" + strange + "'").c_str()), 0);
}
