// The tests' own main: the framework is started once, and every test gets a fresh home folder,
// a fixed random seed, an empty message log, fresh counters and the identified kinds, the coal and
// the rest of a fresh start of the program, so no test sees another's files, messages, totals or
// discoveries, even when several run in one process.

#include "app/RunState.h"
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "records/GameFolder.h"
#include "records/UnsavedLevels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
class FreshHomeForEachTest : public testing::EmptyTestEventListener
{
public:
    void OnTestStart (const testing::TestInfo&) override
    {
        processAtStart.restore();

#if JUCE_WINDOWS
        freshUserFolderOnWindows();
#else
        char pattern[] = "/tmp/vusko-test-XXXXXX";

        // Without a home of its own a test would read and write the real user's files.
        if (mkdtemp (pattern) == nullptr)
            std::abort();

        home = pattern;
        setenv ("HOME", home.c_str(), 1);

        // The framework takes the settings folder from here when it is set; it must follow HOME.
        unsetenv ("XDG_CONFIG_HOME");
#endif

        GameRandom::setSeed (12345);
        MessageLog::getInstance().clear();
        CounterManager::getInstance().reset();
        UnsavedLevels::getInstance().forgetGame();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        GameRandom::clearScript();

        removeWholly (juce::File (juce::String (home)));
    }

private:
    static void removeWholly (const juce::File& folder)
    {
        // A test may leave read-only folders behind; make them writable so they can go.
        for (auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
            entry.getFile().setReadOnly (false, false);

        folder.setReadOnly (false, false);
        folder.deleteRecursively();
    }

#if JUCE_WINDOWS
    /** Windows keeps the user folder in the system's application-data folder, which no variable
        moves: it is emptied before each test instead, which only a wine folder made for the tests
        may have done to it. HOME is a fresh folder as on Linux, for the tests' own files. */
    void freshUserFolderOnWindows()
    {
        if (std::getenv ("VUSKO_TESTS_OWN_WINE_FOLDER") == nullptr)
        {
            std::cerr << "The tests empty the game's user folder: run them only in a wine folder of their own "
                         "(packaging/windows/wine-unit-tests.sh)"
                      << std::endl;
            std::abort();
        }

        // A second copy of the game started by a test shares the first copy's folder. The game
        // an earlier test claimed is let go first: Windows deletes no file that is open.
        if (std::getenv ("VUSKO_SECOND_COPY") == nullptr)
        {
            GameFolder::getInstance().release (false);
            removeWholly (
                juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (".Vusko"));
        }

        auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("vusko-test-", {}, false);

        if (! folder.createDirectory())
            std::abort();

        home = folder.getFullPathName().toStdString();
        _putenv_s ("HOME", home.c_str());
    }
#endif

    RunState processAtStart; // before any test
    std::string home;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // No test shows a window. Without DISPLAY the framework would try ":0.0", where an
    // end-to-end test's X server may be running, and end this program when that server goes.
#if ! JUCE_WINDOWS
    if (const char* display = std::getenv ("DISPLAY"); display == nullptr || *display == 0)
        setenv ("DISPLAY", ":65535", 1);
#endif

    juce::ScopedJuceInitialiser_GUI framework;

    testing::UnitTest::GetInstance()->listeners().Append (new FreshHomeForEachTest());
    return RUN_ALL_TESTS();
}
