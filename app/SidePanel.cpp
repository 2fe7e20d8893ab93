#include "app/SidePanel.h"

#include "app/MainPanel.h"
#include "app/MapView.h"
#include "app/WindowCommands.h"
#include "resources/Palette.h"

namespace
{
const juce::Colour healthy { 0xff4f7f3f };
const juce::Colour hurt { 0xffc0392b };
const juce::Colour waiting { 0xff6e6a5c };

constexpr float textSize = 15.0f;
constexpr float lineHeight = 19.0f;
constexpr float padding = 6.0f;
constexpr int mostThingsListed = 6;
} // namespace

SidePanel::SidePanel (MainPanel& gamePanel, juce::ApplicationCommandManager* commandManager)
    : game (gamePanel), commands (commandManager)
{
    setOpaque (true);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);

    // It hears the mouse over the map to name what lies under it.
    game.addMouseListener (this, false);
}

SidePanel::~SidePanel() { game.removeMouseListener (this); }

void SidePanel::setGameScale (float newScale)
{
    if (newScale != scale)
    {
        scale = newScale;
        repaint();
    }
}

void SidePanel::gameChanged()
{
    lastChange.clear();

    if (! isVisible())
        return;

    // Only the boxes whose words changed are drawn again (a key press mostly changes the turn);
    // all of it when a box grows or shrinks.
    auto now = whatIsShown();

    if (now.layout != shown.layout)
    {
        lastChange.add (getLocalBounds());
    }
    else
    {
        const std::pair<bool, juce::Rectangle<int>> boxes[] = {
            { now.keys != shown.keys, placed.keys },          { now.wanderer != shown.wanderer, placed.wanderer },
            { now.turn != shown.turn, placed.turn },          { now.inSight != shown.inSight, placed.inSight },
            { now.pointed != shown.pointed, placed.pointed }, { now.log != shown.log, placed.log }
        };

        for (auto& [changed, area] : boxes)
            if (changed)
                lastChange.add (area);
    }

    shown = now;

    for (auto area : lastChange)
        repaint (area);
}

SidePanel::Shown SidePanel::whatIsShown()
{
    Shown now;
    auto& engine = game.getEngine();
    now.layout << (int) helpShown << (int) isInPlay() << (int) engine.gameOver << ";";

    if (helpShown || ! isInPlay())
    {
        if (commands != nullptr)
            for (auto& row : PanelFacts::keysOf (*commands))
                now.keys << row.command << "=" << row.keys << ";";

        return now;
    }

    auto wanderer = PanelFacts::wandererOf (engine, game.hasQuit());
    now.wanderer << wanderer.name << wanderer.title << ";" << wanderer.health << "/" << wanderer.maxHealth << ";"
                 << wanderer.level << ";" << wanderer.wields << ";" << wanderer.wears;

    // The turn, which nearly every key press changes, has its line repainted alone.
    now.turn << wanderer.turn;
    now.layout << (int) wanderer.drunk << (int) wanderer.ending.isNotEmpty() << ";";

    if (! engine.gameOver)
    {
        auto things = PanelFacts::inSight (engine);

        for (auto& thing : things)
            now.inSight << thing.name << ";"; // as listed: by name, nearest first

        now.layout << juce::jmin (things.size(), mostThingsListed + 1) << ";";
    }

    if (pointedCell)
    {
        auto lines = PanelFacts::inCell (engine, *pointedCell);
        now.pointed = lines.joinIntoString (";");
        now.layout << lines.size() << ";";
    }

    now.log << messages.getAll().size() << ";" << messages.waitingCount() << ";" << logScroll;
    return now;
}

void SidePanel::setHelpShown (bool shown)
{
    helpShown = shown;
    repaint();
}

void SidePanel::scrollLog (int count)
{
    logScroll = juce::jlimit (0, juce::jmax (0, messages.getAll().size() - 1), logScroll + count);
    repaint();
}

void SidePanel::setPointedCell (std::optional<juce::Point<int>> cell)
{
    if (cell != pointedCell)
    {
        pointedCell = cell;
        repaint();
    }
}

bool SidePanel::isInPlay() const { return ! game.isTitleShown() && ! game.isIntroShown(); }

juce::Font SidePanel::font (float size, int style) const { return juce::Font (units (size), style); }

void SidePanel::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Only the wheel over the panel scrolls; over the game it does what it did before.
    if (e.eventComponent != this || wheel.deltaY == 0.0f)
        return;

    scrollLog (wheel.deltaY > 0.0f ? 3 : -3);
}

void SidePanel::mouseMove (const juce::MouseEvent& e)
{
    if (e.eventComponent != &game)
        return;

    auto at = e.getEventRelativeTo (&game).position;

    if (! isInPlay() || game.getEngine().gameOver || at.y >= (float) MapView::height || at.x < 0.0f || at.y < 0.0f)
        setPointedCell (std::nullopt);
    else
        setPointedCell (juce::Point<int> ((int) at.x / MapView::cellSize, (int) at.y / MapView::cellSize));
}

void SidePanel::mouseExit (const juce::MouseEvent& e)
{
    if (e.eventComponent == &game)
        setPointedCell (std::nullopt);
}

juce::Rectangle<int> SidePanel::box (juce::Graphics& g, juce::Rectangle<int>& area, int height,
                                     juce::Rectangle<int>& placed) const
{
    // A beige panel outlined one pixel in, as the game's own, with a gap below it.
    auto outside = area.removeFromTop (height);
    placed = outside;
    area.removeFromTop (juce::roundToInt (units (padding)));
    g.setColour (Palette::panel);
    g.fillRect (outside);
    g.setColour (Palette::frame);
    g.drawRect (outside.reduced (juce::roundToInt (units (2.0f))), juce::jmax (1, juce::roundToInt (scale)));
    return outside.reduced (juce::roundToInt (units (padding + 2.0f)), juce::roundToInt (units (padding)));
}

void SidePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    auto area = getLocalBounds().reduced (juce::roundToInt (units (padding)));

    // On the title and the story page the keys are what a player needs.
    if (helpShown || ! isInPlay())
    {
        paintKeys (g, area);
        return;
    }

    paintWanderer (g, area);
    paintInSight (g, area);

    if (pointedCell)
        paintPointed (g, area);

    paintLog (g, area);
}

void SidePanel::paintWanderer (juce::Graphics& g, juce::Rectangle<int>& area)
{
    auto wanderer = PanelFacts::wandererOf (game.getEngine(), game.hasQuit());
    juce::StringArray lines;
    lines.add ("Turn: " + juce::String (wanderer.turn) + "    Level: " + juce::String (wanderer.level));
    lines.add ("Wields: " + (wanderer.wields.isEmpty() ? juce::String ("nothing") : wanderer.wields));
    lines.add ("Wears: " + (wanderer.wears.isEmpty() ? juce::String ("nothing") : wanderer.wears));

    if (wanderer.drunk)
        lines.add ("Drunk");

    if (wanderer.ending.isNotEmpty())
        lines.add (wanderer.ending);

    const auto line = units (lineHeight);
    auto inside =
        box (g, area, juce::roundToInt (line * (float) (lines.size() + 2) + units (2.0f * padding)), placed.wanderer);

    if (! g.clipRegionIntersects (placed.wanderer))
        return;

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawFittedText (wanderer.name + " " + wanderer.title, inside.removeFromTop ((int) line),
                      juce::Justification::centredLeft, 1);

    // Health as a bar with its numbers, red when low.
    auto bar = inside.removeFromTop ((int) line).reduced (0, juce::roundToInt (units (2.0f)));
    const auto share =
        wanderer.maxHealth > 0 ? juce::jlimit (0.0f, 1.0f, (float) wanderer.health / (float) wanderer.maxHealth) : 0.0f;
    g.setColour (Palette::panelShadow);
    g.fillRect (bar);
    g.setColour (wanderer.isLow() ? hurt : healthy);
    g.fillRect (bar.withWidth (juce::roundToInt ((float) bar.getWidth() * share)));
    g.setColour (juce::Colours::black);
    g.drawRect (bar, juce::jmax (1, juce::roundToInt (scale)));
    g.setFont (font (textSize - 2.0f, juce::Font::bold));
    g.setColour (juce::Colours::black);
    g.drawText ("Health " + juce::String (wanderer.health) + " / " + juce::String (wanderer.maxHealth), bar,
                juce::Justification::centred, false);

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize));

    for (auto& text : lines)
    {
        auto place = inside.removeFromTop ((int) line);

        if (&text == &lines.getReference (0))
            placed.turn = place;

        g.setColour (text == "Drunk" || text == wanderer.ending ? hurt : juce::Colours::black);
        g.drawFittedText (text, place, juce::Justification::centredLeft, 1);
    }
}

void SidePanel::paintInSight (juce::Graphics& g, juce::Rectangle<int>& area)
{
    if (game.getEngine().gameOver)
        return;

    auto things = PanelFacts::inSight (game.getEngine());
    const auto line = units (lineHeight + 5.0f);
    const auto listed = juce::jmin (things.size(), mostThingsListed);
    const auto rows = juce::jmax (1, listed) + 1 + (things.size() > listed ? 1 : 0);
    auto inside = box (g, area, juce::roundToInt (line * (float) rows + units (2.0f * padding)), placed.inSight);

    if (! g.clipRegionIntersects (placed.inSight))
        return;

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawText ("In sight", inside.removeFromTop ((int) line), juce::Justification::centredLeft, false);
    g.setFont (font (textSize));

    if (things.isEmpty())
        g.drawText ("Nothing", inside.removeFromTop ((int) line), juce::Justification::centredLeft, false);

    // The pictures are pixel art: enlarged by copying pixels, never smoothed.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    for (int i = 0; i < listed; ++i)
    {
        auto row = inside.removeFromTop ((int) line);
        auto picture = row.removeFromLeft (row.getHeight()).reduced (juce::roundToInt (units (1.0f)));
        g.drawImage (things[i].picture, picture.toFloat(), juce::RectanglePlacement::stretchToFit);
        row.removeFromLeft (juce::roundToInt (units (padding)));
        g.drawFittedText (things[i].name, row, juce::Justification::centredLeft, 1);
    }

    if (things.size() > listed)
        g.drawText ("and " + juce::String (things.size() - listed) + " more", inside.removeFromTop ((int) line),
                    juce::Justification::centredLeft, false);
}

void SidePanel::paintPointed (juce::Graphics& g, juce::Rectangle<int>& area)
{
    auto lines = PanelFacts::inCell (game.getEngine(), *pointedCell);

    if (lines.isEmpty())
        return;

    const auto line = units (lineHeight);
    auto inside =
        box (g, area, juce::roundToInt (line * (float) (lines.size() + 1) + units (2.0f * padding)), placed.pointed);

    if (! g.clipRegionIntersects (placed.pointed))
        return;

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawText ("Under the mouse", inside.removeFromTop ((int) line), juce::Justification::centredLeft, false);
    g.setFont (font (textSize));

    for (auto& text : lines)
        g.drawFittedText (text, inside.removeFromTop ((int) line), juce::Justification::centredLeft, 1);
}

void SidePanel::paintLog (juce::Graphics& g, juce::Rectangle<int> area)
{
    auto inside = box (g, area, area.getHeight(), placed.log);

    if (inside.getHeight() <= 0 || ! g.clipRegionIntersects (placed.log))
        return;

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawText ("Messages", inside.removeFromTop (juce::roundToInt (units (lineHeight + 4.0f))),
                juce::Justification::centredLeft, false);

    // Newest at the bottom, each message wrapped to the panel's width, as many as fit; those
    // still waiting for the status line in grey italics.
    auto& all = messages.getAll();
    const auto firstWaiting = all.size() - messages.waitingCount();
    const auto width = (float) inside.getWidth();
    auto bottom = (float) inside.getBottom();
    const auto top = (float) inside.getY();

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (inside);

    if (logScroll > 0)
    {
        g.setColour (waiting);
        g.setFont (font (textSize - 2.0f, juce::Font::italic));
        auto below = juce::String (logScroll) + (logScroll == 1 ? " newer message below" : " newer messages below");
        g.drawText (below, inside.withTop ((int) (bottom - units (lineHeight))), juce::Justification::centredRight,
                    false);
        bottom -= units (lineHeight);
    }

    for (int i = all.size() - 1 - logScroll; i >= 0 && bottom > top; --i)
    {
        const auto isWaiting = i >= firstWaiting;
        juce::AttributedString text;
        text.append (isWaiting ? all[i] + "  (waiting)" : all[i], font (textSize, isWaiting ? juce::Font::italic : 0),
                     isWaiting ? waiting : juce::Colours::black);
        juce::TextLayout layout;
        layout.createLayout (text, width);
        bottom -= layout.getHeight() + units (2.0f);
        layout.draw (g, { (float) inside.getX(), bottom, width, layout.getHeight() });
    }
}

juce::String SidePanel::keysOf (int commandId) const
{
    if (commands == nullptr)
        return {};

    auto keys = commands->getKeyMappings()->getKeyPressesAssignedToCommand (commandId);
    return keys.isEmpty() ? juce::String() : keys.getFirst().getTextDescription();
}

void SidePanel::paintKeys (juce::Graphics& g, juce::Rectangle<int> area)
{
    auto inside = box (g, area, area.getHeight(), placed.keys);

    if (commands == nullptr)
        return;

    auto rows = PanelFacts::keysOf (*commands);

    // The list fits the panel's height: the letters grow no larger than the other texts.
    const auto line = juce::jmin (units (lineHeight - 2.0f), (float) inside.getHeight() / (float) (rows.size() + 4));
    const auto size = line * 0.8f;
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (size, juce::Font::bold));
    auto heading = "Keys (" + keysOf (WindowCommands::showHelp) + ": help, " + keysOf (WindowCommands::toggleSidePanel)
                   + ": panel)";
    g.drawFittedText (heading, inside.removeFromTop ((int) (line * 1.5f)), juce::Justification::centredLeft, 1);

    const auto column = inside.getWidth() * 3 / 5;

    juce::String category;

    for (auto& row : rows)
    {
        // The application's own commands (its Quit is the window's, beside the game's) apart.
        const auto applicationStarts = row.category == "Application" && category != row.category;
        category = row.category;

        if (applicationStarts)
        {
            inside.removeFromTop ((int) (line * 0.5f));
            g.setFont (juce::Font (size, juce::Font::bold));
            g.drawText ("Window", inside.removeFromTop ((int) line), juce::Justification::centredLeft, false);
        }

        auto place = inside.removeFromTop ((int) line);
        g.setFont (juce::Font (size, juce::Font::plain));
        g.drawFittedText (row.command, place.removeFromLeft (column), juce::Justification::centredLeft, 1);
        g.setFont (juce::Font (size, juce::Font::bold));
        g.drawFittedText (row.keys.isEmpty() ? juce::String ("(none)") : row.keys, place,
                          juce::Justification::centredLeft, 1);
    }
}
