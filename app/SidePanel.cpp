#include "app/SidePanel.h"

#include "app/KeysList.h"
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

/** A rectangle's outline, drawn as four filled rectangles: the framework's own outline sets
    an edge table over the whole rectangle for each one. */
void drawOutline (juce::Graphics& g, juce::Rectangle<int> area, int thickness)
{
    g.fillRect (area.removeFromTop (thickness));
    g.fillRect (area.removeFromBottom (thickness));
    g.fillRect (area.removeFromLeft (thickness));
    g.fillRect (area.removeFromRight (thickness));
}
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
        const std::pair<bool, juce::Rectangle<int>> boxes[] = { { now.keys != shown.keys, placed.keys },
                                                                { now.wanderer != shown.wanderer, placed.wanderer },
                                                                { now.turn != shown.turn, placed.turn },
                                                                { now.pointed != shown.pointed, placed.pointed },
                                                                { now.log != shown.log, placed.log } };

        for (auto& [changed, area] : boxes)
            if (changed)
                lastChange.add (area);

        // What is in sight changes row by row as creatures come, go and change places.
        for (int i = 0; i < placed.inSightRows.size(); ++i)
            if (now.inSight[i] != shown.inSight[i])
                lastChange.add (placed.inSightRows.getReference (i));
    }

    shown = now;

    for (auto area : lastChange)
        repaint (area);
}

SidePanel::Shown SidePanel::whatIsShown()
{
    Shown now;
    auto& engine = game.getEngine();
    now.layout << (int) isInPlay() << (int) engine.gameOver << ";";

    if (! isInPlay())
    {
        if (commands != nullptr)
            for (auto& row : PanelFacts::keysOf (*commands))
                now.keys << row.command << "=" << row.keys << ";";

        return now;
    }

    auto wanderer = PanelFacts::wandererOf (engine, game.hasQuit() ? Quit::yes : Quit::no);
    now.wanderer << wanderer.name << wanderer.title << ";" << wanderer.health << "/" << wanderer.maxHealth << ";"
                 << wanderer.level << ";" << wanderer.wields << ";" << wanderer.wears;

    // The turn, which nearly every key press changes, has its line repainted alone.
    now.turn << wanderer.turn;
    now.layout << (int) wanderer.drunk << (int) wanderer.ending.isNotEmpty() << ";";

    if (! engine.gameOver)
        now.inSight = rowsInSight (PanelFacts::inSight (engine));

    if (pointedCell)
    {
        auto lines = PanelFacts::inCell (engine, *pointedCell);
        now.pointed = lines.joinIntoString (";");
        now.layout << lines.size() << ";";
    }

    now.log << messages.getAll().size() << ";" << messages.waitingCount() << ";" << logScroll;

    // The log's heading names the help's key as it is now.
    if (commands != nullptr)
        now.log << ";" << KeysList::firstKeyOf (*commands, WindowCommands::showHelp);
    return now;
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
                                     juce::Rectangle<int>& where)
{
    // A beige panel outlined one pixel in, as the game's own, with a gap below it.
    auto outside = area.removeFromTop (height);
    where = outside;
    boxesPainted.add (outside);
    area.removeFromTop (juce::roundToInt (units (padding)));
    g.setColour (Palette::panel);
    g.fillRect (outside);
    g.setColour (Palette::frame);
    drawOutline (g, outside.reduced (juce::roundToInt (units (2.0f))), juce::jmax (1, juce::roundToInt (scale)));
    return outside.reduced (juce::roundToInt (units (padding + 2.0f)), juce::roundToInt (units (padding)));
}

void SidePanel::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().reduced (juce::roundToInt (units (padding)));
    boxesPainted.clear();

    // On the title and the story page the keys are what a player needs.
    if (! isInPlay())
    {
        paintKeys (g, area);
    }
    else
    {
        paintWanderer (g, area);
        paintInSight (g, area);

        if (pointedCell)
            paintPointed (g, area);

        paintLog (g, area);
    }

    // Black between the boxes (each fills itself: a repaint inside one fills it once).
    juce::RectangleList<int> between (getLocalBounds());
    between.subtract (boxesPainted);
    g.setColour (juce::Colours::black);
    g.fillRectList (between);
}

const juce::Image& SidePanel::pictureAtSize (const juce::Image& picture, int size)
{
    // Pixel art, enlarged once by copying pixels, never smoothed, and then drawn unscaled.
    if (size != enlargedSize)
    {
        enlargedPictures.clear();
        enlargedSize = size;
    }

    auto& kept = enlargedPictures[picture.getPixelData()];

    if (! kept.second.isValid() && picture.isValid() && size > 0)
    {
        kept.first = picture;
        kept.second = picture.rescaled (size, size, juce::Graphics::lowResamplingQuality);
    }

    return kept.second;
}

void SidePanel::paintWanderer (juce::Graphics& g, juce::Rectangle<int>& area)
{
    auto wanderer = PanelFacts::wandererOf (game.getEngine(), game.hasQuit() ? Quit::yes : Quit::no);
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

    // A key press mostly changes the turn's line alone: the others are not set again for it.
    auto title = inside.removeFromTop ((int) line);

    if (g.clipRegionIntersects (title))
    {
        g.setColour (juce::Colours::black);
        g.setFont (font (textSize, juce::Font::bold));
        g.drawFittedText (wanderer.name + " " + wanderer.title, title, juce::Justification::centredLeft, 1);
    }

    // Health as a bar with its numbers, red when low.
    auto bar = inside.removeFromTop ((int) line).reduced (0, juce::roundToInt (units (2.0f)));

    if (g.clipRegionIntersects (bar))
    {
        const auto share = wanderer.maxHealth > 0
                               ? juce::jlimit (0.0f, 1.0f, (float) wanderer.health / (float) wanderer.maxHealth)
                               : 0.0f;
        g.setColour (Palette::panelShadow);
        g.fillRect (bar);
        g.setColour (wanderer.isLow() ? hurt : healthy);
        g.fillRect (bar.withWidth (juce::roundToInt ((float) bar.getWidth() * share)));
        g.setColour (juce::Colours::black);
        drawOutline (g, bar, juce::jmax (1, juce::roundToInt (scale)));
        g.setFont (font (textSize - 2.0f, juce::Font::bold));
        g.drawText ("Health " + juce::String (wanderer.health) + " / " + juce::String (wanderer.maxHealth), bar,
                    juce::Justification::centred, false);
    }

    g.setFont (font (textSize));

    for (int i = 0; i < lines.size(); ++i)
    {
        auto place = inside.removeFromTop ((int) line);

        if (i == 0)
            placed.turn = place;

        if (! g.clipRegionIntersects (place))
            continue;

        // Set on one line, cut with an ellipsis where too long (fitting it anew costs more).
        auto& text = lines.getReference (i);
        g.setColour (text == "Drunk" || text == wanderer.ending ? hurt : juce::Colours::black);
        g.drawText (text, place, juce::Justification::centredLeft, true);
    }
}

void SidePanel::paintInSight (juce::Graphics& g, juce::Rectangle<int>& area)
{
    if (game.getEngine().gameOver)
        return;

    // Always as tall as its longest list, so that the boxes below stay where they are while
    // creatures come and go.
    const auto line = juce::roundToInt (units (lineHeight + 5.0f));
    const auto rows = mostThingsListed + 1;
    auto inside = box (g, area, line * (rows + 1) + juce::roundToInt (units (2.0f * padding)), placed.inSight);
    auto heading = inside.removeFromTop (line);
    placed.inSightRows.clearQuick();

    for (int i = 0; i < rows; ++i)
        placed.inSightRows.add (inside.removeFromTop (line));

    if (! g.clipRegionIntersects (placed.inSight))
        return;

    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawText ("In sight", heading, juce::Justification::centredLeft, false);
    g.setFont (font (textSize));

    auto things = PanelFacts::inSight (game.getEngine());
    auto texts = rowsInSight (things);

    for (int i = 0; i < rows; ++i)
    {
        auto row = placed.inSightRows[i];

        if (texts[i].isEmpty() || ! g.clipRegionIntersects (row))
            continue;

        // A thing's row starts with its picture: pixel art enlarged once, drawn unscaled.
        if (i < juce::jmin (things.size(), mostThingsListed))
        {
            auto picture = row.removeFromLeft (row.getHeight()).reduced (juce::roundToInt (units (1.0f)));
            g.drawImageAt (pictureAtSize (things[i].picture, picture.getHeight()), picture.getX(), picture.getY());
            row.removeFromLeft (juce::roundToInt (units (padding)));
        }

        g.drawText (texts[i], row, juce::Justification::centredLeft, true);
    }
}

juce::StringArray SidePanel::rowsInSight (const juce::Array<PanelFacts::Thing>& things)
{
    // One text per row, nearest first; the last row counts those not listed.
    juce::StringArray rows;
    const auto listed = juce::jmin (things.size(), mostThingsListed);

    for (int i = 0; i < listed; ++i)
        rows.add (things.getReference (i).name);

    if (things.isEmpty())
        rows.add ("Nothing");

    while (rows.size() < mostThingsListed)
        rows.add ({});

    rows.add (things.size() > listed ? "and " + juce::String (things.size() - listed) + " more" : juce::String());
    return rows;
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

    // The heading, and beside it the key that lists every key, as it is now.
    auto heading = inside.removeFromTop (juce::roundToInt (units (lineHeight + 4.0f)));
    g.setColour (juce::Colours::black);
    g.setFont (font (textSize, juce::Font::bold));
    g.drawText ("Messages", heading, juce::Justification::centredLeft, false);

    if (auto helpKey =
            commands != nullptr ? KeysList::firstKeyOf (*commands, WindowCommands::showHelp) : juce::String();
        helpKey.isNotEmpty())
    {
        g.setColour (waiting);
        g.setFont (font (textSize - 2.0f, juce::Font::italic));
        g.drawText (helpKey + ": all keys", heading, juce::Justification::centredRight, true);
    }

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

    // Whole messages only: the oldest one that would be cut at the top is left out.
    for (int i = all.size() - 1 - logScroll; i >= 0; --i)
    {
        auto& layout = layoutOfMessage (i, i >= firstWaiting, width);

        if (bottom - layout.getHeight() < top)
            break;

        bottom -= layout.getHeight() + units (2.0f);
        layout.draw (g, { (float) inside.getX(), bottom, width, layout.getHeight() });
    }
}

const juce::TextLayout& SidePanel::layoutOfMessage (int index, bool isWaiting, float width)
{
    // Laid out once at the panel's width: a new message is the only one set again, and one
    // that stopped waiting (and every one of a new game's log).
    if ((int) laidOut.size() <= index)
        laidOut.resize ((size_t) messages.getAll().size());

    auto& kept = laidOut[(size_t) index];
    auto& text = messages.getAll().getReference (index);

    if (kept == nullptr || kept->isWaiting != isWaiting || kept->width != width || kept->scale != scale
        || kept->text != text)
    {
        if (kept == nullptr)
            kept = std::make_unique<LaidOutMessage>();

        kept->text = text;
        juce::AttributedString attributed;
        attributed.append (isWaiting ? text + "  (waiting)" : text,
                           font (textSize, isWaiting ? juce::Font::italic : juce::Font::plain),
                           isWaiting ? waiting : juce::Colours::black);
        kept->layout.createLayout (attributed, width);
        kept->isWaiting = isWaiting;
        kept->width = width;
        kept->scale = scale;
    }

    return kept->layout;
}

void SidePanel::paintKeys (juce::Graphics& g, juce::Rectangle<int> area)
{
    auto inside = box (g, area, area.getHeight(), placed.keys);

    if (commands == nullptr)
        return;

    const auto line = units (lineHeight - 2.0f);
    g.setColour (juce::Colours::black);
    g.setFont (font (textSize - 2.0f, juce::Font::bold));
    auto heading = "Keys (" + KeysList::firstKeyOf (*commands, WindowCommands::showHelp) + ": help, "
                   + KeysList::firstKeyOf (*commands, WindowCommands::toggleSidePanel) + ": panel)";
    g.drawFittedText (heading, inside.removeFromTop ((int) (line * 1.5f)), juce::Justification::centredLeft, 1);
    KeysList::paint (g, inside, *commands, line, 1);
}
