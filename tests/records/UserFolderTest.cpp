/*
 * Checks where the user folder lives and how replaceFileAtomically behaves: the folder sits at
 * .config/.Vusko under HOME and is made when missing, and a replacement leaves exactly the given
 * bytes, creating missing parent folders. A folder in the way, a write cut short or a read-only
 * folder makes the call fail with the old contents kept. Listing the folder with namesIn is how
 * the tests show that no temporary file is left behind.
 */
#include "records/UserFolder.h"
#include "support/FileHelpers.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
juce::File home() { return juce::File (juce::String (std::getenv ("HOME"))); }

juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        names.add (file.getFileName());

    // Sorted case-sensitively so the comparison does not depend on the order the directory is
    // listed in.
    names.sort (false);
    return names;
}

// Both helpers stop before the terminating zero, so only the text itself is compared or written.
std::vector<unsigned char> bytesOf (const char* text) { return { text, text + strlen (text) }; }

juce::MemoryBlock blockOf (const char* text) { return { text, strlen (text) }; }
} // namespace

TEST (UserFolder, LivesInTheTestsOwnHomeAndIsMadeWhenMissing)
{
    auto expected = home().getChildFile (".config").getChildFile (".Vusko");
    ASSERT_TRUE (home().getFullPathName().startsWith ("/tmp/vusko-test-")) << "every test has a home of its own";
    // Removed first so getUserFolder has to create it, not just find it.
    expected.deleteRecursively();

    auto folder = getUserFolder();

    EXPECT_EQ (folder, expected);
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (getKeyMappingsFile(), expected.getChildFile ("Keys.mappings"));
}

TEST (UserFolder, ReplacingAFileWritesExactlyTheBytesAndLeavesNothingElse)
{
    auto target = getUserFolder().getChildFile ("some.file");

    // A longer write followed by a shorter one shows the old tail is not kept.
    EXPECT_TRUE (replaceFileAtomically (target, blockOf ("a longer first version")));
    EXPECT_EQ (readBytes (target), bytesOf ("a longer first version"));

    EXPECT_TRUE (replaceFileAtomically (target, blockOf ("short")));
    EXPECT_EQ (readBytes (target), bytesOf ("short"));

    // An empty block still leaves a file, of zero length.
    EXPECT_TRUE (replaceFileAtomically (target, {}));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);

    EXPECT_EQ (namesIn (getUserFolder()), juce::StringArray ({ "some.file" }));
}

TEST (UserFolder, ReplacingMakesTheFolderWhenItIsMissing)
{
    auto target = home().getChildFile ("new").getChildFile ("deeper").getChildFile ("file");
    EXPECT_TRUE (replaceFileAtomically (target, blockOf ("x")));
    EXPECT_EQ (readBytes (target), bytesOf ("x"));
}

TEST (UserFolder, AFolderInTheWayIsNotReplaced)
{
    auto target = getUserFolder().getChildFile ("taken");
    // Creating the child also makes the taken folder, so a non-empty directory sits under the
    // target's name.
    target.getChildFile ("inside").create();

    EXPECT_FALSE (replaceFileAtomically (target, blockOf ("data")));
    EXPECT_TRUE (target.isDirectory());
    EXPECT_TRUE (target.getChildFile ("inside").existsAsFile());
    EXPECT_EQ (namesIn (getUserFolder()), juce::StringArray ({ "taken" })) << "no temporary file is left behind";
}

TEST (UserFolder, AWriteCutShortLeavesTheOldFileWhole)
{
    auto target = getUserFolder().getChildFile ("record");
    writeBytes (target, bytesOf ("old!"));

    {
        // The limit of 6 bytes is above the old 4 but below the new text, and it ends with its
        // scope before the checks.
        ScopedFileSizeLimit limit (6);
        EXPECT_FALSE (replaceFileAtomically (target, blockOf ("a much longer new record")));
    }

    EXPECT_EQ (readBytes (target), bytesOf ("old!"));
    EXPECT_EQ (namesIn (getUserFolder()), juce::StringArray ({ "record" })) << "no temporary file is left behind";
}

TEST (UserFolder, AnUnwritableFolderLeavesTheOldFileWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";

    auto target = getUserFolder().getChildFile ("record");
    writeBytes (target, bytesOf ("old!"));
    getUserFolder().setReadOnly (true);

    EXPECT_FALSE (replaceFileAtomically (target, blockOf ("new record")));

    getUserFolder().setReadOnly (false);
    EXPECT_EQ (readBytes (target), bytesOf ("old!"));
}
