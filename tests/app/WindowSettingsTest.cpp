// The window's own settings: its size, place and full screen kept in "Window.settings", and the
// full-screen command beside the framework's quit, remappable and kept in "Keys.mappings".

#include "app/CommandTable.h"
#include "app/MainPanel.h"
#include "app/StupidWindow.h"
#include "app/WindowCommands.h"
#include "app/WindowSettings.h"
#include "records/UserFolder.h"

#include <gtest/gtest.h>

// The user folder holds no "Window.settings" here, so load must give an empty optional rather than
// defaults, and the file it would read is that name directly in the user folder.
TEST (WindowSettings, NoFileMeansNoSettings)
{
    EXPECT_FALSE (WindowSettings::load().has_value());
    EXPECT_EQ (WindowSettings::getFile(), getUserFolder().getChildFile ("Window.settings"));
}

TEST (WindowSettings, WhatIsSavedComesBack)
{
    // Both values of fullScreen go through save and load, with a negative x that must come back
    // unchanged.
    for (auto full : { false, true })
    {
        WindowSettings settings;
        settings.bounds = { -40, 25, 1600, 1200 };
        settings.fullScreen = full;
        ASSERT_TRUE (settings.save());

        auto loaded = WindowSettings::load();
        ASSERT_TRUE (loaded.has_value());
        EXPECT_EQ (loaded->bounds, settings.bounds);
        EXPECT_EQ (loaded->fullScreen, full);
    }

    // The file left is the last one saved, with fullScreen true. Its attributes come in this fixed
    // order, and sidePanel "1" and panelOverMap "0" are written although the test never sets them,
    // so a fresh WindowSettings has the panel beside the game and not over the map.
    auto xml = juce::XmlDocument::parse (WindowSettings::getFile());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->toString (juce::XmlElement::TextFormat().withoutHeader().singleLine()),
               "<VuskoWindow x=\"-40\" y=\"25\" width=\"1600\" height=\"1200\" fullScreen=\"1\" sidePanel=\"1\" "
               "panelOverMap=\"0\"/>");

    // Nothing else is left beside it, and the other files are untouched.
    EXPECT_EQ (getUserFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}

// All four pairs of the two panel choices must come back from the file exactly as saved.
TEST (WindowSettings, TheSidePanelsChoicesComeBackAndOlderFilesKeepTheirDefaults)
{
    for (auto beside : { false, true })
    {
        for (auto over : { false, true })
        {
            WindowSettings settings;
            settings.bounds = { 0, 0, 1920, 1080 };
            settings.sidePanel = beside;
            settings.panelOverMap = over;
            ASSERT_TRUE (settings.save());

            auto loaded = WindowSettings::load();
            ASSERT_TRUE (loaded.has_value());
            EXPECT_EQ (loaded->sidePanel, beside);
            EXPECT_EQ (loaded->panelOverMap, over);
        }
    }

    // A file of an earlier version, or one whose panel values cannot be read: the place is
    // taken, the panel beside the game where there is room, and not over it where there is none.
    struct Case
    {
        const char* text;
        bool beside, over;
    };

    // clang-format off
    for (auto c : { Case { "<VuskoWindow x=\"3\" y=\"4\" width=\"1024\" height=\"768\" fullScreen=\"0\"/>", true, false },
                    Case { "<VuskoWindow x=\"3\" y=\"4\" width=\"1024\" height=\"768\" fullScreen=\"0\" sidePanel=\"2\" panelOverMap=\"yes\"/>", true, false },
                    Case { "<VuskoWindow x=\"3\" y=\"4\" width=\"1024\" height=\"768\" fullScreen=\"0\" sidePanel=\"0\"/>", false, false },
                    Case { "<VuskoWindow x=\"3\" y=\"4\" width=\"1024\" height=\"768\" fullScreen=\"0\" panelOverMap=\"1\"/>", true, true } })
    // clang-format on
    {
        SCOPED_TRACE (c.text);
        // Each text replaces the whole file, so no case sees what the one before it wrote. A
        // missing or unreadable panel value falls back to its default on its own: sidePanel="0"
        // alone turns the panel off, and panelOverMap="1" alone turns it on, with the other left
        // at its default.
        ASSERT_TRUE (WindowSettings::getFile().replaceWithText (c.text));
        auto loaded = WindowSettings::load();
        ASSERT_TRUE (loaded.has_value());
        EXPECT_EQ (loaded->bounds, juce::Rectangle<int> (3, 4, 1024, 768));
        EXPECT_EQ (loaded->sidePanel, c.beside);
        EXPECT_EQ (loaded->panelOverMap, c.over);
    }
}

TEST (WindowSettings, ADamagedFileMeansNoSettings)
{
    // Unlike the panel values, which may be missing, any of these makes the whole file count as
    // absent. That covers an empty or non-XML file, a cut-off document, the wrong root tag, a
    // missing x or fullScreen, a number with units or in exponent form, and a width of zero, below
    // zero, too large or overflowing an int. It also covers a fullScreen other than 0 or 1 and an
    // x far beyond any screen.
    const char* files[] = {
        "",
        "not xml \x01\xff",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"16",
        "<KEYMAPPINGS x=\"0\" y=\"0\" width=\"800\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow y=\"0\" width=\"800\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"800\" height=\"600\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"800px\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"0\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"-800\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"99999999999\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"20000\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"0\" y=\"0\" width=\"800\" height=\"600\" fullScreen=\"2\"/>",
        "<VuskoWindow x=\"1e3\" y=\"0\" width=\"800\" height=\"600\" fullScreen=\"0\"/>",
        "<VuskoWindow x=\"5000000\" y=\"0\" width=\"800\" height=\"600\" fullScreen=\"0\"/>",
    };

    for (auto* text : files)
    {
        SCOPED_TRACE (text);
        // Writing the file must succeed, or load would read whatever an earlier case left behind.
        ASSERT_TRUE (WindowSettings::getFile().replaceWithText (text));
        EXPECT_FALSE (WindowSettings::load().has_value());
    }
}

// An area counts only if enough of it lies on one of the screens. Touching a screen's edge is not
// enough.
TEST (WindowSettings, APlaceCountsWhenEnoughOfItIsOnAScreen)
{
    const juce::Array<juce::Rectangle<int>> screens { juce::Rectangle<int> (0, 0, 1920, 1080),
                                                      juce::Rectangle<int> (1920, 0, 1280, 1024) };

    struct Case
    {
        juce::Rectangle<int> area;
        bool onScreen;
    };

    // At (-770, -570) only a 30 by 30 corner reaches the first screen, which is too little, while
    // at (-768, -568) a 32 by 32 corner is enough. At (3200, 0) the area starts where the second
    // screen ends, at 1920 + 1280, and at (0, 1080) it lies just below the first screen and beside
    // nothing.
    for (auto c : { Case { { 100, 100, 800, 600 }, true }, Case { { 2000, 500, 800, 600 }, true },
                    Case { { -770, -570, 800, 600 }, false }, Case { { -768, -568, 800, 600 }, true },
                    Case { { 3200, 0, 800, 600 }, false }, Case { { 0, 1080, 800, 600 }, false },
                    Case { { 5000, 4000, 1024, 768 }, false } })
    {
        SCOPED_TRACE (c.area.toString());
        EXPECT_EQ (WindowSettings::isOnAnyScreen (c.area, screens), c.onScreen);
    }

    // With no screens at all, no area is on a screen.
    EXPECT_FALSE (WindowSettings::isOnAnyScreen ({ 0, 0, 800, 600 }, {}));
}

TEST (WindowSettings, TheWindowGoesToItsPlaceOrTheMiddleAtASizeThatFits)
{
    const juce::Array<juce::Rectangle<int>> screens { juce::Rectangle<int> (0, 0, 1920, 1080),
                                                      juce::Rectangle<int> (1920, 0, 1280, 1024) };

    struct Case
    {
        juce::Rectangle<int> stored, placed;
    };

    // clang-format off
    for (auto c : { Case { { 100, 50, 1600, 1000 }, { 100, 50, 1600, 1000 } },      // as it was
                    Case { { 2000, 10, 1024, 768 }, { 2000, 10, 1024, 768 } },       // on the second screen
                    Case { { 5000, 4000, 1024, 768 }, { 448, 156, 1024, 768 } },     // off every screen: the middle
                    Case { { 0, 0, 3840, 2160 }, { 0, 0, 1920, 1080 } },             // larger than its screen
                    Case { { 2000, 0, 1600, 1200 }, { 2000, 0, 1280, 1024 } },
                    Case { { 9000, 0, 3840, 2160 }, { 0, 0, 1920, 1080 } },
                    Case { { 10, 10, 300, 200 }, { 10, 10, 640, 480 } },            // below the smallest
                    Case { { -1900, 10, 3000, 500 }, { 0, 10, 1920, 500 } } })      // shrunk off its screen: moved on
    {
        SCOPED_TRACE (c.stored.toString());
        WindowSettings settings;
        settings.bounds = c.stored;
        // A window off every screen is centred on the first screen: (1920 - 1024) / 2 = 448 and
        // (1080 - 768) / 2 = 156. A size larger than its screen is cut down to that screen's size,
        // and a size below 640 by 480 is raised to it in the same place. For (-1900, 10, 3000,
        // 500), most of the window lies on the first screen, so it is cut to 1920 wide and moved
        // to x 0 to lie wholly on that screen.
        EXPECT_EQ (settings.placeOn (screens, 640, 480), c.placed);
    }
    // clang-format on
}

namespace
{
/** Offers the full-screen command as the application does. */
class ApplicationCommands final : public juce::ApplicationCommandTarget
{
public:
    // No next target, so a lookup for a command this class does not offer stops here.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        commands.add (WindowCommands::toggleFullScreen);
    }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        WindowCommands::fillInfo (id, info);
    }
    // Doing nothing is enough: the tests use only the command's info and its key mappings.
    bool perform (const InvocationInfo&) override { return true; }
};
} // namespace

TEST (WindowCommands, FullScreenSitsBesideQuitWithF11AndLeavesTheGameCommandsAlone)
{
    juce::ApplicationCommandInfo info (0);
    WindowCommands::fillInfo (WindowCommands::toggleFullScreen, info);
    EXPECT_EQ (info.shortName, "Full Screen");
    EXPECT_EQ (info.description, "Switches between full screen and the window.");
    EXPECT_EQ (info.categoryName, "Application");
    ASSERT_EQ (info.defaultKeypresses.size(), 1);
    // F11 is the one default key, and it is what the remapping test below replaces.
    EXPECT_EQ (info.defaultKeypresses[0], juce::KeyPress (juce::KeyPress::F11Key));

    juce::ApplicationCommandInfo other (5);
    // An id that is not a window command leaves the info empty, so fillInfo can be called for any
    // id.
    WindowCommands::fillInfo (5, other);
    EXPECT_TRUE (other.shortName.isEmpty());

    // Not one of the game's numbers, nor the framework's.
    EXPECT_EQ (CommandTable::find (WindowCommands::toggleFullScreen), nullptr);
    // The full-screen number must clash neither with the game's command table nor with the
    // framework's quit. Otherwise registering both targets in one manager would merge or replace
    // commands.
    EXPECT_NE ((int) WindowCommands::toggleFullScreen, (int) juce::StandardApplicationCommandIDs::quit);
}

TEST (WindowCommands, ARemappedFullScreenKeyIsStoredLikeTheOthersAndComesBack)
{
    MainPanel panel;
    ApplicationCommands application;

    // Both managers need the same commands and defaults, because the saved file records only
    // differences from the defaults.
    auto prepare = [&] (juce::ApplicationCommandManager& commands)
    {
        commands.registerAllCommandsForTarget (&panel);
        commands.registerAllCommandsForTarget (&application);
        commands.getKeyMappings()->resetToDefaultMappings();
    };

    const juce::KeyPress f10 (juce::KeyPress::F10Key), f11 (juce::KeyPress::F11Key);

    {
        // The manager lives only in this block, so the restart below gets the remapping from the
        // file alone.
        juce::ApplicationCommandManager commands;
        prepare (commands);
        auto& mappings = *commands.getKeyMappings();
        EXPECT_EQ (mappings.findCommandForKeyPress (f11), WindowCommands::toggleFullScreen);

        // Removing F11 takes it from whichever command holds it. Here that is the full-screen
        // command alone.
        mappings.removeKeyPress (f11);
        mappings.addKeyPress (WindowCommands::toggleFullScreen, f10);
        StupidWindow::saveKeyMappings (mappings);
    }

    auto xml = juce::XmlDocument::parse (getKeyMappingsFile());
    ASSERT_NE (xml, nullptr);
    // Based on the defaults, the file stores only the change: one MAPPING for the new F10 and one
    // UNMAPPING for the removed F11, both for command 2001.
    EXPECT_EQ (
        xml->toString (juce::XmlElement::TextFormat().withoutHeader().singleLine()),
        "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPPING commandId=\"2001\" description=\"Full Screen\" key=\"F10\"/>"
        "<UNMAPPING commandId=\"2001\" description=\"Full Screen\" key=\"F11\"/></KEYMAPPINGS>");

    juce::ApplicationCommandManager restarted;
    prepare (restarted);
    StupidWindow::loadKeyMappings (*restarted.getKeyMappings());
    EXPECT_EQ (restarted.getKeyMappings()->findCommandForKeyPress (f10), WindowCommands::toggleFullScreen);
    // After loading, F11 runs no command, 0 being the manager's answer for an unmapped key, while
    // a game key such as 'j' keeps its default. So loading applies only the stored differences.
    EXPECT_EQ (restarted.getKeyMappings()->findCommandForKeyPress (f11), 0);
    EXPECT_EQ (restarted.getKeyMappings()->findCommandForKeyPress (juce::KeyPress ('j', {}, 'j')),
               CommandTable::moveDown);
}
