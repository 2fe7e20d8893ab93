// The game component's painting: the page of the mode, or the level, and below it the status panel.

#include "app/MainPanel.h"
#include "app/MapView.h"
#include "core/CounterManager.h"
#include "core/MessageLog.h"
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
        // The hints are texts: drawn with the others, below.
        MapView view (engine, creaturePiles);
        view.drawMap (g, blinking, tutorialShown, nullptr);
    }

    paintStatusPanel (g);

    if (! textsApart)
        paintTexts (g);
}

void MainPanel::paintTexts (juce::Graphics& g)
{
    if (titleShown || introShown)
    {
        // Their texts are part of their pictures.
    }
    else if (engine.gameOver)
    {
        paintGameOverTexts (g);
    }
    else if (tutorialShown && commandManager != nullptr)
    {
        paintHints (g);
    }

    paintStatusTexts (g);
}

juce::Array<TextLayer::PlacedText> MainPanel::getTexts() const
{
    // Boxes a little larger than the letters, for those that reach past their advance.
    constexpr int margin = 4;
    juce::Array<PlacedText> texts;
    auto add = [&] (juce::Rectangle<int> box, const juce::String& text) {
        texts.add ({ box.expanded (margin), text });
    };

    // The status panel's lines as paintStatusTexts sets them: each from its left edge to the end
    // of its value, from a little above the capitals to below the descenders.
    const auto top = MapView::height;
    const juce::Font bold (20.0f, juce::Font::bold), plain (20.0f, juce::Font::plain);
    auto pair = [&] (const juce::String& label, const juce::String& value, int x, int baseline)
    {
        const auto width = bold.getStringWidth (label) + 5 + plain.getStringWidth (value);
        add ({ x, baseline - 20, width, 26 }, label + "\n" + value);
    };

    auto& player = engine.player;
    pair (player.name, player.title, 10, top + 22);
    pair ("Health:", juce::String (player.health) + " (" + juce::String (player.maxHealth) + ")", 10, top + 46);
    pair ("Turn:", juce::String (player.turns), 150, top + 46);
    pair ("Level:", juce::String (engine.levelNumber), 275, top + 46);
    add ({ 10, top + 48, plain.getStringWidth (messageLine), 26 }, messageLine);

    if (auto lost = MessageLog::getInstance().getLostHealth(); lost > 0)
        add ({ 700, top + 48, MapView::width - 700, 26 }, juce::String (lost));

    if (titleShown || introShown)
        return texts;

    if (engine.gameOver)
    {
        auto& counters = CounterManager::getInstance();
        add ({ 10, 220, 780, 100 }, juce::String (counters.getHighScore()) + counters.getHighScoreName() + "\n"
                                        + juce::String (counters.totalScore()));
    }
    else if (tutorialShown && commandManager != nullptr)
    {
        // The keys' texts change only in the key setup, opened from the title before any hint.
        constexpr auto cell = MapView::cellSize;
        add (juce::Rectangle<int> ((player.x - 1) * cell, (player.y - 1) * cell, 3 * cell, 3 * cell)
                 .getIntersection ({ MapView::width, MapView::height }),
             "hints");
        add ({ 10 * cell, 8 * cell, cell, cell }, engine.level.memory.getTile (10, 8) != Blank ? "look" : "");
    }

    return texts;
}

void MainPanel::paintHints (juce::Graphics& g)
{
    // A hint below the map's last row would be under the status panel.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (0, 0, MapView::width, MapView::height);
    MapView (engine).drawHints (g, *commandManager);
}

void MainPanel::paintGameOver (juce::Graphics& g)
{
    g.drawImageAt (Pictures::get ("gameover.png"), 0, 0);
    CounterManager::getInstance().updateHighScore (engine.player.name);
}

void MainPanel::paintGameOverTexts (juce::Graphics& g)
{
    auto& counters = CounterManager::getInstance();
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

    if (! blinking)
        updateMessageLine();
}

void MainPanel::paintStatusTexts (juce::Graphics& g)
{
    auto top = MapView::height;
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

    // A name too long for the panel is cut with an ellipsis where it is shown, and only there,
    // so that its title still fits inside the frame.
    auto shownName = player.name;
    auto room = (float) (MapView::width - 20 - 5) - plain.getStringWidthFloat (player.title);

    if (bold.getStringWidthFloat (shownName) > room)
    {
        int fits = 0;

        for (int step = juce::nextPowerOfTwo (shownName.length()); step > 0; step /= 2)
            if (fits + step <= shownName.length()
                && bold.getStringWidthFloat (shownName.substring (0, fits + step).trimEnd() + "...") <= room)
                fits += step;

        shownName = shownName.substring (0, fits).trimEnd() + "...";
    }

    drawPair (shownName, player.title, 10, top + 22);
    drawPair ("Health:", juce::String (player.health) + " (" + juce::String (player.maxHealth) + ")", 10, top + 46);
    drawPair ("Turn:", juce::String (player.turns), 150, top + 46);
    drawPair ("Level:", juce::String (engine.levelNumber), 275, top + 46);

    g.setFont (plain);
    g.drawSingleLineText (messageLine, 10, top + 68);

    auto lost = MessageLog::getInstance().getLostHealth();

    if (lost > 0)
    {
        g.setFont (juce::Font (20.0f, juce::Font::italic));
        g.drawSingleLineText ("(lost " + juce::String (lost) + " HP)", 700, top + 68);
    }
}
