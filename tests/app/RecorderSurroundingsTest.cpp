// The recorder among hostile surroundings: files of the game that are pipes or endless devices,
// and a disk that fills up during play or at the game's end.

#include "app/CommandTable.h"
#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/MainPanel.h"
#include "core/CounterManager.h"
#include "harness/ScriptedOverlayRunner.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace CommandTable;

namespace
{
// Pairs a GameRecorder with a MainPanel whose overlays a ScriptedOverlayRunner answers with "Bob",
// and keeps its own list of every command sent so the recording can be checked against it.
class RecorderSurroundingsTest : public testing::Test
{
protected:
    // Tests arrange the user folder before calling this, because the recorder reads the game's
    // files once it starts.
    void start()
    {
        recorder = std::make_unique<GameRecorder> (7);
        panel = std::make_unique<MainPanel>();
        panel->setOverlayRunner (&overlays);
        recorder->attach (*panel, nullptr);
    }

    // No repaint follows each command here. Each command is appended to performed, in the order it
    // is sent.
    void perform (std::initializer_list<int> commands)
    {
        for (auto command : commands)
        {
            panel->perform (command);
            performed.push_back (command);
        }
    }

    // Keeps only the command entries of the recording, in file order. It also expects the
    // recording to be marked ended, so call it only after finish().
    std::vector<int> recordedCommands()
    {
        GameRecording recording;
        juce::String error;
        EXPECT_TRUE (GameRecording::read (recorder->getRecordingFile(), recording, error)) << error;
        std::vector<int> commands;

        for (auto& entry : recording.entries)
            if (entry.kind == RecordingEntry::command)
                commands.push_back (entry.number);

        EXPECT_TRUE (recording.ended);
        return commands;
    }

    // The search restarts one character past each match, so overlapping matches count too: "aaa"
    // holds "aa" twice.
    static int count (const std::string& text, const std::string& part)
    {
        int n = 0;

        for (auto at = text.find (part); at != std::string::npos; at = text.find (part, at + 1))
            ++n;

        return n;
    }

    ScriptedOverlayRunner overlays { "Bob" };
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<MainPanel> panel;
    std::vector<int> performed;
};
} // namespace

TEST_F (RecorderSurroundingsTest, PipesAndEndlessDevicesAreNotReadIntoTheRecording)
{
    auto folder = getUserFolder();
    auto path = [&] (const char* name) { return folder.getChildFile (name).getFullPathName().toStdString(); };
    // The score file and the first bonus file become named pipes, which block a reader that has no
    // writer. The second bonus file links to /dev/zero, which never ends. Only lev3.bon is a
    // regular file.
    ASSERT_EQ (mkfifo (path ("high.score").c_str(), 0644), 0);
    ASSERT_EQ (mkfifo (path ("lev1.bon").c_str(), 0644), 0);
    ASSERT_EQ (symlink ("/dev/zero", path ("lev2.bon").c_str()), 0);
    folder.getChildFile ("lev3.bon").replaceWithText ("<VuskoLevel/>");

    // Without the careful reading, this waits for ever on the pipe or fills the memory.
    start();
    perform ({ showNextMessage, showNextMessage, rest, CommandTable::quit });
    recorder->finish();

    GameRecording recording;
    juce::String error;
    ASSERT_TRUE (GameRecording::read (recorder->getRecordingFile(), recording, error)) << error;
    juce::StringArray files;

    for (auto& entry : recording.entries)
        if (entry.kind == RecordingEntry::file)
            files.add (entry.text);

    // The pipes and the endless link are left out of the recording entirely, not recorded empty.
    EXPECT_EQ (files, juce::StringArray ("lev3.bon"));
}

TEST_F (RecorderSurroundingsTest, ADiskFullDuringPlayAndAtTheEndLosesNothingOnceItHasRoom)
{
    start();
    perform ({ showNextMessage, showNextMessage, rest, moveLeft });
    auto recordingPath = recorder->getRecordingFile().getFullPathName().toStdString();
    auto recordPath = recorder->getRecordFile().getFullPathName().toStdString();

    CapturedErrors errors;
    {
        // No file may grow now: the recording cannot, and the record cannot be written.
        ScopedFileSizeLimit full (1);
        // Under the limit, the quit's record cannot be saved and the recording cannot grow. The
        // timer tick retries while the disk is still full, and the record stays absent.
        perform ({ rest, moveRight, rest, CommandTable::quit });
        panel->timerCallback();
        EXPECT_FALSE (recorder->getRecordFile().exists());
    }

    // Room again: the next tick writes what waited.
    panel->timerCallback();
    // Once the limit is lifted, a single tick is enough to save the record that waited.
    EXPECT_TRUE (recorder->getRecordFile().loadFileAsString().contains ("Quit on level 1."));
    recorder->finish();

    // Commands sent while the disk was full still reach the recording, in order, with none lost or
    // doubled.
    EXPECT_EQ (recordedCommands(), performed);
    // Each failure and each recovery is reported exactly once, not once per retry.
    EXPECT_EQ (count (errors.text(), "Vusko: cannot write " + recordingPath + " (write: File too large)"), 1)
        << errors.text();
    EXPECT_EQ (count (errors.text(), "Vusko: writing " + recordingPath + " again\n"), 1) << errors.text();
    EXPECT_EQ (count (errors.text(), "Vusko: cannot save " + recordPath + " (write: File too large)"), 1)
        << errors.text();
    EXPECT_EQ (count (errors.text(), "Vusko: saved " + recordPath + " again\n"), 1) << errors.text();
}

TEST_F (RecorderSurroundingsTest, ARecordThatCannotBeSavedAtTheCloseIsShown)
{
    start();
    perform ({ showNextMessage, showNextMessage, rest });

    CapturedErrors errors;
    {
        // Both the quit and finish happen under the limit, so the record never gets another chance
        // to reach the disk.
        ScopedFileSizeLimit full (1);
        perform ({ CommandTable::quit });
        recorder->finish();
    }

    EXPECT_FALSE (recorder->getRecordFile().exists());
    auto text = errors.text();
    // The record is printed to the error output after this line instead. Its own lines are
    // searched for only after that point.
    auto shown = text.find ("Vusko: the game's record could not be saved; here it is:\n");
    ASSERT_NE (shown, std::string::npos) << text;
    EXPECT_NE (text.find ("Bob the wanderer\n", shown), std::string::npos) << text;
    EXPECT_NE (text.find ("Quit on level 1.\n", shown), std::string::npos) << text;
}
