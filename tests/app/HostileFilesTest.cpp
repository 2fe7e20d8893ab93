// Every file the game reads, in every damaged or hostile state we know of: the game goes on, and
// nothing the player had stored is lost: a file the game cannot read is kept aside byte for byte
// under a name that says why, or left exactly where it was. The test prints the table of what
// the game did (and writes it to $VUSKO_HOSTILE_TABLE when that is set).

#include "PanelFixture.h"
#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "app/StupidWindow.h"
#include "core/CounterManager.h"
#include "engine/Level.h"
#include "engine/LevelStore.h"
#include "engine/Registries.h"
#include "harness/GameCommandSet.h"
#include "records/UnsavedLevels.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Bytes = std::vector<unsigned char>;

// Copies the characters as they are, one byte each, with no terminator added.
Bytes bytesOf (const std::string& text) { return { text.begin(), text.end() }; }

// A path inside the player's folder; nothing is created and the file need not exist.
juce::File userFile (const juce::String& name) { return getUserFolder().getChildFile (name); }

/** One file the game reads: its name, a file the game itself writes, and one whole use of it
    (read as the game reads it, then written as the game writes it), described in a few words. */
struct Kind
{
    // The name inside the user folder. It is also the prefix the loop searches for copies kept
    // aside, as fileName + ".*-2*".
    juce::String fileName;
    // The game's own bytes for this file. The truncated, huge-number, off-grid, unknown-name, 50
    // MB, non-UTF-8 and unreadable cases all start from them.
    std::function<Bytes()> goodFile;
    // Returns the few words that fill the table's "what the game did" column.
    std::function<juce::String()> use;
};

// Reads the file as the window does at start and writes it again as it does at exit, so both
// directions meet the damaged file.
juce::String useKeyMappings()
{
    GameCommandSet commandSet;
    auto& mappings = commandSet.mappings();
    StupidWindow::loadKeyMappings (mappings); // start
    // createXml (true) writes only the differences from the defaults, so zero children means the
    // defaults are in force.
    auto changes = mappings.createXml (true)->getNumChildElements();
    auto quitKeys = mappings.getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit).size();
    StupidWindow::saveKeyMappings (mappings); // exit
    EXPECT_GT (quitKeys, 0) << "quitting always has a key";
    return changes == 0 ? "default keys" : juce::String (changes) + " keys changed";
}

// Reads level 2 and then stores it again, as moving down and back up would.
juce::String useLevel()
{
    // Down into level 2 (level file, or bones when there is none), then away again.
    Level l;
    LevelStore store;
    // Taken before the load, so the outcome describes what was on disk and not what the load left
    // behind.
    auto available = store.storedLevelAvailable (2) || userFile ("lev2.bon").exists();
    store.loadLevel (2, l);
    // saveLevel reports whether anything was written; when it was not, the outcome says the level
    // stayed in memory.
    auto saved = store.saveLevel (l, 2, Bones::no);
    juce::String outcome = available ? juce::String (l.items.size()) + " items, " + juce::String (l.monsters.size())
                                           + " monsters, " + juce::String (l.scenery.size()) + " scenery"
                                     : "no stored level";
    return outcome + (saved ? "" : "; not written, kept in memory");
}

juce::String useHighScore()
{
    // A singleton shared by every case; reset is the read of high.score.
    auto& counters = CounterManager::getInstance();
    counters.reset(); // start: read
    juce::String outcome =
        "record " + juce::String (counters.getHighScore()) + " by \"" + counters.getHighScoreName() + "\"";
    // The outcome already holds the record as read; these two calls then make the game write
    // high.score as the final screen does.
    counters.add ("Walked", 5);
    counters.updateHighScore ("Bob"); // the final screen
    return outcome;
}

// Builds a level in memory and saves it as level 9, so the bytes are the game's own. Removing
// lev9.lev afterwards keeps it out of the folder under test. The positions matter: the item at
// 2,2, the monster at 5,5, the sign at 7,7 and upstairs at 3,4 produce the attribute text that the
// huge-number and off-grid cases search for.
Bytes goodLevel()
{
    Level l;
    l.map.fill (Floor);
    l.map.setUpstairs (3, 4);

    // Sets the position and hands ownership to the level's list through release.
    auto add = [] (auto& list, auto made, int x, int y)
    {
        made->x = x;
        made->y = y;
        list.add (made.release());
    };

    add (l.items, createByName (getItemConstructors(), "Irn Bru"), 2, 2);
    add (l.monsters, createByName (getMonsterConstructors(), "Snail"), 5, 5);
    add (l.scenery, createByName (getSceneryConstructors(), "Sign"), 7, 7);
    l.scenery[0]->extraText = "Sheep like company.";
    LevelStore().saveLevel (l, 9, Bones::no);
    auto bytes = readBytes (userFile ("lev9.lev"));
    userFile ("lev9.lev").deleteFile();
    return bytes;
}

// One MAPPING and one UNMAPPING for command 1. Their commandId, key="M" and key="J" texts are what
// the damaging cases rewrite.
Bytes goodKeys()
{
    return bytesOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<KEYMAPPINGS basedOnDefaults=\"1\">\n"
                    "  <MAPPING commandId=\"1\" description=\"Move Down\" key=\"M\"/>\n"
                    "  <UNMAPPING commandId=\"1\" description=\"Move Down\" key=\"J\"/>\n</KEYMAPPINGS>\n");
}

Bytes goodHighScore() { return { 0x10, 0x27, 0, 0, 'A', 'n', 'n', 0 }; } // 10,000 by Ann

// Depth opening tags, then as many closing tags. At 200,000 that is 600,000 bytes of "<a>" and
// 800,000 of "</a>", about 1.4 MB.
std::string nested (int depth)
{
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += "<a>";

    for (int i = 0; i < depth; ++i)
        text += "</a>";

    return text;
}

// A damaged state. what is the table's label and is also compared by name in the loop. prepare
// builds the state in a freshly emptied folder. asUser runs the use inside asOrdinaryUser.
struct Case
{
    const char* what;
    std::function<void (const Kind&)> prepare;
    bool asUser = false;
};

void write (const Kind& kind, const Bytes& bytes) { writeBytes (userFile (kind.fileName), bytes); }

// Puts 0xff 0xfe, which are never valid UTF-8, just after the first double quote. The high score
// has no quote, so they go at offset 4. Every goodFile is longer than four bytes.
Bytes withBadByte (Bytes bytes)
{
    auto at = std::find (bytes.begin(), bytes.end(), '"');
    bytes.insert (at == bytes.end() ? bytes.begin() + 4 : at + 1, { 0xff, 0xfe });
    return bytes;
}

// Replaces only the first occurrence, and returns the text unchanged when from is absent. A
// replacement meant for one kind of file is therefore a no-op on the others.
std::string replaced (std::string text, const std::string& from, const std::string& to)
{
    auto at = text.find (from);
    return at == std::string::npos ? text : text.replace (at, from.size(), to);
}

std::string textOf (const Bytes& b) { return { b.begin(), b.end() }; }
} // namespace

TEST (HostileFiles, NothingStoredIsEverLostAndTheGameGoesOn)
{
    // Done before goodLevel looks kinds up by name.
    registerAllConstructors();

    // Both level files are fed goodLevel's bytes and read through the same use, since bones are
    // stored as level files.
    const Kind kinds[] = {
        { "Keys.mappings", goodKeys, useKeyMappings },
        { "lev2.lev", goodLevel, useLevel },
        { "lev2.bon", goodLevel, useLevel },
        { "high.score", goodHighScore, useHighScore },
    };

    const Case cases[] = {
        { "empty", [] (const Kind& k) { write (k, {}); } },
        { "truncated",
          [] (const Kind& k)
          {
              auto b = k.goodFile();
              // Halves the good file, so the 8-byte high score becomes 4 bytes.
              b.resize (b.size() / 2);
              write (k, b);
          } },
        { "non-XML", [] (const Kind& k) { write (k, bytesOf ("hello, world\n")); } },
        { "wrong root", [] (const Kind& k)
          { write (k, bytesOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<Other a=\"1\"/>\n")); } },
        { "huge numbers",
          [] (const Kind& k)
          {
              // The high score is binary, so it gets its own bytes here and not the text edits
              // below.
              if (k.fileName == "high.score")
                  return write (k, { 0xff, 0xff, 0xff, 0x7f, 'Z', 0 });

              auto t = textOf (k.goodFile());
              // Each edit touches only the kind that holds its text: commandId is only in the keys
              // file, and x="2" is only in the level (the item at 2,2). 1e4000 is put in front of
              // the stored health and is far beyond a double's range.
              t = replaced (replaced (t, "commandId=\"1\"", "commandId=\"fffffffffffffffffff\""), "x=\"2\"",
                            "x=\"99999999999999999999\"");
              write (k, bytesOf (replaced (t, "health=\"", "health=\"1e4000")));
          } },
        { "off-grid coordinates",
          [] (const Kind& k)
          {
              auto t = textOf (k.goodFile());
              // Moves the first x="5" to -7, the first y="7" to 1000 and upstairs from 3 to 25.
              // None of these texts is in the keys file or the high score, so those two kinds get
              // their good bytes back.
              t = replaced (replaced (t, "x=\"5\"", "x=\"-7\""), "y=\"7\"", "y=\"1000\"");
              write (k, bytesOf (replaced (t, "upstairsX=\"3\"", "upstairsX=\"25\"")));
          } },
        { "unknown names",
          [] (const Kind& k)
          {
              auto t = textOf (k.goodFile());
              t = replaced (replaced (t, "\"Snail\"", "\"Dragon\""), "key=\"M\"", "key=\"hyper + F99\"");
              write (k, bytesOf (replaced (t, "commandId=\"1\" description=\"Move Down\" key=\"J\"",
                                           "commandId=\"7777\" description=\"Fly\" key=\"J\"")));
          } },
        { "200,000 deep", [] (const Kind& k) { write (k, bytesOf (nested (200000))); } },
        { "50 MB",
          [] (const Kind& k)
          {
              auto b = k.goodFile();
              // Pads with spaces up to 50 MiB, binary high score included.
              b.resize (50 * 1024 * 1024, ' ');
              write (k, b);
          } },
        { "non-UTF-8", [] (const Kind& k) { write (k, withBadByte (k.goodFile())); } },
        { "18-byte example",
          [] (const Kind& k)
          {
              // Written exactly as listed; the second test feeds the same bytes to a whole game.
              write (k, { 0x3c, 0x21, 0x44, 0x4f, 0x43, 0x54, 0x59, 0x50, 0x45, 0xbe, 0x63, 0x74, 0x72, 0x6c, 0xff,
                          0xff, 0x20, 0x22 });
          } },
        { "9-byte example", [] (const Kind& k) { write (k, bytesOf ("<e><?r?>x")); } },
        { "a folder in the way",
          [] (const Kind& k)
          {
              // A directory with a file inside stands where the file would be; the loop later
              // checks that "inside" is still there.
              userFile (k.fileName).createDirectory();
              userFile (k.fileName).getChildFile ("inside").create();
          } },
        { "a pipe in the way",
          [] (const Kind& k) { mkfifo (userFile (k.fileName).getFullPathName().toRawUTF8(), 0666); } },
        { "unreadable",
          [] (const Kind& k)
          {
              write (k, k.goodFile());
              // The folder is opened fully and the file set to mode 0. Only an ordinary user is
              // held back by that mode, which is why this case sets asUser.
              chmod (getUserFolder().getFullPathName().toRawUTF8(), 0777);
              chmod (userFile (k.fileName).getFullPathName().toRawUTF8(), 0);
          },
          true },
        { "read-only folder",
          [] (const Kind& k)
          {
              write (k, k.goodFile());
              // The file stays readable, but nothing in the folder can be created, renamed or
              // deleted.
              chmod (getUserFolder().getFullPathName().toRawUTF8(), 0555);
          },
          true },
    };

    // A Markdown table, one row per case and kind.
    juce::String table = "| case | file | what the game did | what became of the file |\n|---|---|---|---|\n";

    for (auto& c : cases)
    {
        for (auto& kind : kinds)
        {
            SCOPED_TRACE (juce::String (c.what) + " " + kind.fileName);
            auto folder = getUserFolder();
            // Earlier cases leave read-only or mode-0 entries behind; write permission is restored
            // first so deleteRecursively can remove them.
            folder.setReadOnly (false, true);
            chmod (folder.getFullPathName().toRawUTF8(), 0755);
            folder.deleteRecursively();
            folder = getUserFolder();
            // Drops any level kept in memory by the previous pair, so it cannot stand in for the
            // file under test.
            UnsavedLevels::getInstance().forgetGame();

            c.prepare (kind);
            auto target = userFile (kind.fileName);
            struct stat info;
            // stat with S_ISREG separates a regular file from the folder and pipe cases. Only a
            // regular file has "before" bytes to compare.
            auto wasFile = stat (target.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
            Bytes before;

            if (wasFile)
            {
                // Opened long enough for the test itself to read the bytes, then set back to 0 for
                // the unreadable case.
                chmod (target.getFullPathName().toRawUTF8(), 0644);
                before = readBytes (target);

                if (juce::String (c.what) == "unreadable")
                    chmod (target.getFullPathName().toRawUTF8(), 0);
            }

            juce::String did;

            if (c.asUser)
                asOrdinaryUser ([&] { did = kind.use(); });
            else
                did = kind.use();

            // Reopened after the read-only case so the folder can be listed and read.
            chmod (folder.getFullPathName().toRawUTF8(), 0755);

            // Where did the bytes go?
            juce::String became;
            // The pattern needs fileName, a dot, some text, and a part beginning "-2".
            auto aside = folder.findChildFiles (juce::File::findFilesAndDirectories, false, kind.fileName + ".*-2*");

            if (! aside.isEmpty())
            {
                // Strips fileName and the last two "-" parts, so "high.score.why-A-B" becomes
                // ".why". The varying tail is printed as "-<time>", keeping the table the same
                // from run to run.
                became = "kept aside as "
                         + aside[0]
                               .getFileName()
                               .replace (kind.fileName, "")
                               .upToLastOccurrenceOf ("-", false, false)
                               .upToLastOccurrenceOf ("-", false, false)
                         + "-<time>";
                // The copy may carry the original's mode 0; it is opened so readBytes can compare
                // it.
                chmod (aside[0].getFullPathName().toRawUTF8(), 0644);

                if (wasFile)
                {
                    EXPECT_EQ (readBytes (aside[0]), before) << "kept byte for byte";
                }
            }
            else if (! wasFile && target.exists() && ! target.isDirectory())
            {
                // Something that was not a regular file, such as the pipe, still stands there.
                became = "left as it was";
            }
            else if (target.isDirectory())
            {
                became = "folder left as it was";
                EXPECT_TRUE (target.getChildFile ("inside").existsAsFile());
            }
            else if (wasFile && target.existsAsFile() && readBytes (target) == before)
            {
                // Same bytes as before the use: nothing was changed.
                became = "left as it was";
            }
            else if (target.existsAsFile() || kind.fileName.endsWith (".bon"))
            {
                // Read whole and used: written again by the game with what it read, or (bones)
                // met once and gone as they should.
                became = kind.fileName.endsWith (".bon") ? "read, then gone (bones are met once)"
                                                         : "read, then written by the game";
                // A high score of four or more bytes that was read and rewritten must not have
                // been reported as a record of 0.
                EXPECT_FALSE (did.contains ("record 0") && kind.fileName == "high.score" && before.size() >= 4);
            }
            else
            {
                // Neither a copy nor the original is left.
                became = "gone";
                ADD_FAILURE() << "the file was lost";
            }

            if (c.asUser && juce::String (c.what) == "read-only folder")
            {
                // The game can neither write nor move a file here, so its bytes must be unchanged.
                EXPECT_EQ (readBytes (target), before) << "a folder that cannot be written keeps its file";
            }

            // Escaped so that each outcome stays on one line and in one Markdown cell.
            did = did.replace ("\n", "\\n").replace ("|", "\\|");
            table << "| " << c.what << " | " << kind.fileName << " | " << did << " | " << became << " |\n";
        }
    }

    std::cout << table;

    if (auto* path = std::getenv ("VUSKO_HOSTILE_TABLE"))
        juce::File (juce::String (path)).replaceWithText (table);
}

TEST (HostileFiles, TheFilesThatBroughtTheGameDownNowLetItStartPlayAndQuit)
{
    registerAllConstructors();

    // A level with an empty Map, then a 400-tile Map with upstairs at 3,3, and a sign on that same
    // cell whose text is appended by withSign.
    std::string longSign = "<VuskoLevel><Map/><Map tiles=\"" + std::string (400, '1')
                           + "\" upstairsX=\"3\" upstairsY=\"3\"/><Scenery name=\"Sign\" x=\"3\" y=\"3\" extraText=\"";
    auto withSign = [&] (size_t length)
    { return bytesOf (longSign + std::string (length, 'x') + "\"/></VuskoLevel>"); };

    struct Case
    {
        const char* what;
        Bytes bytes;
        // The expected message after look. Empty means no run of x's may appear at all.
        juce::String lookShows;
    };

    const Case cases[] = {
        { "18 bytes",
          { 0x3c, 0x21, 0x44, 0x4f, 0x43, 0x54, 0x59, 0x50, 0x45, 0xbe, 0x63, 0x74, 0x72, 0x6c, 0xff, 0xff, 0x20,
            0x22 },
          "" },
        { "9 bytes", bytesOf ("<e><?r?>x"), "" },
        { "200,000 deep", bytesOf (nested (200000)), "" },
        { "a sign of 1.5 million characters", withSign (1500000), juce::String::repeatedString ("x", 4096) },
        { "a sign of ten million characters", withSign (10000000), "" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // write uses only the Kind's fileName, so the other two members stay empty.
        for (auto* name : { "Keys.mappings", "lev2.lev", "lev2.bon", "high.score" })
            write ({ name, {}, {} }, c.bytes);

        // Start: the keys and the record are read as the window and the counters read them.
        auto keys = useKeyMappings();
        CounterManager::getInstance().reset();

        AnswerOverlays overlays;
        MainPanel panel;
        panel.setOverlayRunner (&overlays);
        // The first press leaves the title for the story, and the second starts play.
        panel.perform (CommandTable::showNextMessage);
        panel.perform (CommandTable::showNextMessage);

        // Written again because leaving the story deletes the last game's level files.
        for (auto* name : { "lev2.lev", "lev2.bon" })
            write ({ name, {}, {} }, c.bytes);

        // Down into the level, read what stands there, play a little, and quit.
        panel.getEngine().jumpDown (2);
        // Painting into an off-screen frame is what moves the message line on.
        juce::Image frame (juce::Image::ARGB, 800, 600, true);
        juce::Graphics g (frame);
        panel.perform (CommandTable::look);
        panel.paintEntireComponent (g, true);
        // Only the message text is compared, without the " --more--" marker.
        auto line = panel.getMessageLine().upToFirstOccurrenceOf (" --more--", false, false);

        if (c.lookShows.isNotEmpty())
            EXPECT_EQ (line, c.lookShows) << "the inscription, cut";
        else
            EXPECT_FALSE (line.contains ("xxx")) << "no sign was read: the level was kept aside";

        for (auto command :
             { CommandTable::rest, CommandTable::moveRight, CommandTable::goUpstairs, CommandTable::quit })
        {
            panel.perform (command);
            panel.paintEntireComponent (g, true);
        }

        EXPECT_TRUE (panel.hasQuit());

        // Only files are removed; the next case rewrites all four.
        for (auto& f : getUserFolder().findChildFiles (juce::File::findFiles, false, "*"))
            f.deleteFile();
    }
}
