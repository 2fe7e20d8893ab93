// Long runs of paints in a recording: a run of any length replays to the very frame, messages and
// message line that painting it frame by frame gives, and draws only a few frames however long
// the run; the counts a recording may hold are bounded line by line.

#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "app/RecordingPlayer.h"
#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/MessageLog.h"

#include <gtest/gtest.h>

namespace
{
struct Outcome
{
    juce::Image frame;
    juce::StringArray history, pending, problems;
    juce::String messageLine;
    int framesPainted = 0, framesDrawn = 0;
};

Outcome replay (const juce::String& text)
{
    GameRecording recording;
    juce::String error;
    EXPECT_TRUE (
        GameRecording::parse (juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()), recording, error))
        << error;

    MessageLog::getInstance().clear();
    CounterManager::getInstance().reset();
    GameClock::useSystemClock();

    RecordingPlayer player (recording);
    EXPECT_TRUE (player.prepare());
    MainPanel panel;
    player.attach (panel, nullptr);

    while (player.step())
    {
    }

    Outcome outcome;
    outcome.frame = player.getFrame().createCopy();
    outcome.history = MessageLog::getInstance().getHistory();
    outcome.pending = MessageLog::getInstance().getPending();
    outcome.problems = player.getProblems();
    outcome.messageLine = panel.getMessageLine();
    outcome.framesPainted = player.getFramesPainted();
    outcome.framesDrawn = player.getFramesDrawn();
    panel.setOverlayRunner (nullptr);
    return outcome;
}

const juce::String clockLine ("clock 2026-06-10T14:30:00\n");

/** A recording whose runs of paints are counted in one line each. */
juce::String recordingWith (const juce::StringArray& body)
{
    return "Vusko recording 1\ngame 0.10\nseed 4242\n" + clockLine + body.joinIntoString ("\n") + "\n";
}

/** The same recording with every paint on a line of its own, each followed by the clock line,
    which changes nothing: a run of one paint is drawn as it is, so this paints frame by frame. */
juce::String paintedOneByOne (const juce::StringArray& body)
{
    juce::StringArray lines;

    for (auto& line : body)
    {
        if (! line.startsWith ("paint "))
        {
            lines.add (line);
            continue;
        }

        for (int i = line.fromFirstOccurrenceOf (" ", false, false).getIntValue(); i > 0; --i)
            lines.add ("paint 1\n" + clockLine.trimEnd());
    }

    return recordingWith (lines);
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST (RecordingCounts, ARunOfPaintsEndsAsPaintingEachFrameDoes)
{
    // The title; name entry and the story page, whose narrator blinks every other paint; the
    // game, with its arrival messages waiting; dances, each leaving two or three messages; a
    // blink of the eyes (the tick), during which no message is taken.
    struct Case
    {
        const char* what;
        juce::StringArray body;
    };

    const Case cases[] = {
        { "the title", { "paint 7" } },
        { "the story page, even", { "command 21", "name \"Bob\"", "paint 40" } },
        { "the story page, odd", { "command 21", "name \"Bob\"", "paint 41" } },
        { "messages waiting", { "command 21", "name \"Bob\"", "paint 3", "command 21", "paint 30" } },
        { "dances",
          { "command 21", "name \"Bob\"", "command 21", "paint 2", "command 16", "paint 1", "command 16", "paint 25",
            "command 16", "paint 6" } },
        { "a blink", { "command 21", "name \"Bob\"", "command 21", "command 16", "tick 30", "paint 20" } },
        { "history", { "command 21", "name \"Bob\"", "command 21", "command 16", "paint 9", "command 22", "paint 9" } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto counted = replay (recordingWith (c.body));
        auto oneByOne = replay (paintedOneByOne (c.body));

        EXPECT_TRUE (counted.problems.isEmpty()) << counted.problems.joinIntoString ("; ");
        EXPECT_TRUE (oneByOne.problems.isEmpty()) << oneByOne.problems.joinIntoString ("; ");
        EXPECT_TRUE (samePixels (counted.frame, oneByOne.frame));
        EXPECT_EQ (counted.history, oneByOne.history);
        EXPECT_EQ (counted.pending, oneByOne.pending);
        EXPECT_EQ (counted.messageLine, oneByOne.messageLine);
        EXPECT_EQ (counted.framesPainted, oneByOne.framesPainted);
        EXPECT_EQ (oneByOne.framesDrawn, oneByOne.framesPainted);
    }
}

TEST (RecordingCounts, AMillionPaintsDrawAFewFrames)
{
    // 47 bytes of recording once cost seconds of drawing for every 20,000 paints.
    juce::StringArray body { "command 21", "name \"Bob\"", "paint 1000000", "command 21", "paint 1000000" };
    auto counted = replay (recordingWith (body));

    EXPECT_TRUE (counted.problems.isEmpty()) << counted.problems.joinIntoString ("; ");
    EXPECT_EQ (counted.framesPainted, 2000000);
    EXPECT_LE (counted.framesDrawn, 20);

    // The same frame as a run long enough to draw it all, but of the same evenness.
    body.set (2, "paint 10");
    body.set (4, "paint 10");
    auto shorter = replay (paintedOneByOne (body));
    EXPECT_TRUE (samePixels (counted.frame, shorter.frame));
    EXPECT_EQ (counted.history, shorter.history);
    EXPECT_EQ (counted.messageLine, shorter.messageLine);
}
