/*
 * Opens a kept game's recording for watching inside a temporary folder of its own. open checks in
 * turn that a recording file is named, that it reads, that a fresh folder can be made, and that
 * the built player reports no problems, filling whyNot at the first failure. The constructor sets
 * the game in play aside, prepares the player, then builds a panel and view; the destructor takes
 * them down in reverse and deletes the folder.
 */
#include "app/PastGameWatch.h"

std::unique_ptr<PastGameWatch> PastGameWatch::open (const PastGame& game, const RunState& freshStart,
                                                    juce::String& whyNot)
{
    if (game.recording == juce::File())
    {
        whyNot = "This game has no recording to watch.";
        return {};
    }

    GameRecording recording;
    juce::String error;

    if (! GameRecording::read (game.recording, recording, error))
    {
        whyNot = "This game's recording cannot be watched: it is damaged.";
        return {};
    }

    // If a folder for this stamp already exists, a number is appended, so two watches do not share
    // a folder.
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getNonexistentChildFile ("vusko-watch-" + game.stamp, {}, false);

    if (! folder.createDirectory())
    {
        whyNot = "This game cannot be watched: no folder can be made for it in "
                 + folder.getParentDirectory().getFullPathName() + ".";
        return {};
    }

    // Built with plain new because the constructor is private. If the watch is dropped below, its
    // destructor still deletes the folder and releases the set-aside game.
    std::unique_ptr<PastGameWatch> watch (new PastGameWatch (std::move (recording), folder, freshStart));

    if (! watch->player->getProblems().isEmpty())
    {
        whyNot = "This game cannot be watched: its files cannot be written into " + folder.getFullPathName() + ".";
        return {};
    }

    return watch;
}

// folder and recording are declared before setAside and player, so they are already set when those
// are built from them.
PastGameWatch::PastGameWatch (GameRecording gameRecording, const juce::File& folderOfItsOwn, const RunState& freshStart)
    : folder (folderOfItsOwn),
      recording (std::move (gameRecording)),
      setAside (std::make_unique<SetAsideGame> (freshStart, folder)),
      player (std::make_unique<RecordingPlayer> (recording))
{
    // As a fresh start of the program would play it: the files first, then the game's panel.
    if (! player->prepare())
        return;

    // The high score it was recorded with, now in its folder.
    CounterManager::getInstance().reset();

    panel = std::make_unique<MainPanel>();
    commands.registerAllCommandsForTarget (panel.get());
    // Gives this watch's own command manager the default keys of the commands just registered.
    commands.getKeyMappings()->resetToDefaultMappings();
    panel->setCommandManager (&commands);
    player->attach (*panel, &commands);
    view = std::make_unique<RecordingWatch> (*player);
}

PastGameWatch::~PastGameWatch()
{
    // The view goes first, being built on the player, and the panel's overlay runner is cleared
    // before the panel itself; the folder is deleted last, once everything that writes into it is
    // gone.
    view.reset();

    if (panel != nullptr)
        panel->setOverlayRunner (nullptr);

    panel.reset();
    player.reset();
    setAside.reset();
    folder.deleteRecursively();
}
