#include "app/RecordingPlayer.h"

#include "app/CommandTable.h"
#include "app/EnterNameScreen.h"
#include "app/GameCheck.h"
#include "app/InventoryDisplay.h"
#include "app/SetupKeys.h"
#include "core/GameClock.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "records/UserFolder.h"

namespace
{
juce::KeyPress keyFor (const juce::String& word)
{
    // clang-format off
    if (word == "space")     return juce::KeyPress (juce::KeyPress::spaceKey, {}, ' ');
    if (word == "escape")    return juce::KeyPress (juce::KeyPress::escapeKey);
    if (word == "return")    return juce::KeyPress (juce::KeyPress::returnKey);
    if (word == "tab")       return juce::KeyPress (juce::KeyPress::tabKey);
    if (word == "backspace") return juce::KeyPress (juce::KeyPress::backspaceKey);
    // clang-format on
    return juce::KeyPress ((int) word[0], {}, word[0]);
}

juce::String describe (const RecordingEntry& entry)
{
    return "\"" + GameRecording::lineFor (entry).upToFirstOccurrenceOf ("\n", false, false) + "\"";
}
} // namespace

RecordingPlayer::RecordingPlayer (const GameRecording& gameRecording) : recording (gameRecording)
{
    for (auto& entry : recording.entries)
        if (entry.kind == RecordingEntry::command)
            ++commandsInRecording;
}

bool RecordingPlayer::playOneCommand()
{
    auto before = commandsPlayed;

    while (commandsPlayed == before && step())
    {
    }

    while (! isFinished() && ! nextIsCommand())
        step();

    return commandsPlayed > before;
}

bool RecordingPlayer::prepare()
{
    // The header's entries come before the game exists: the clock and the files it reads first.
    for (auto& entry : recording.entries)
    {
        if (entry.kind == RecordingEntry::clock)
        {
            GameClock::setFixed (entry.time);
            break;
        }
    }

    for (auto& entry : recording.entries)
    {
        if (entry.kind != RecordingEntry::file || ! GameRecording::isSafeFileName (entry.text))
            continue;

        if (! replaceFileAtomically (getUserFolder().getChildFile (entry.text), entry.bytes))
        {
            problems.add ("cannot write " + entry.text + " into the user folder");
            return false;
        }
    }

    GameRandom::setSeed (recording.seed);
    return true;
}

void RecordingPlayer::attach (MainPanel& gamePanel, juce::ApplicationCommandManager* commandManager)
{
    panel = &gamePanel;
    commands = commandManager;
    panel->setOverlayRunner (this);

    // The recording holds every tick the game had; the panel's own timer must add none, even
    // while a window's message loop runs.
    panel->stopTimer();
}

bool RecordingPlayer::step()
{
    if (isFinished())
        return false;

    auto& entry = recording.entries[position++];

    if (! playShared (entry))
        playOutsideOverlay (entry);

    return true;
}

bool RecordingPlayer::playShared (const RecordingEntry& entry)
{
    switch (entry.kind)
    {
        case RecordingEntry::tick:
            for (int i = 0; i < entry.number; ++i)
                panel->timerCallback();
            return true;

        case RecordingEntry::paint: paintFrames (entry.number); return true;

        case RecordingEntry::clock: GameClock::setFixed (entry.time); return true;

        case RecordingEntry::keys: applyKeys (entry); return true;

        case RecordingEntry::file: return true;

        case RecordingEntry::check:
            if (GameCheck::of (*panel) != entry.text)
            {
                problems.add ("entry " + juce::String ((int) position)
                              + ": the game is out of step with its recording");
                outOfStep = true;
            }

            return true;

        // The player's own steps, played in or outside an overlay.
        case RecordingEntry::command:
        case RecordingEntry::choose:
        case RecordingEntry::name:
        case RecordingEntry::close: return false;
    }

    return false;
}

bool RecordingPlayer::playOutsideOverlay (const RecordingEntry& entry)
{
    if (entry.kind == RecordingEntry::command)
    {
        panel->perform (entry.number);
        ++commandsPlayed;

        // The checks the command ended with were taken before anything else happened to the game.
        while (! isFinished() && recording.entries[position].kind == RecordingEntry::check)
            playShared (recording.entries[position++]);

        if (onCommand)
            onCommand (entry.number);

        return true;
    }

    problems.add ("entry " + juce::String ((int) position) + ": " + describe (entry) + " answers no open overlay");
    return false;
}

void RecordingPlayer::paintFrames (int count)
{
    // A paint may take one waiting message off the log, and the story page's narrator blinks
    // every other paint; nothing else in the game changes by painting. A paint that takes no
    // message is followed by others that take none (only a tick or a command changes that), so
    // after a few such paints each further one would draw what the one two before drew. The rest
    // of a long run shows those two frames in turn without painting: an even number of paints
    // is left out, so the narrator's blink ends where the whole run would have left it.
    auto& log = MessageLog::getInstance();
    int paintsTakingNothing = 0;
    int skipUntil = -1;

    for (int i = 0; i < count; ++i)
    {
        std::swap (frame, otherFrame);

        if (skipUntil < 0 && paintsTakingNothing >= 3)
            skipUntil = i + (count - i) / 2 * 2;

        if (i >= skipUntil)
        {
            auto waiting = log.pendingCount();
            paintOnce();
            paintsTakingNothing = log.pendingCount() == waiting ? paintsTakingNothing + 1 : 0;
        }

        ++framesPainted;

        if (onFrame)
            onFrame();
    }
}

void RecordingPlayer::paintOnce()
{
    juce::Graphics g (frame);

    if (drawing)
    {
        panel->paintEntireComponent (g, true);
        ++framesDrawn;
        return;
    }

    // What a paint changes in the game (the cells seen, the message taken, the blink of the
    // story page) without the drawing itself: nothing is drawn outside an empty clip.
    g.excludeClipRegion (frame.getBounds());
    panel->paint (g);
}

void RecordingPlayer::applyKeys (const RecordingEntry& entry)
{
    if (commands == nullptr)
        return;

    auto& mappings = *commands->getKeyMappings();

    for (int id = CommandTable::firstCommand; id <= CommandTable::lastCommand; ++id)
        mappings.clearAllKeyPresses (id);

    for (auto& key : entry.keyList)
        if (CommandTable::find (key.first) != nullptr)
            mappings.addKeyPress (key.first, juce::KeyPress::createFromDescription (key.second));
}

void RecordingPlayer::run (juce::Component& gamePanel, juce::Component& overlay)
{
    // Shown over the panel, as in the window, so that the frames painted meanwhile show it.
    gamePanel.addAndMakeVisible (overlay);
    answerOverlay (overlay);
    gamePanel.removeChildComponent (&overlay);
}

void RecordingPlayer::answerOverlay (juce::Component& overlay)
{
    auto* inventory = dynamic_cast<InventoryDisplay*> (&overlay);
    auto* nameScreen = dynamic_cast<EnterNameScreen*> (&overlay);

    while (! isFinished())
    {
        auto& entry = recording.entries[position];

        if (entry.kind == RecordingEntry::command)
            break;

        ++position;

        if (playShared (entry))
            continue;

        if (entry.kind == RecordingEntry::choose && inventory != nullptr)
        {
            auto pageBefore = inventory->getFirstShown();
            inventory->keyPressed (keyFor (entry.text));

            if (onAnswer)
                onAnswer (overlay, entry);

            // Space on a page that more follow turns it; every other key closes the rucksack.
            if (inventory->getFirstShown() == pageBefore)
                return;

            continue;
        }

        if (entry.kind == RecordingEntry::name && nameScreen != nullptr)
        {
            nameScreen->getEditor().setText (entry.text, false);

            if (onAnswer)
                onAnswer (overlay, entry);

            nameScreen->textEditorReturnKeyPressed (nameScreen->getEditor());
            return;
        }

        if (entry.kind == RecordingEntry::close && inventory == nullptr && nameScreen == nullptr)
            return;

        problems.add ("entry " + juce::String ((int) position) + ": " + describe (entry)
                      + " does not answer the open overlay");
        return;
    }

    // The recording stops, or goes on to the next command, with the overlay open: it is closed
    // the way escape closes it, and the replay says so.
    if (! isFinished())
        problems.add ("entry " + juce::String ((int) position + 1)
                      + ": a command comes while an overlay waits for its answer");
    else
        endedInOverlay = true;

    // The answer that stands for the close, for a recording that goes on from here.
    closingAnswer = {};
    closingAnswer.kind = inventory != nullptr ? RecordingEntry::choose : RecordingEntry::close;
    closingAnswer.text = inventory != nullptr ? "escape" : "";

    if (inventory != nullptr)
        inventory->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
}
