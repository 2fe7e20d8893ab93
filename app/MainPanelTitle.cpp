// The commands of the three pages around the game: the title, the story page and the game-over
// page. Each takes only a few; any other command changes nothing.

#include "app/CommandTable.h"
#include "app/EnterNameScreen.h"
#include "app/MainPanel.h"
#include "core/MessageLog.h"
#include "engine/LevelStore.h"

using namespace CommandTable;

namespace
{
/** The number after the first "Depth" in a name: the text there, cut after its last decimal
    digit, read as a whole number with optional leading blanks and sign (0 when none). */
int depthInName (const juce::String& name)
{
    auto rest = name.fromFirstOccurrenceOf ("Depth", false, false);
    auto lastDigit = rest.lastIndexOfAnyOf ("0123456789");
    auto text = rest.substring (0, lastDigit + 1).trimStart();

    bool negative = false;

    if (text.startsWithChar ('-') || text.startsWithChar ('+'))
    {
        negative = text[0] == '-';
        text = text.substring (1);
    }

    juce::int64 value = 0;

    // Only ASCII digits: the framework's isDigit takes any script's on Windows.
    for (int i = 0; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = juce::jmin<juce::int64> (value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());

    return (int) (negative ? -value : value);
}
} // namespace

void MainPanel::performOnTitle (int c)
{
    switch (c)
    {
        case moveUp: showKeyEditor(); break;

        case thing:
            titleShown = false;
            tutorialShown = true;
            engine.startTutorial();
            repaint();
            break;

        case showNextMessage:
            enterName();
            titleShown = false;
            introShown = true;
            repaint();
            break;

        case CommandTable::quit: quit(); break;

        default: break;
    }
}

void MainPanel::enterName()
{
    EnterNameScreen screen;
    runOverlay (screen);

    auto name = screen.getName();
    engine.player.setName (name);

    if (name.contains ("Depth"))
    {
        // The old game's levels go before the jump keeps the first level as the one above the
        // start, or the story page's clean-up would delete that kept level too.
        deleteOldGameLevels();
        engine.jumpDown (depthInName (name));
    }
}

void MainPanel::deleteOldGameLevels()
{
    if (! oldLevelsDeleted)
        LevelStore().deleteLevelFiles();

    oldLevelsDeleted = true;
}

void MainPanel::performOnIntro (int c)
{
    if (c == showNextMessage)
    {
        deleteOldGameLevels();
        introShown = false;
        repaint();
    }
    else if (c == CommandTable::quit)
    {
        quit();
    }
}

void MainPanel::performOnGameOver (int c)
{
    switch (c)
    {
        case apply: showAchievements(); break;

        case showInventory:
            for (auto* item : engine.player.inventory)
                item->setIdentified (true);

            openInventory (false);
            break;

        case showNextMessage:
            if (MessageLog::getInstance().pendingCount() > 0)
                repaint();
            else
                quit();
            break;

        case CommandTable::quit: quit(); break;

        default: break;
    }
}
