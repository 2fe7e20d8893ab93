#pragma once

#include "app/GameRecord.h"
#include "app/GameRecording.h"
#include "app/GameTimeline.h"
#include "app/MainPanel.h"
#include "records/AppendingFile.h"

#include <functional>

/** Keeps every game the window plays, in the "records" folder of the user folder:

    - "<date and time>.recording": everything the game needs to play itself again exactly
      (see GameRecording), appended and flushed after every command, so that a crash leaves it
      up to the crash; while the disk cannot take it (full, failing) it waits in memory and is
      written as soon as the disk can, in order;
    - "<date and time>.txt": the game's record (see GameRecord), written whole when the game ends,
      tried again while the game runs when it cannot be saved, and shown on standard error at
      the close when it never could;
    - "<date and time>.png": the last picture the window showed of a game that ended, written
      when the recorder finishes.

    The newest 100 of each are kept, by when they were written, and always the game just
    played. Built before the game panel: it seeds the random source and
    fixes the clock the game reads, so that both are known to the recording; the game's own files
    are never touched. */
class GameRecorder final : public MainPanel::Listener
{
public:
    static constexpr int filesKept = 100;

    using ClockSource = std::function<juce::Time()>;

    /** Seeds the game's random source and fixes its clock: call before the panel is built. The
        clock source tells the time (the system's clock unless a test fixes it). */
    explicit GameRecorder (juce::int64 seed, ClockSource clockSource = &juce::Time::getCurrentTime);
    ~GameRecorder() override;

    /** Starts listening to the panel; the keys are those the game starts with (written into the
        recording unless told otherwise: a continued game has them there already). */
    void attach (MainPanel& panel, juce::ApplicationCommandManager* commands, bool writeKeys = true);

    /** Goes on writing the recording of a game that waited, played again up to its end: appends
        to the file (after its last whole line), first the answer that closed an overlay the
        recording stopped in, if any. The numbers say where the game stands: its level, the
        commands since the last check line and the deepest level reached; the seed is the
        recording's own. Call before attach(). */
    bool continueRecording (const juce::File& recording, juce::int64 recordedSeed, int levelNow,
                            int commandsSinceLastCheck, int deepestLevelReached, const RecordingEntry* closingAnswer,
                            const GameTimeline& timelineSoFar);

    /** Writes the record when a game ran without one, and the recording's end; the destructor
        does it too. A game left in play is not ended: it waits for the next start, its recording
        open-ended (see GameFolder::setWaiting). */
    void finish();

    /** Where the game's last picture comes from (the window's view); without one, as in tests
        and tools, no picture is kept. */
    void setPictureSource (std::function<juce::Image()> source) { pictureSource = std::move (source); }

    /** Whether finish() left the game waiting. */
    bool isLeftWaiting() const { return leftWaiting; }

    /** In play: past the title, name entry and the story page, and not over. */
    static bool isInPlay (MainPanel& panel);

    const juce::File& getRecordingFile() const { return recordingFile; }
    const juce::File& getRecordFile() const { return recordFile; }

    static juce::File getRecordsFolder();

    /** The game's state at its end, as the recording's "end" line and the replay write it. */
    static juce::String stateOf (MainPanel& panel);
    static juce::String modeOf (MainPanel& panel);

    /** The keys of the game's commands, in command order. */
    static RecordingEntry keysOf (juce::ApplicationCommandManager& commands);

    /** Deletes all but the newest files matching the pattern, by the time each was last written;
        the file just written, when given, is always one of those kept. */
    static void keepNewest (const juce::File& folder, const juce::String& pattern, int count,
                            const juce::File& justWritten = {});

    // MainPanel::Listener
    void commandStarting (int commandID) override;
    void commandFinished (int commandID) override;
    void overlayClosed (juce::Component& overlay) override;
    void timerTicking() override;
    void painting() override;

private:
    void write (const RecordingEntry& entry);
    void writeLine (const juce::String& line);
    void flushFiles();
    void countInRun (RecordingEntry::Kind kind);
    void endRun();
    static bool dropUnfinishedLine (const juce::File& recording);
    void followClock();
    void startFile();
    void writeRecord (Quit quit);
    void writePicture();
    void writeCheckWhenDue();
    void writeCheck();
    void followWaiting();

    MainPanel* panel = nullptr;
    juce::ApplicationCommandManager* commands = nullptr;
    juce::String buffered;
    std::unique_ptr<AppendingFile> stream;
    juce::String pendingRecord;
    juce::File recordingFile, recordFile;
    RecordingEntry run;
    ClockSource currentTime;
    juce::Time clock;
    juce::int64 seed = 0;
    GameTimeline timeline;
    std::function<juce::Image()> pictureSource;
    juce::StringArray carried;
    int deepestLevel = 1;
    int checkedLevel = 1;
    int commandsSinceCheck = 0;
    bool checkedInPlay = false;
    bool waiting = false;
    bool leftWaiting = false;
    bool recordWritten = false;
    bool finished = false;
};
