// What the game does when its own folder works against it: levels that cannot be written, files
// of an earlier game that cannot be deleted, temporary files of writes killed half-way, damaged
// files kept aside, and a key file that would leave no way to quit.

#include "app/KeyMappingsFile.h"
#include "engine/Level.h"
#include "engine/LevelStore.h"
#include "engine/Registries.h"
#include "harness/GameCommandSet.h"
#include "records/UnsavedLevels.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace
{
juce::File userFile (const char* name) { return getUserFolder().getChildFile (name); }

/** A level that saves and loads itself through the store. */
struct StoredLevel : Level
{
    bool save (int n) const { return LevelStore().saveLevel (*this, n, Bones::no); }
    void load (int n) { LevelStore().loadLevel (n, *this); }
};

StoredLevel levelWithSign (const juce::String& text)
{
    registerAllConstructors();
    StoredLevel l;
    l.map.fill (Floor);
    auto sign = createByName (getSceneryConstructors(), "Sign");
    sign->x = 4;
    sign->y = 5;
    sign->extraText = text;
    l.scenery.add (sign.release());
    return l;
}

void backdate (const juce::File& file, int seconds)
{
    auto when = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (seconds);
    file.setLastModificationTime (when);
}
} // namespace

TEST (StoredFilesMends, ALevelThatCannotBeWrittenStaysInMemoryForTheGame)
{
    userFile ("lev3.lev").createDirectory(); // a folder in the way

    CapturedErrors errors;
    EXPECT_FALSE (levelWithSign ("Left behind.").save (3));
    auto path = userFile ("lev3.lev").getFullPathName().toStdString();
    EXPECT_EQ (errors.text(), "Vusko: cannot save " + path + " (a folder has that name); nothing was replaced\n"
                                  + "Vusko: could not write " + path + "; the level is kept in memory\n");

    EXPECT_TRUE (LevelStore().storedLevelAvailable (3));
    StoredLevel back;
    back.load (3);
    ASSERT_EQ (back.scenery.size(), 1);
    EXPECT_EQ (back.scenery[0]->extraText, "Left behind.");
    EXPECT_TRUE (userFile ("lev3.lev").isDirectory()) << "the folder is left alone";

    // Once loaded the game holds it again; a new game forgets what the last one kept.
    levelWithSign ("Again.").save (3);
    LevelStore().deleteLevelFiles();
    EXPECT_FALSE (UnsavedLevels::getInstance().has (3));
}

TEST (StoredFilesMends, ALevelFileOfAnEarlierGameThatWillNotGoIsNeverLoaded)
{
    levelWithSign ("From the last game.").save (3);
    auto old = readBytes (userFile ("lev3.lev"));
    chmod (getUserFolder().getFullPathName().toRawUTF8(), 0555);

    asOrdinaryUser (
        []
        {
            LevelStore().deleteLevelFiles(); // a new game, in a folder that cannot be changed

            StoredLevel fresh;
            fresh.load (3);
            EXPECT_TRUE (fresh.scenery.isEmpty()) << "the old game's level is not this game's";

            // This game's own level 3 cannot be written either: it comes back from memory.
            EXPECT_FALSE (levelWithSign ("This game's.").save (3));
            StoredLevel back;
            back.load (3);
            ASSERT_EQ (back.scenery.size(), 1);
            EXPECT_EQ (back.scenery[0]->extraText, "This game's.");
        });

    chmod (getUserFolder().getFullPathName().toRawUTF8(), 0755);
    EXPECT_EQ (readBytes (userFile ("lev3.lev")), old);
}

TEST (StoredFilesMends, InscriptionsAndNamesAreCutOnReading)
{
    // Far longer than any the game writes: the level is read, the text cut.
    auto l = levelWithSign (juce::String::repeatedString ("x", 1500000));
    l.save (3);

    StoredLevel back;
    back.load (3);
    ASSERT_EQ (back.scenery.size(), 1);
    EXPECT_EQ (back.scenery[0]->extraText, juce::String::repeatedString ("x", 4096));

    // Ten million characters make a file larger than any level: it is kept aside whole.
    levelWithSign (juce::String::repeatedString ("y", 10000000)).save (4);
    auto size = userFile ("lev4.lev").getSize();
    StoredLevel none;
    none.load (4);
    EXPECT_TRUE (none.scenery.isEmpty());
    auto aside = getUserFolder().findChildFiles (juce::File::findFiles, false, "lev4.lev.too-large-*");
    ASSERT_EQ (aside.size(), 1);
    EXPECT_EQ (aside[0].getSize(), size);
}

TEST (StoredFilesMends, NoMoreThanTenThousandOfAKindAreRead)
{
    registerAllConstructors();
    juce::String text = "<VuskoLevel>";

    for (int i = 0; i < 10005; ++i)
        text << "<Item name=\"Irn Bru\" x=\"1\" y=\"1\"/><Monster name=\"Snail\" x=\"2\" y=\"2\"/>";

    userFile ("lev3.lev").replaceWithText (text + "</VuskoLevel>");
    StoredLevel back;
    back.load (3);
    EXPECT_EQ (back.items.size(), 10000);
    EXPECT_EQ (back.monsters.size(), 10000);
}

TEST (StoredFilesMends, StaleTemporaryFilesAreRemovedAndFreshOnesKept)
{
    struct Case
    {
        const char* name;
        int age;
        bool removed;
    };

    const Case cases[] = {
        { ".lev2.lev.new.tmp", 120, true },
        { ".high.score.new3.tmp", 3600, true },
        { ".Keys.mappings.new.tmp", 5, false }, // another copy of the game may be writing it now
        { "lev2.lev", 3600, false },
        { ".other.tmp", 3600, false },
        { "records/.20261213-041500.txt.new.tmp", 3600, true },
    };

    getUserFolder().getChildFile ("records").createDirectory();

    for (auto& c : cases)
    {
        userFile (c.name).replaceWithText ("x");
        backdate (userFile (c.name), c.age);
    }

    EXPECT_EQ (removeStaleTemporaryFiles(), 3);

    for (auto& c : cases)
        EXPECT_EQ (userFile (c.name).existsAsFile(), ! c.removed) << c.name;
}

TEST (StoredFilesMends, ADamagedFileIsKeptAsideAndSaidSo)
{
    auto file = userFile ("Keys.mappings");
    file.replaceWithText ("<e><?r?>x");
    auto expectedAside = UntrustedFile::asideName (file, UntrustedFile::Problem::malformed);

    CapturedErrors errors;
    EXPECT_TRUE (UntrustedFile::keepAside (file, UntrustedFile::Problem::malformed));

    EXPECT_EQ (errors.text(), "Vusko: " + file.getFullPathName().toStdString() + " is malformed; kept it as "
                                  + expectedAside.getFileName().toStdString() + "\n");
    EXPECT_TRUE (expectedAside.getFileName().matchesWildcard ("Keys.mappings.malformed-20??????-??????", false));
    EXPECT_EQ (expectedAside.loadFileAsString(), "<e><?r?>x");
    EXPECT_FALSE (file.exists());
}

TEST (StoredFilesMends, ADamagedFileThatCannotBeMovedIsNeverReplaced)
{
    auto file = userFile ("high.score");
    writeBytes (file, { 1, 2 });
    chmod (getUserFolder().getFullPathName().toRawUTF8(), 0555);

    asOrdinaryUser (
        [&]
        {
            CapturedErrors errors;
            EXPECT_FALSE (UntrustedFile::keepAside (file, UntrustedFile::Problem::malformed));
            EXPECT_EQ (errors.text(), "Vusko: " + file.getFullPathName().toStdString()
                                          + " is malformed and could not be moved aside; leaving it untouched\n");
        });

    chmod (getUserFolder().getFullPathName().toRawUTF8(), 0755);

    // The folder can be written again: the file goes aside first, then the new one is written.
    EXPECT_TRUE (replaceFileAtomically (file, juce::MemoryBlock ("new", 3)));
    EXPECT_EQ (file.loadFileAsString(), "new");
    auto aside = getUserFolder().findChildFiles (juce::File::findFiles, false, "high.score.malformed-*");
    ASSERT_EQ (aside.size(), 1);
    EXPECT_EQ (readBytes (aside[0]), (std::vector<unsigned char> { 1, 2 }));
}

TEST (StoredFilesMends, QuittingKeepsAKeyWhateverTheFileHolds)
{
    struct Case
    {
        const char* what;
        const char* file;
        int restCommandHasCtrlQ;
    };

    const Case cases[] = {
        { "nothing mapped", "<KEYMAPPINGS basedOnDefaults=\"0\"/>", 0 },
        { "quit's key given to Rest",
          "<KEYMAPPINGS basedOnDefaults=\"0\"><MAPPING commandId=\"9\" key=\"ctrl + Q\"/></KEYMAPPINGS>", 0 },
        { "quit unmapped",
          "<KEYMAPPINGS basedOnDefaults=\"1\"><UNMAPPING commandId=\"1001\" key=\"ctrl + Q\"/></KEYMAPPINGS>", 0 },
    };

    const juce::KeyPress ctrlQ ('q', juce::ModifierKeys::commandModifier, 0);

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        GameCommandSet commandSet;
        auto& mappings = commandSet.mappings();

        userFile ("Keys.mappings").replaceWithText (c.file);
        EXPECT_TRUE (KeyMappingsFile::restore (mappings));
        EXPECT_EQ (mappings.findCommandForKeyPress (ctrlQ), juce::StandardApplicationCommandIDs::quit);
        EXPECT_EQ (mappings.getKeyPressesAssignedToCommand (9).contains (ctrlQ), c.restCommandHasCtrlQ != 0);
    }
}
