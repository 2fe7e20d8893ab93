#include "app/GameRecorder.h"

#include "app/CommandTable.h"
#include "app/EnterNameScreen.h"
#include "app/GameCheck.h"
#include "app/GameRecord.h"
#include "app/InventoryDisplay.h"
#include "app/PastGames.h"
#include "app/SetupKeys.h"
#include "core/CounterManager.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "records/AppendingFile.h"
#include "records/GameFolder.h"
#include "records/UntrustedFile.h"
#include "records/UserFolder.h"

#include <algorithm>
#include <iostream>

namespace
{
/** The largest file of the game's that goes into a recording: far above any level or score. */
constexpr juce::int64 largestFileKept = 4 * 1024 * 1024;

juce::Time toWholeSeconds (juce::Time time) { return juce::Time (time.toMilliseconds() / 1000 * 1000); }

bool sameDay (juce::Time a, juce::Time b)
{
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth() && a.getDayOfMonth() == b.getDayOfMonth();
}

/** The files the game may read in a new game: the high score and the bones of earlier games.
    The last game's levels are deleted before a new game reads any. */
juce::Array<juce::File> filesTheGameReads()
{
    juce::Array<juce::File> files;
    auto folder = getUserFolder();
    auto highScore = CounterManager::getHighScoreFile();

    if (highScore.existsAsFile())
        files.add (highScore);

    auto bones = folder.findChildFiles (juce::File::findFiles, false, "lev*.bon");
    bones.sort();
    files.addArray (bones);
    return files;
}
} // namespace

GameRecorder::GameRecorder (juce::int64 gameSeed, ClockSource clockSource)
    : currentTime (std::move (clockSource)), seed (gameSeed)
{
    GameRandom::setSeed (seed);
    clock = toWholeSeconds (currentTime());
    GameClock::setFixed (clock);

    writeLine (GameRecording::firstLine());
    writeLine (juce::String ("game ") + JUCE_APPLICATION_VERSION_STRING);
    writeLine ("seed " + juce::String (seed));

    RecordingEntry start;
    start.kind = RecordingEntry::clock;
    start.time = clock;
    write (start);

    for (auto& file : filesTheGameReads())
    {
        RecordingEntry entry;
        entry.kind = RecordingEntry::file;
        entry.text = file.getFileName();

        // Read as the game reads it: a pipe, a device or anything too large is no file of the game's.
        if (GameRecording::isSafeFileName (entry.text)
            && UntrustedFile::readBytes (file, largestFileKept, entry.bytes) == UntrustedFile::Problem::none)
            write (entry);
    }
}

GameRecorder::~GameRecorder() { finish(); }

void GameRecorder::attach (MainPanel& gamePanel, juce::ApplicationCommandManager* commandManager, bool writeKeys)
{
    panel = &gamePanel;
    commands = commandManager;

    if (commands != nullptr && writeKeys)
        write (keysOf (*commands));

    panel->setListener (this);
}

juce::File GameRecorder::getRecordsFolder() { return getUserFolder().getChildFile ("records"); }

RecordingEntry GameRecorder::keysOf (juce::ApplicationCommandManager& commandManager)
{
    RecordingEntry entry;
    entry.kind = RecordingEntry::keys;

    for (int id = CommandTable::firstCommand; id <= CommandTable::lastCommand; ++id)
        for (auto& key : commandManager.getKeyMappings()->getKeyPressesAssignedToCommand (id))
            entry.keyList.emplace_back (id, key.getTextDescription());

    return entry;
}

juce::String GameRecorder::modeOf (MainPanel& gamePanel)
{
    if (gamePanel.hasQuit())
        return "quit";

    if (gamePanel.isTitleShown())
        return "title";

    if (gamePanel.isIntroShown())
        return "story";

    return gamePanel.getEngine().gameOver ? "game over" : "play";
}

juce::String GameRecorder::stateOf (MainPanel& gamePanel)
{
    auto& engine = gamePanel.getEngine();
    auto& player = engine.player;
    return modeOf (gamePanel) + "; " + (player.name + " " + player.title).trim() + "; turn "
           + juce::String (player.turns) + "; health " + juce::String (player.health) + " ("
           + juce::String (player.maxHealth) + "); level " + juce::String (engine.levelNumber) + "; score "
           + juce::String (CounterManager::getInstance().totalScore()) + "; messages waiting "
           + juce::String (MessageLog::getInstance().pendingCount());
}

void GameRecorder::keepNewest (const juce::File& folder, const juce::String& pattern, int count,
                               const juce::File& justWritten)
{
    // Oldest first by when each file was last written: their names hold the clock of the day
    // they were begun, and a clock that was once ahead (or lost its time) would otherwise make a
    // game of years ago look newer than the one just played.
    auto files = folder.findChildFiles (juce::File::findFiles, false, pattern);
    files.removeFirstMatchingValue (justWritten);

    // The recording of a game that waits is what continues it: it stays whatever its age.
    for (auto& game : GameFolder::findWaiting())
        files.removeFirstMatchingValue (folder.getChildFile (game.recordingName));

    std::vector<std::pair<juce::Time, juce::File>> dated;

    for (auto& file : files)
        dated.emplace_back (file.getLastModificationTime(), file);

    std::sort (dated.begin(), dated.end(),
               [] (const auto& a, const auto& b)
               { return a.first != b.first ? a.first < b.first : a.second.getFileName() < b.second.getFileName(); });

    // The game just played is always one of those kept.
    auto others = juce::jmax (0, justWritten.existsAsFile() ? count - 1 : count);

    for (size_t i = 0; i + (size_t) others < dated.size(); ++i)
        dated[i].second.deleteFile();
}

void GameRecorder::commandStarting (int commandID)
{
    endRun();
    followClock();

    // A game starts with the first key that leaves the title: name entry or the tutorial.
    if (stream == nullptr && panel->isTitleShown()
        && (commandID == CommandTable::showNextMessage || commandID == CommandTable::thing))
        startFile();

    RecordingEntry entry;
    entry.kind = RecordingEntry::command;
    entry.number = commandID;
    write (entry);

    // A wanderer's death may leave their rucksack on the floor; the record lists what they carried.
    carried = GameRecord::rucksackOf (panel->getEngine().player);
}

void GameRecorder::commandFinished (int)
{
    endRun();
    deepestLevel = juce::jmax (deepestLevel, panel->getEngine().levelNumber);
    timeline.update (panel->getEngine(), isInPlay (*panel));
    ++commandsSinceCheck;

    if (stream != nullptr && ! recordWritten && (panel->getEngine().gameOver || panel->hasQuit()))
        writeRecord (panel->getEngine().gameOver ? Quit::no : Quit::yes);

    writeCheckWhenDue();
    followWaiting();
    flushFiles();
}

void GameRecorder::overlayClosed (juce::Component& overlay)
{
    endRun();
    RecordingEntry entry;

    if (auto* inventory = dynamic_cast<InventoryDisplay*> (&overlay))
    {
        // The pages turned, then the row chosen on the last one, or no choice.
        entry.kind = RecordingEntry::choose;
        entry.text = "space";

        for (int page = 0; page < inventory->getFirstShown() / InventoryDisplay::rowsPerPage; ++page)
            write (entry);

        auto index = panel->getEngine().player.inventory.indexOf (inventory->getChosenItem());
        auto row = index - inventory->getFirstShown();
        entry.text = inventory->getChosenItem() != nullptr && row >= 0 && row < InventoryDisplay::rowsPerPage
                         ? juce::String::charToString ((juce::juce_wchar) ('a' + row))
                         : juce::String ("escape");
        write (entry);
        return;
    }

    if (auto* nameScreen = dynamic_cast<EnterNameScreen*> (&overlay))
    {
        entry.kind = RecordingEntry::name;
        entry.text = nameScreen->getName();
        write (entry);
        return;
    }

    entry.kind = RecordingEntry::close;
    write (entry);

    // The key setup may have changed the keys the tutorial's hints show.
    if (dynamic_cast<SetupKeys*> (&overlay) != nullptr && commands != nullptr)
        write (keysOf (*commands));
}

void GameRecorder::timerTicking()
{
    // While the disk is full, what waits is tried again now and then, not only at the next key.
    if ((stream != nullptr && stream->hasPending()) || pendingRecord.isNotEmpty())
        flushFiles();

    followClock();
    countInRun (RecordingEntry::tick);
}

void GameRecorder::painting()
{
    followClock();
    countInRun (RecordingEntry::paint);
}

bool GameRecorder::isInPlay (MainPanel& gamePanel)
{
    return ! gamePanel.isTitleShown() && ! gamePanel.isIntroShown() && ! gamePanel.getEngine().gameOver
           && ! gamePanel.hasQuit();
}

void GameRecorder::writeCheckWhenDue()
{
    auto level = panel->getEngine().levelNumber;
    auto arrived = ! checkedInPlay && isInPlay (*panel);

    if (stream == nullptr
        || (! arrived && level == checkedLevel && commandsSinceCheck < GameCheck::commandsBetweenChecks))
        return;

    writeCheck();
}

void GameRecorder::writeCheck()
{
    auto level = panel->getEngine().levelNumber;
    checkedInPlay = checkedInPlay || isInPlay (*panel);

    RecordingEntry entry;
    entry.kind = RecordingEntry::check;
    entry.text = GameCheck::of (*panel);
    write (entry);
    checkedLevel = level;
    commandsSinceCheck = 0;
}

void GameRecorder::followWaiting()
{
    // A game in play would wait if the window closed now; once over, it never comes back.
    if (stream != nullptr && ! stream->isGivenUp() && ! waiting && isInPlay (*panel))
        waiting = GameFolder::getInstance().setWaiting (recordingFile.getFileName());
    else if (waiting && ! isInPlay (*panel))
    {
        GameFolder::getInstance().clearWaiting();
        waiting = false;
    }
}

bool GameRecorder::continueRecording (const juce::File& file, juce::int64 recordedSeed, int levelNow,
                                      int commandsSinceLastCheck, int deepestLevelReached,
                                      const RecordingEntry* closingAnswer, const GameTimeline& timelineSoFar)
{
    recordingFile = file;
    seed = recordedSeed;
    timeline = timelineSoFar;
    recordFile = file.withFileExtension ("txt");
    buffered = {};
    clock = GameClock::now();
    commandsSinceCheck = commandsSinceLastCheck;
    deepestLevel = deepestLevelReached;
    checkedLevel = levelNow;
    checkedInPlay = true;
    waiting = true;

    // A line the end of the last run cut short is dropped, as the reader drops it.
    if (! dropUnfinishedLine (file))
    {
        std::cerr << "Vusko: cannot write the recording " << file.getFullPathName() << std::endl;
        return false;
    }

    stream = std::make_unique<AppendingFile> (file);

    if (closingAnswer != nullptr)
        write (*closingAnswer);

    stream->flush();
    return true;
}

bool GameRecorder::dropUnfinishedLine (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (UntrustedFile::readBytes (file, GameRecording::maxFileBytes, bytes) != UntrustedFile::Problem::none)
        return false;

    auto* data = static_cast<const char*> (bytes.getData());
    auto whole = bytes.getSize();

    while (whole > 0 && data[whole - 1] != '\n')
        --whole;

    if (whole == bytes.getSize())
        return true;

    juce::FileOutputStream out (file);
    return out.openedOk() && out.setPosition ((juce::int64) whole) && out.truncate().wasOk();
}

void GameRecorder::followClock()
{
    // The game's calendar rules read days only: a new entry is needed when the day changes.
    auto now = toWholeSeconds (currentTime());

    if (sameDay (now, clock))
        return;

    endRun();
    clock = now;
    GameClock::setFixed (clock);

    RecordingEntry entry;
    entry.kind = RecordingEntry::clock;
    entry.time = clock;
    write (entry);
}

void GameRecorder::countInRun (RecordingEntry::Kind kind)
{
    if (run.number > 0 && run.kind != kind)
        endRun();

    run.kind = kind;
    ++run.number;
}

void GameRecorder::endRun()
{
    if (run.number > 0)
    {
        auto entry = run;
        run.number = 0;
        write (entry);
    }
}

void GameRecorder::write (const RecordingEntry& entry) { writeLine (GameRecording::lineFor (entry)); }

void GameRecorder::writeLine (const juce::String& line)
{
    if (finished)
        return;

    if (stream == nullptr)
        buffered << line << "\n";
    else
        stream->append (line + "\n");
}

void GameRecorder::flushFiles()
{
    if (stream != nullptr)
        stream->flush();

    if (pendingRecord.isNotEmpty()
        && replaceFileAtomically (recordFile,
                                  juce::MemoryBlock (pendingRecord.toRawUTF8(), pendingRecord.getNumBytesAsUTF8())))
        pendingRecord = {};
}

void GameRecorder::startFile()
{
    // A folder that cannot be made now (a full disk) is tried again with every flush.
    auto folder = getRecordsFolder();
    folder.createDirectory();

    auto stamp = currentTime().formatted ("%Y-%m-%d_%H-%M-%S");
    recordingFile = folder.getChildFile (stamp + ".recording");

    for (int n = 2;
         recordingFile.exists() || folder.getChildFile (recordingFile.getFileNameWithoutExtension() + ".txt").exists();
         ++n)
        recordingFile = folder.getChildFile (stamp + "_" + juce::String (n) + ".recording");

    recordFile = recordingFile.withFileExtension ("txt");
    stream = std::make_unique<AppendingFile> (recordingFile);

    auto start = buffered;
    buffered = {};
    writeLine (start.trimCharactersAtEnd ("\n"));
    stream->flush();
    keepNewest (folder, "*.recording", filesKept, recordingFile);
}

void GameRecorder::writeRecord (Quit quit)
{
    recordWritten = true;
    auto& engine = panel->getEngine();
    auto died = engine.gameOver && engine.player.health <= 0;
    // The game began when its files were named, whichever start of the program it ended in.
    GameRecord::Facts facts;
    facts.began = PastGames::dateOfStamp (recordingFile.getFileNameWithoutExtension());
    facts.ended = currentTime().formatted ("%Y-%m-%d %H:%M:%S");
    facts.seed = seed;
    auto text = GameRecord::write (engine, GameRecord::endingOf (engine, quit), deepestLevel, engine.gameOver,
                                   died ? carried : GameRecord::rucksackOf (engine.player), facts, timeline.getEvents(),
                                   timeline.getRememberedMaps());

    // Saving says itself why it failed; the record is saved again with every flush until it is.
    pendingRecord = text;
    flushFiles();

    keepNewest (getRecordsFolder(), "*.txt", filesKept, recordFile);
}

void GameRecorder::writePicture()
{
    if (! pictureSource)
        return;

    auto picture = pictureSource();
    juce::MemoryOutputStream png;

    if (! picture.isValid() || ! juce::PNGImageFormat().writeImageToStream (picture, png))
        return;

    auto file = recordingFile.withFileExtension ("png");

    if (replaceFileAtomically (file, png.getMemoryBlock()))
        keepNewest (getRecordsFolder(), "*.png", filesKept, file);
}

void GameRecorder::finish()
{
    if (finished)
        return;

    if (panel != nullptr)
        panel->setListener (nullptr);

    if (stream != nullptr && waiting && panel != nullptr && isInPlay (*panel))
    {
        // Left in play: the game waits, its recording open for the next start to go on with,
        // which must find the game as it is now.
        endRun();
        writeCheck();
        stream->flush();
        stream.reset();
        GameFolder::getInstance().setWaiting (recordingFile.getFileName());
        leftWaiting = true;
        finished = true;
        return;
    }

    if (waiting)
        GameFolder::getInstance().clearWaiting();

    if (stream != nullptr)
    {
        endRun();

        if (! recordWritten)
            writeRecord (Quit::yes);

        writeLine ("end " + stateOf (*panel));
        flushFiles();
        writePicture();

        // The last chance: a record that cannot be saved is at least shown.
        if (pendingRecord.isNotEmpty())
            std::cerr << "Vusko: the game's record could not be saved; here it is:\n" << pendingRecord << std::endl;

        stream.reset();
    }

    finished = true;
}
