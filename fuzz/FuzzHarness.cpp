#include "fuzz/FuzzHarness.h"

#include "app/QuilletLAF.h"
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "records/UnsavedLevels.h"
#include "records/UserFolder.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
std::string& homeToRemove()
{
    static std::string path;
    return path;
}

// Never destroyed: the framework stays up until the process ends, as the fuzzer ends it with
// exit() from anywhere.
struct Session
{
    Session()
    {
        const char* tmp = std::getenv ("TMPDIR");
        std::string pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/vusko-fuzz-XXXXXX";

        if (mkdtemp (pattern.data()) == nullptr)
            std::abort();

        home = pattern;
        // VUSKO_FUZZ_KEEP_HOME keeps what the game wrote for the last input (seeds are made so).
        if (std::getenv ("VUSKO_FUZZ_KEEP_HOME") == nullptr)
        {
            homeToRemove() = home;
            std::atexit ([] { juce::File (juce::String (homeToRemove())).deleteRecursively(); });
        }
        else
        {
            std::printf ("HOME=%s\n", home.c_str());
        }

        setenv ("HOME", home.c_str(), 1);
        unsetenv ("XDG_CONFIG_HOME");

        // Nothing is shown. Without DISPLAY the framework would try ":0.0", and a test's X server
        // there may go away under the run and end it; a display that cannot exist keeps it off.
        setenv ("DISPLAY", ":65535", 1);

        // The game's notes about damaged files would drown the fuzzer's own output; sanitizer
        // reports go straight to the descriptor and still show.
        if (std::getenv ("VUSKO_FUZZ_VERBOSE") == nullptr)
            std::cerr.rdbuf (nullptr);

        framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        lookAndFeel = std::make_unique<QuilletLAF>();
        juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());
    }

    std::string home;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;
    std::unique_ptr<QuilletLAF> lookAndFeel;
};
} // namespace

void FuzzHarness::beginInput()
{
    static auto* session = new Session();
    juce::ignoreUnused (session);

    auto folder = getUserFolder();

    for (auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        entry.deleteRecursively();

    GameRandom::setSeed (12345);
    MessageLog::getInstance().clear();
    UnsavedLevels::getInstance().forgetGame();
    CounterManager::getInstance().reset();
}

void FuzzHarness::writeInput (const juce::String& fileName, const uint8_t* data, size_t size)
{
    auto file = getUserFolder().getChildFile (fileName);
    file.deleteFile();
    juce::FileOutputStream out (file);

    if (size > 0)
        out.write (data, size);
}

void FuzzHarness::paint (juce::Component& component)
{
    juce::Image frame (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                       true);
    juce::Graphics g (frame);
    component.paintEntireComponent (g, true);
}

void FuzzHarness::check (bool condition, const char* what)
{
    if (! condition)
    {
        std::fprintf (stderr, "Vusko fuzz: invariant broken: %s\n", what);
        std::abort();
    }
}
