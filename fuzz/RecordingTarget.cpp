// A recording as anyone may have left it: read, and when it was taken, played through a real
// game panel as the replay tool plays it, every overlay answered from the recording and every
// frame painted.

#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "app/RecordingPlayer.h"
#include "fuzz/FuzzHarness.h"

namespace
{
/** What one input may ask of the game: a count of paints or ticks is played for real, one by one,
    and a long one only repeats what a short one already reached. */
constexpr int mostEntries = 400;
constexpr int mostRepeats = 30;

bool isSmallEnough (const GameRecording& recording)
{
    if (recording.entries.size() > (size_t) mostEntries)
        return false;

    int repeats = 0;

    for (auto& entry : recording.entries)
        if (entry.kind == RecordingEntry::paint || entry.kind == RecordingEntry::tick)
            repeats += juce::jmin (entry.number, mostRepeats + 1);

    return repeats <= mostRepeats;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzHarness::beginInput();

    GameRecording recording;
    juce::String error;

    if (! GameRecording::parse (juce::MemoryBlock (data, size), recording, error))
    {
        FuzzHarness::check (error.isNotEmpty(), "a refused recording says why");
        return 0;
    }

    if (! isSmallEnough (recording))
        return 0;

    RecordingPlayer player (recording);

    if (! player.prepare())
        return 0;

    MainPanel panel;
    player.attach (panel, nullptr);

    while (player.step())
    {
    }

    FuzzHarness::check (player.isFinished(), "the whole recording is played");
    FuzzHarness::paint (panel);
    return 0;
}
