// The tests' own main: the framework is started once, and every test gets a fresh home folder,
// a fixed random seed, an empty message log and fresh counters, so no test sees another's files,
// messages or totals.

#include "engine/GameRandom.h"
#include "engine/MessageLog.h"
#include "records/CounterManager.h"
#include "records/UnsavedLevels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
class FreshHomeForEachTest : public testing::EmptyTestEventListener
{
public:
    void OnTestStart (const testing::TestInfo&) override
    {
        char pattern[] = "/tmp/vusko-test-XXXXXX";

        // Without a home of its own a test would read and write the real user's files.
        if (mkdtemp (pattern) == nullptr)
            std::abort();

        home = pattern;
        setenv ("HOME", home.c_str(), 1);

        // The framework takes the settings folder from here when it is set; it must follow HOME.
        unsetenv ("XDG_CONFIG_HOME");

        GameRandom::setSeed (12345);
        MessageLog::getInstance().clear();
        CounterManager::getInstance().reset();
        UnsavedLevels::getInstance().forgetGame();
    }

    void OnTestEnd (const testing::TestInfo&) override
    {
        GameRandom::clearScript();

        auto folder = juce::File (juce::String (home));

        // A test may leave read-only folders behind; make them writable so they can go.
        for (auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
            entry.getFile().setReadOnly (false, false);

        folder.setReadOnly (false, false);
        folder.deleteRecursively();
    }

private:
    std::string home;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // No test shows a window. Without DISPLAY the framework would try ":0.0", where an
    // end-to-end test's X server may be running, and end this program when that server goes.
    if (const char* display = std::getenv ("DISPLAY"); display == nullptr || *display == 0)
        setenv ("DISPLAY", ":65535", 1);

    juce::ScopedJuceInitialiser_GUI framework;

    testing::UnitTest::GetInstance()->listeners().Append (new FreshHomeForEachTest());
    return RUN_ALL_TESTS();
}
