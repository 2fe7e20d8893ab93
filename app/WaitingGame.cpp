/*
 * Sets up a game left waiting so that it can be continued in this process. The window calls
 * find(), then prepare(), and only when that returns true replay() and then handOver(). find()
 * claims the first waiting game that no other window holds and otherwise starts a new one.
 * prepare() reads and checks the recording, makes the game's bones folder again and fixes the
 * clock and the random seed. replay() plays the recording through the panel without drawing.
 * handOver() lets the recorder go on with the same file. Every failing step goes through fail(),
 * which sets the notice, puts the file aside and sets up a new game instead.
 */
#include "app/WaitingGame.h"

#include "app/CommandTable.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "records/GameFolder.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

#include <cstdio>
#include <iostream>

namespace
{
using Problem = WaitingGame::Problem;

/** The header a game's window writes before its first command: seed, clock and keys. */
bool hasWholeHeader (const GameRecording& recording)
{
    // Only entries before the first command count: a keys entry written after the first command
    // does not complete the header.
    bool clock = false, keys = false;

    for (auto& entry : recording.entries)
    {
        if (entry.kind == RecordingEntry::command)
            break;

        clock = clock || entry.kind == RecordingEntry::clock;
        keys = keys || entry.kind == RecordingEntry::keys;
    }

    return recording.seeded && clock && keys;
}

/** A game that quit has ended: its recording can never be one of a game that waits. */
bool quits (const GameRecording& recording)
{
    // A quit command anywhere in the recording counts, not only the last one.
    for (auto& entry : recording.entries)
        if (entry.kind == RecordingEntry::command && entry.number == CommandTable::quit)
            return true;

    return false;
}

std::vector<std::pair<int, juce::String>> lastKeysOf (const GameRecording& recording)
{
    // Walks backwards, so the most recent keys entry wins; an empty list when there is none.
    for (auto entry = recording.entries.rbegin(); entry != recording.entries.rend(); ++entry)
        if (entry->kind == RecordingEntry::keys)
            return entry->keyList;

    return {};
}
} // namespace

const char* WaitingGame::describe (Problem why)
{
    // These words go into the error log line and into the name of the file kept aside; a value
    // outside the enum is logged as damaged.
    switch (why)
    {
        // clang-format off
        case Problem::none:         return "none";
        case Problem::missing:      return "missing";
        case Problem::unreadable:   return "unreadable";
        case Problem::damaged:      return "damaged";
        case Problem::cutShort:     return "cut-short";
        case Problem::otherVersion: return "other-version";
        case Problem::outOfStep:    return "out-of-step";
            // clang-format on
    }

    return "damaged";
}

juce::String WaitingGame::noticeFor (Problem why)
{
    juce::String start ("Your last game cannot be continued: ");

    // Problem::none gives an empty string, which the window takes as no notice at all.
    switch (why)
    {
        // clang-format off
        case Problem::none:         return {};
        case Problem::missing:      return start + "its recording is gone.";
        case Problem::unreadable:   return start + "its recording cannot be read.";
        case Problem::damaged:      return start + "its recording is damaged.";
        case Problem::cutShort:     return start + "its recording is cut short.";
        case Problem::otherVersion: return start + "another version played it.";
        case Problem::outOfStep:    return start + "it plays differently now.";
            // clang-format on
    }

    return {};
}

void WaitingGame::startNewGame()
{
    GameFolder::getInstance().claimNew();
    GameFolder::getInstance().lendBonesOfUserFolder();
}

const char* WaitingGame::openElsewhereNotice() { return "Your last game is open in another window."; }

void WaitingGame::find()
{
    auto& folder = GameFolder::getInstance();
    bool openElsewhere = false;

    // The first waiting game this process can claim is taken. A failed claim means another window
    // holds that game; it only matters when no game is claimed at all.
    for (auto& waiting : GameFolder::findWaiting())
    {
        if (! folder.claim (waiting.id))
        {
            openElsewhere = true;
            continue;
        }

        found = true;
        gameId = waiting.id;

        // With an unsafe name recordingFile stays empty, and prepare() then fails as missing.
        if (GameRecording::isSafeFileName (waiting.recordingName))
            recordingFile = GameRecorder::getRecordsFolder().getChildFile (waiting.recordingName);

        break;
    }

    if (! found)
    {
        startNewGame();

        if (openElsewhere)
            notice = openElsewhereNotice();
    }

    GameFolder::removeAbandoned ({});
}

bool WaitingGame::prepare()
{
    if (! found)
        return false;

    if (recordingFile == juce::File() || ! recordingFile.existsAsFile())
        return fail (Problem::missing);

    juce::MemoryBlock bytes;
    auto read = UntrustedFile::readBytes (recordingFile, GameRecording::maxFileBytes, bytes);

    // A file over maxFileBytes counts as damaged, any other read problem as unreadable.
    if (read != UntrustedFile::Problem::none)
        return fail (read == UntrustedFile::Problem::tooLarge ? Problem::damaged : Problem::unreadable);

    juce::String error;

    // Only a parse error mentioning the header's end is told apart as cut short.
    if (! GameRecording::parse (bytes, recording, error))
        return fail (error.contains ("before its header ends") ? Problem::cutShort : Problem::damaged);

    if (! hasWholeHeader (recording))
        return fail (Problem::cutShort);

    // The version strings must match exactly.
    if (recording.gameVersion != JUCE_APPLICATION_VERSION_STRING)
        return fail (Problem::otherVersion);

    if (recording.ended || quits (recording))
    {
        // It ended after all, and only its pointer was left: nothing waits.
        GameFolder::getInstance().clearWaiting();
        // found is cleared as well, so the window never replays this game.
        startNewGame();
        found = false;
        return false;
    }

    // The game's own levels are made again as it is played; the bones it met are lent to it.
    for (auto& level :
         GameFolder::getInstance().getLevelFolder().findChildFiles (juce::File::findFiles, false, "*.lev"))
        level.deleteFile();

    // The folder is emptied and made again, so it holds only the bones that the recording carries.
    auto bones = GameFolder::bonesFolderOf (gameId);
    bones.deleteRecursively();
    bones.createDirectory();
    GameFolder::getInstance().lendBones (bones);
    // This stays set until replay() has finished or fail() clears it.
    GameFolder::getInstance().setPlayingAgain (true);

    // Only the first clock entry fixes the clock.
    for (auto& entry : recording.entries)
    {
        if (entry.kind == RecordingEntry::clock)
        {
            GameClock::setFixed (entry.time);
            break;
        }
    }

    for (auto& entry : recording.entries)
        if (entry.kind == RecordingEntry::file && entry.text.endsWith (".bon")
            && GameRecording::isSafeFileName (entry.text))
            replaceFileAtomically (bones.getChildFile (entry.text), entry.bytes);

    // The replay's draws then come from the recorded seed, as the game's did.
    GameRandom::setSeed (recording.seed);
    return true;
}

bool WaitingGame::replay (MainPanel& panel, juce::ApplicationCommandManager* commands)
{
    player = std::make_unique<RecordingPlayer> (recording);
    player->setDrawing (false);
    player->attach (panel, commands);

    bool ended = false;
    // Runs after each command played: it keeps the deepest level reached and the timeline, and
    // notes a game over or a quit.
    player->onCommand = [&] (int)
    {
        deepestLevel = juce::jmax (deepestLevel, panel.getEngine().levelNumber);
        timeline.update (panel.getEngine(), GameRecorder::isInPlay (panel));
        ended = panel.getEngine().gameOver || panel.hasQuit();
    };

    // Stops at a game over or quit, when the player falls out of step, or when step() returns
    // false.
    while (! ended && ! player->isOutOfStep() && player->step())
    {
    }

    // The panel's timer runs again on every path, including the failing ones below.
    GameFolder::getInstance().setPlayingAgain (false);
    panel.setOverlayRunner (nullptr);
    panel.startTimer (500);
    commandsPlayed = player->getCommandsPlayed();

    // A recording that ends without a quit, played to a game over or a quit, no longer plays as it
    // did.
    if (player->isOutOfStep() || ended)
        return fail (Problem::outOfStep);

    if (! player->getProblems().isEmpty())
        return fail (Problem::damaged);

    if (! GameRecorder::isInPlay (panel))
        return fail (Problem::outOfStep);

    // Where the recorder's count stood: the commands after the last check line.
    commandsSinceCheck = 0;

    // For example command, check, command, command gives 2.
    for (auto& entry : recording.entries)
    {
        if (entry.kind == RecordingEntry::check)
            commandsSinceCheck = 0;
        else if (entry.kind == RecordingEntry::command)
            ++commandsSinceCheck;
    }

    return true;
}

bool WaitingGame::handOver (GameRecorder& recorder, MainPanel& panel, juce::ApplicationCommandManager* commands)
{
    // A closing answer is passed on only when the replay stopped inside an overlay.
    auto* answer = player != nullptr && player->hasEndedInOverlay() ? &player->getClosingAnswer() : nullptr;
    auto continued = recorder.continueRecording (recordingFile, recording.seed, panel.getEngine().levelNumber,
                                                 commandsSinceCheck, deepestLevel, answer, timeline);
    // The window has reloaded its own keys by now, so this compares them with the keys the
    // recording last noted.
    auto keysChanged = commands != nullptr && GameRecorder::keysOf (*commands).keyList != lastKeysOf (recording);
    recorder.attach (panel, commands, keysChanged);
    return continued;
}

bool WaitingGame::fail (Problem why)
{
    // Always returns false, so callers can return fail (...) directly.
    problem = why;
    notice = noticeFor (why);
    std::cerr << "Vusko: the game that waited in " << recordingFile.getFullPathName() << " cannot be continued ("
              << describe (why) << ")" << std::endl;

    // The file is put aside before the waiting pointer is cleared.
    keepAside();

    // This window's game is a new one, meeting the bones of the user folder.
    GameFolder::getInstance().clearWaiting();
    GameFolder::getInstance().setPlayingAgain (false);
    GameFolder::getInstance().lendBonesOfUserFolder();
    return false;
}

void WaitingGame::keepAside()
{
    if (recordingFile == juce::File() || ! recordingFile.exists())
        return;

    auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    // The new name is the old file name, then a dot, the problem's word, a dash and the time;
    // "-2", "-3" and so on are added while that name is taken.
    auto base = recordingFile.getFileName() + "." + describe (problem) + "-" + stamp;
    auto aside = recordingFile.getSiblingFile (base);

    for (int n = 2; aside.exists(); ++n)
        aside = recordingFile.getSiblingFile (base + "-" + juce::String (n));

    // On success the original path no longer exists; on failure the file stays where it was.
    if (std::rename (recordingFile.getFullPathName().toRawUTF8(), aside.getFullPathName().toRawUTF8()) == 0)
        std::cerr << "Vusko: kept it as " << aside.getFullPathName() << std::endl;
    else
        std::cerr << "Vusko: could not keep it aside; it stays as it is" << std::endl;
}
