// The game component's painting: the page of the mode, or the level, and below it the status panel.

#include "app/MainPanel.h"
#include "app/MapView.h"
#include "engine/MessageLog.h"
#include "records/CounterManager.h"
#include "resources/Palette.h"
#include "resources/Pictures.h"

void MainPanel::paint (juce::Graphics& g)
{
    if (listener != nullptr)
        listener->painting();

    g.fillAll (juce::Colours::black);

    if (titleShown)
    {
        g.drawImageAt (Pictures::get ("title.png"), 0, 0);
    }
    else if (introShown)
    {
        g.drawImageAt (Pictures::get ("intro.png"), 0, 0);
        g.drawImageAt (Pictures::get (introBlinkPhase ? "narrator_b.png" : "narrator_a.png"), 26, 21);
        introBlinkPhase = ! introBlinkPhase;
    }
    else if (engine.gameOver)
    {
        paintGameOver (g);
    }
    else
    {
        MapView view (engine, creaturePiles);
        view.drawMap (g, blinking, tutorialShown, tutorialShown ? commandManager : nullptr);
    }

    paintStatusPanel (g);
}

void MainPanel::paintGameOver (juce::Graphics& g)
{
    g.drawImageAt (Pictures::get ("gameover.png"), 0, 0);

    auto& counters = CounterManager::getInstance();
    counters.updateHighScore (engine.player.name);

    auto serif = juce::Font::getDefaultSerifFontName();
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (serif, 24.0f, juce::Font::plain));
    g.drawText ("High Score: " + juce::String (counters.getHighScore()) + " : " + counters.getHighScoreName(), 10, 220,
                780, 36, juce::Justification::centred, false);
    g.setFont (juce::Font (serif, 30.0f, juce::Font::plain));
    g.drawText ("Score: " + juce::String (counters.totalScore()), 10, 290, 780, 30, juce::Justification::centred,
                false);
}

void MainPanel::updateMessageLine()
{
    auto& log = MessageLog::getInstance();

    if (historyOffset != 0)
    {
        messageLine = log.recall (historyOffset);
    }
    else if (log.pendingCount() > 0)
    {
        messageLine = log.takeNext();

        if (log.pendingCount() > 0)
            messageLine << " --more--";

        messageShown = true;
    }
    else if (! messageShown)
    {
        messageLine = {};
    }
}

void MainPanel::paintStatusPanel (juce::Graphics& g)
{
    // Below the level's grid; the lines of text sit at fixed heights from its top.
    auto top = MapView::height;

    g.setColour (Palette::panel);
    g.fillRect (0, top, MapView::width, statusPanelHeight);
    g.setColour (Palette::frame);
    g.drawRect (2, top + 2, MapView::width - 4, statusPanelHeight - 4, 1);

    juce::Font bold (20.0f, juce::Font::bold);
    juce::Font plain (20.0f, juce::Font::plain);
    auto& player = engine.player;

    g.setColour (juce::Colours::black);

    auto drawPair = [&] (const juce::String& label, const juce::String& value, int x, int baseline)
    {
        g.setFont (bold);
        g.drawSingleLineText (label, x, baseline);
        g.setFont (plain);
        g.drawSingleLineText (value, bold.getStringWidth (label) + x + 5, baseline);
    };

    drawPair (player.name, player.title, 10, top + 22);
    drawPair ("Health:", juce::String (player.health) + " (" + juce::String (player.maxHealth) + ")", 10, top + 46);
    drawPair ("Turn:", juce::String (player.turns), 150, top + 46);
    drawPair ("Level:", juce::String (engine.levelNumber), 275, top + 46);

    if (! blinking)
        updateMessageLine();

    g.setFont (plain);
    g.drawSingleLineText (messageLine, 10, top + 68);

    auto lost = MessageLog::getInstance().getLostHealth();

    if (lost > 0)
    {
        g.setFont (juce::Font (20.0f, juce::Font::italic));
        g.drawSingleLineText ("(lost " + juce::String (lost) + " HP)", 700, top + 68);
    }
}
