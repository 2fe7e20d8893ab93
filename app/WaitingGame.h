#pragma once

#include "app/GameRecorder.h"
#include "app/GameRecording.h"
#include "app/RecordingPlayer.h"

/** Continues a game that was left in play (the window closed, the system quit, a kill or a
    power cut): its recording is played again, quickly and without drawing, into the new window's
    panel, which then stands exactly where the game was left, and the recorder goes on writing the
    same recording.

    At a start, in this order: find() claims the game that waits (the one left last, among those no
    running copy holds), or else a new game's folder; prepare() reads its recording and seeds the
    random source and the clock as they were, before the panel is built; replay() plays it again
    into the panel and compares every check line; handOver() gives the recording to the recorder.
    A game that cannot be continued is kept aside in the records folder under a name that says why,
    never deleted, and getNotice() is the one line the title shows about it. */
class WaitingGame
{
public:
    /** Why a waiting game could not be continued: the word in the name it is kept aside under. */
    enum class Problem
    {
        none,
        missing,      // no recording where the pointer says (something else in the way)
        unreadable,   // there, but it cannot be read
        damaged,      // not a recording the reader accepts
        cutShort,     // its header is incomplete
        otherVersion, // made by another version of the game
        outOfStep,    // played again, it went another way than its check lines say
    };

    static const char* describe (Problem problem);
    static juce::String noticeFor (Problem problem);
    static const char* openElsewhereNotice();

    /** Claims a new game's folder and lends the game the bones of the user folder as they are now. */
    static void startNewGame();

    /** Claims the game that waits, or else starts a new game (see startNewGame). */
    void find();
    bool isFound() const { return found; }

    /** Reads the recording, seeds the random source and fixes the clock as they were at its start,
        and lends the game the bones it met. False when it cannot be continued. */
    bool prepare();

    /** Plays the recording again into a panel built after prepare(). False when it cannot be
        continued; the panel must then not be played on. */
    bool replay (MainPanel& panel, juce::ApplicationCommandManager* commands);

    /** The recorder goes on with the game's recording; its keys are written again only when the
        window's differ from the recorded ones. */
    bool handOver (GameRecorder& recorder, MainPanel& panel, juce::ApplicationCommandManager* commands);

    const juce::String& getNotice() const { return notice; }
    Problem getProblem() const { return problem; }
    const juce::File& getRecordingFile() const { return recordingFile; }
    int getCommandsPlayed() const { return commandsPlayed; }

private:
    bool fail (Problem why);
    void keepAside();

    bool found = false;
    juce::String gameId;
    juce::File recordingFile;
    GameRecording recording;
    std::unique_ptr<RecordingPlayer> player;
    Problem problem = Problem::none;
    juce::String notice;
    int commandsSinceCheck = 0;
    int deepestLevel = 1;
    int commandsPlayed = 0;
    GameTimeline timeline; // of the game as it is played again, for its record
};
