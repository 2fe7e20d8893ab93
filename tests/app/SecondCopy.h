#pragma once

// A second copy of the game on the same user folder, as a process of its own: this test program
// started again, running only the test "SecondCopy.Runs" (in TwoCopiesTest.cpp) with the first
// copy's home and a part to play: "new game" (a new game, down a level and back, closed), or
// "hold" (claims a game, the one named or a new one, writes its id into the user folder's file
// "held", and runs until it is killed).

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

constexpr const char* partVariable = "VUSKO_SECOND_COPY";
constexpr const char* homeVariable = "VUSKO_SECOND_COPY_HOME";
constexpr const char* gameVariable = "VUSKO_SECOND_COPY_GAME";

/** Starts this program again as a second copy of the game on the same home, playing a part. */
inline std::unique_ptr<juce::ChildProcess> startSecondCopy (const juce::String& part, const juce::String& game = {})
{
    setenv (partVariable, part.toRawUTF8(), 1);
    setenv (homeVariable, getenv ("HOME"), 1);

    if (game.isNotEmpty())
        setenv (gameVariable, game.toRawUTF8(), 1);

    auto copy = std::make_unique<juce::ChildProcess>();
    auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    auto started = copy->start (juce::StringArray { self, "--gtest_filter=SecondCopy.Runs" });

    unsetenv (partVariable);
    unsetenv (homeVariable);
    unsetenv (gameVariable);
    return started ? std::move (copy) : nullptr;
}

/** Runs a second copy to its end; true when it passed. */
inline bool runSecondCopy (const juce::String& part)
{
    auto copy = startSecondCopy (part);

    if (copy == nullptr)
        return false;

    auto output = copy->readAllProcessOutput();
    auto passed = copy->getExitCode() == 0 && output.contains ("[  PASSED  ] 1 test");
    EXPECT_TRUE (passed) << output;
    return passed;
}

/** Waits up to 10 s for the second copy to have claimed its game; the game's id. */
inline juce::String waitForClaim (const juce::File& note)
{
    for (int i = 0; i < 200 && note.loadFileAsString().isEmpty(); ++i)
        std::this_thread::sleep_for (std::chrono::milliseconds (50));

    return note.loadFileAsString().trim();
}
