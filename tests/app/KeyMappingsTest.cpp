// The player's keys: the default table, and "Keys.mappings" read at start and written at close,
// whatever state the file is in.

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "app/SetupKeys.h"
#include "app/StupidWindow.h"
#include "records/UserFolder.h"

#include <gtest/gtest.h>

namespace
{
class KeyMappingsTest : public testing::Test
{
protected:
    // Registers the panel's commands and resets to the defaults, so every test starts from the
    // default table.
    KeyMappingsTest()
    {
        commands.registerAllCommandsForTarget (&panel);
        mappings().resetToDefaultMappings();
    }

    juce::KeyPressMappingSet& mappings() { return *commands.getKeyMappings(); }

    // Returns 0 when no command has the key.
    int commandFor (const juce::KeyPress& key) { return mappings().findCommandForKeyPress (key); }

    MainPanel panel;
    juce::ApplicationCommandManager commands;
};

// A key press with no modifiers.
juce::KeyPress plain (char c) { return juce::KeyPress (c, {}, 0); }
} // namespace

TEST_F (KeyMappingsTest, EveryCommandHasItsNameAndDefaultKeys)
{
    struct Case
    {
        juce::KeyPress key;
        int command;
    };

    const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);

    // Commands are numbered 1 to 23. Shift with ',' and with '<' both map to 10, and likewise '.'
    // and '>' to 11, so either spelling of the shifted key works.
    for (auto c : { Case { plain ('j'), 1 },
                    Case { plain ('k'), 2 },
                    Case { plain ('h'), 3 },
                    Case { plain ('l'), 4 },
                    Case { plain ('b'), 5 },
                    Case { plain ('n'), 6 },
                    Case { plain ('y'), 7 },
                    Case { plain ('u'), 8 },
                    Case { plain ('.'), 9 },
                    Case { juce::KeyPress (',', shift, 0), 10 },
                    Case { juce::KeyPress ('<', shift, 0), 10 },
                    Case { juce::KeyPress ('.', shift, 0), 11 },
                    Case { juce::KeyPress ('>', shift, 0), 11 },
                    Case { plain (','), 12 },
                    Case { plain ('a'), 13 },
                    Case { plain ('w'), 14 },
                    Case { plain ('d'), 15 },
                    Case { juce::KeyPress ('d', shift, 0), 16 },
                    Case { plain (';'), 17 },
                    Case { plain ('z'), 18 },
                    Case { plain ('t'), 19 },
                    Case { plain ('i'), 20 },
                    Case { juce::KeyPress (juce::KeyPress::spaceKey), 21 },
                    Case { juce::KeyPress ('p', juce::ModifierKeys::ctrlModifier, 0), 22 },
                    Case { juce::KeyPress ('q', juce::ModifierKeys::altModifier, 0), 23 } })
    {
        SCOPED_TRACE (c.key.getTextDescription());
        EXPECT_EQ (commandFor (c.key), c.command);
    }

    EXPECT_EQ (commandFor (juce::KeyPress (juce::KeyPress::escapeKey)), 0);

    // Filled in place by getCommandInfo; the id it starts with is overwritten.
    juce::ApplicationCommandInfo info (0);
    panel.getCommandInfo (23, info);
    EXPECT_EQ (info.shortName, "Quit");
    EXPECT_EQ (info.description, "Quits the game, kills the player");
    EXPECT_EQ (info.categoryName, "Game");

    panel.getCommandInfo (17, info);
    EXPECT_EQ (info.description, "Look at the tile you're standing on.");

    juce::Array<juce::CommandID> all;
    panel.getAllCommands (all);
    // Exactly 23 commands, numbered from 1 to 23.
    EXPECT_EQ (all.size(), 23);
    EXPECT_EQ (all.getFirst(), 1);
    EXPECT_EQ (all.getLast(), 23);
}

TEST_F (KeyMappingsTest, AFirstStartWritesAFileWithNoChanges)
{
    // With no file yet, loading writes the defaults as a file with no children.
    StupidWindow::loadKeyMappings (mappings());

    auto xml = juce::XmlDocument::parse (getKeyMappingsFile());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "KEYMAPPINGS");
    EXPECT_EQ (xml->getNumChildElements(), 0);
}

TEST_F (KeyMappingsTest, ARemappedKeyIsStoredAsDifferencesAndRestored)
{
    // Index 0 is command 1's first default key, 'j'. Removing it and adding 'x' stores one
    // UNMAPPING and one MAPPING.
    mappings().removeKeyPress (1, 0);
    mappings().addKeyPress (1, plain ('x'));
    StupidWindow::saveKeyMappings (mappings());

    auto xml = juce::XmlDocument::parse (getKeyMappingsFile());
    ASSERT_NE (xml, nullptr);
    ASSERT_EQ (xml->getNumChildElements(), 2);
    EXPECT_NE (xml->getChildByName ("MAPPING"), nullptr);
    EXPECT_NE (xml->getChildByName ("UNMAPPING"), nullptr);

    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getStringAttribute ("commandId"), "1");
        EXPECT_EQ (child->getStringAttribute ("description"), "Move Down");
    }

    // Reset first, so that 'x' can only come back from the file.
    mappings().resetToDefaultMappings();
    StupidWindow::loadKeyMappings (mappings());
    EXPECT_EQ (commandFor (plain ('x')), 1);
    EXPECT_EQ (commandFor (plain ('j')), 0);
}

TEST_F (KeyMappingsTest, ABadFileLeavesTheDefaultKeys)
{
    // Empty, truncated, not XML, wrong root, and a root whose mappings name a bad id and an
    // unknown command 999. Each one must leave 'x' unmapped.
    const char* files[] = {
        "", "<?xml version=\"1.0\"?><KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"1\"",
        "this is not xml at all \x01\x02\xff",
        "<?xml version=\"1.0\"?><SOMETHINGELSE><MAPPING commandId=\"1\" key=\"x\"/></SOMETHINGELSE>",
        "<KEYMAPPINGS><MAPPING commandId=\"zz\" key=\"\"/><MAPPING commandId=\"999\" key=\"x\"/></KEYMAPPINGS>"
    };

    for (auto* text : files)
    {
        SCOPED_TRACE (text);
        mappings().resetToDefaultMappings();
        // Reset and rewritten for each text, so one bad file cannot affect the next.
        getKeyMappingsFile().replaceWithText (text);

        StupidWindow::loadKeyMappings (mappings());

        EXPECT_EQ (commandFor (plain ('j')), 1);
        EXPECT_EQ (commandFor (plain ('x')), 0);
        EXPECT_EQ (commandFor (juce::KeyPress ('q', juce::ModifierKeys::altModifier, 0)), 23);
    }
}

TEST_F (KeyMappingsTest, CancelInTheEditorRestoresTheStoredKeys)
{
    // Cancel goes back to the stored file, so there must be one.
    StupidWindow::saveKeyMappings (mappings()); // the defaults, as stored at the last close

    SetupKeys editor (mappings());
    mappings().removeKeyPress (plain ('j'));
    mappings().addKeyPress (1, plain ('x'));
    editor.getCancelButton().triggerClick();
    editor.buttonClicked (&editor.getCancelButton());

    EXPECT_EQ (commandFor (plain ('j')), 1);
    EXPECT_EQ (commandFor (plain ('x')), 0);
}

TEST_F (KeyMappingsTest, OkStoresTheKeysSoALaterCancelKeepsThem)
{
    StupidWindow::saveKeyMappings (mappings()); // the defaults, as stored at the last close

    {
        SetupKeys editor (mappings());
        mappings().removeKeyPress (plain ('j'));
        mappings().addKeyPress (1, plain ('x'));
        // OK writes the file at once; the MAPPING checked below comes from that write.
        editor.buttonClicked (&editor.getOkButton());
    }

    // Stored at once, before any shut-down, in the usual form.
    auto xml = juce::XmlDocument::parse (getKeyMappingsFile());
    ASSERT_NE (xml, nullptr);
    ASSERT_NE (xml->getChildByName ("MAPPING"), nullptr);
    EXPECT_EQ (xml->getChildByName ("MAPPING")->getStringAttribute ("description"), "Move Down");
    EXPECT_EQ (juce::KeyPress::createFromDescription (xml->getChildByName ("MAPPING")->getStringAttribute ("key")),
               plain ('x'));

    {
        // The second Cancel returns to what OK stored, dropping 'm' and keeping 'x'.
        SetupKeys editor (mappings());
        mappings().addKeyPress (2, plain ('m'));
        editor.buttonClicked (&editor.getCancelButton());
    }

    EXPECT_EQ (commandFor (plain ('x')), 1);
    EXPECT_EQ (commandFor (plain ('j')), 0);
    EXPECT_EQ (commandFor (plain ('m')), 0);
}

TEST_F (KeyMappingsTest, CancelWithNoFileKeepsTheEdits)
{
    // With no stored file, Cancel keeps the edits and writes nothing.
    SetupKeys editor (mappings());
    mappings().addKeyPress (1, plain ('x'));
    editor.buttonClicked (&editor.getCancelButton());

    EXPECT_EQ (commandFor (plain ('x')), 1);
    EXPECT_FALSE (getKeyMappingsFile().exists());
}

TEST_F (KeyMappingsTest, TheEditorIsLaidOutOverTheMap)
{
    SetupKeys editor (mappings());

    // The editor covers the map's 800 by 512. OK and Cancel share the bottom row, 55 pixels apart.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 800, 512));
    EXPECT_EQ (editor.getOkButton().getBounds(), juce::Rectangle<int> (740, 487, 50, 20));
    EXPECT_EQ (editor.getCancelButton().getBounds(), juce::Rectangle<int> (685, 487, 50, 20));
    EXPECT_EQ (editor.getEditor().getBounds(), juce::Rectangle<int> (0, 30, 800, 452));
}
