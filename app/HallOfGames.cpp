/*
 * Shows every kept game as a list, in one of two orders, a page of rows at a time, and can show
 * the chosen game's record as scrolled text lines. Both orders are made once, in the constructor,
 * and shown() picks one by sortedByScore; selected and firstRow index into whichever order is
 * shown. keyPressed routes each key by mode: in the record, keys scroll recordLines through
 * firstLine; in the list, they move the selection, load the record (showRecord) or flip the order.
 * w watches the chosen game in either mode and leaves onWatch's answer in notice. paint maps the
 * game's pixel coordinates onto the window, then draws the record or the list and then the notice.
 */
#include "app/HallOfGames.h"

#include "app/ScaledGameView.h"
#include "resources/Palette.h"

namespace
{
constexpr int width = ScaledGameView::gameWidth, height = ScaledGameView::gameHeight;
constexpr int rowHeight = 19, listTop = 86, lineHeight = 16, recordTop = 56;

// The list's columns: where each begins and how wide it is, in the game's pixels.
// clang-format off
struct Column { const char* title; int x, width; juce::Justification justification; };
const Column columns[] = { { "Began",   16,  160, juce::Justification::centredLeft },
                           { "Name",    180, 140, juce::Justification::centredLeft },
                           { "How it ended", 326, 260, juce::Justification::centredLeft },
                           { "Score",   590, 60,  juce::Justification::centredRight },
                           { "Deepest", 654, 60,  juce::Justification::centredRight },
                           { "Turns",   718, 66,  juce::Justification::centredRight } };
// clang-format on
} // namespace

// The score order is sorted once from the newest-first list. The hall needs keyboard focus to be
// sent keys, and it can be opaque because paint fills its whole area.
HallOfGames::HallOfGames (std::vector<PastGame> games) : newestFirst (std::move (games))
{
    bestFirst = PastGames::byScore (newestFirst);
    setWantsKeyboardFocus (true);
    setOpaque (true);
}

// The hall takes the parent's whole area, so it lies over all of it.
void HallOfGames::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

// A rank above 0 puts "N. " before the date, as "3. " for rank 3. A damaged game is checked before
// a game with no record file, and both leave the name and number cells empty.
juce::StringArray HallOfGames::rowOf (const PastGame& game, int rank)
{
    auto date = (rank > 0 ? juce::String (rank) + ". " : juce::String()) + game.shownDate();

    if (game.damaged)
        return { date, "", "(damaged record)", "", "", "" };

    if (game.record == juce::File())
        return { date, "", game.current ? "(this game, in play)" : "(no record: in play, or cut short)", "", "", "" };

    return {
        date, game.name, game.ending, juce::String (game.score), juce::String (game.deepest), juce::String (game.turns)
    };
}

// The same range of rows and the same ranks as paintList, with each row's cells joined by " | ".
juce::StringArray HallOfGames::getShownRows() const
{
    juce::StringArray rows;
    auto& games = shown();

    for (int i = firstRow; i < juce::jmin ((int) games.size(), firstRow + rowsPerPage); ++i)
    {
        // A rank is given only when sorted by score, only within the first PastGames::highScores
        // rows, and only to a game that has a record; otherwise 0 means no rank is shown.
        auto rank = sortedByScore && i < PastGames::highScores && games[(size_t) i].hasRecord() ? i + 1 : 0;
        rows.add (rowOf (games[(size_t) i], rank).joinIntoString (" | "));
    }

    return rows;
}

bool HallOfGames::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    // Cleared first, so a notice lasts only until the next key.
    notice = {};

    if (key.getTextCharacter() == 'w')
        watchSelected();
    else if (recordShown)
    {
        // While the record is shown every key but w is handled here or ignored, so the list's
        // keys, s included, do nothing until the list is back.
        if (code == juce::KeyPress::escapeKey || code == juce::KeyPress::returnKey)
            recordShown = false;
        else if (code == juce::KeyPress::downKey)
            scrollRecord (1);
        else if (code == juce::KeyPress::upKey)
            scrollRecord (-1);
        else if (code == juce::KeyPress::pageDownKey || code == juce::KeyPress::spaceKey)
            scrollRecord (linesPerPage);
        else if (code == juce::KeyPress::pageUpKey)
            scrollRecord (-linesPerPage);
        else if (code == juce::KeyPress::homeKey)
            scrollRecord (-recordLines.size());
        else if (code == juce::KeyPress::endKey)
            scrollRecord (recordLines.size());
    }
    else if (code == juce::KeyPress::escapeKey)
    {
        exitModalState (0);
    }
    else if (code == juce::KeyPress::downKey)
        moveSelection (1);
    else if (code == juce::KeyPress::upKey)
        moveSelection (-1);
    else if (code == juce::KeyPress::pageDownKey)
        moveSelection (rowsPerPage);
    else if (code == juce::KeyPress::pageUpKey)
        moveSelection (-rowsPerPage);
    else if (code == juce::KeyPress::homeKey)
        moveSelection (-(int) newestFirst.size());
    else if (code == juce::KeyPress::endKey)
        moveSelection ((int) newestFirst.size());
    else if (code == juce::KeyPress::returnKey)
        showRecord();
    else if (key.getTextCharacter() == 's')
    {
        // The selection goes back to the top, since the same index would be a different game in
        // the other order.
        sortedByScore = ! sortedByScore;
        selected = firstRow = 0;
    }

    repaint();

    // Every key is the hall's while it is open: none may reach a game command behind it.
    return true;
}

// Clamped to the list, then the page follows the selection. With 30 games and 24 rows a page,
// moving down from 23 at firstRow 0 gives selected 24, which is past the page, so firstRow becomes
// 24 - 24 + 1 = 1. With no games, the upper limit is jmax (0, -1) = 0, so selected stays 0. Home
// and End move by the whole count, which the clamp turns into the first or last row.
void HallOfGames::moveSelection (int by)
{
    const auto count = (int) newestFirst.size();
    selected = juce::jlimit (0, juce::jmax (0, count - 1), selected + by);

    if (selected < firstRow)
        firstRow = selected;
    else if (selected >= firstRow + rowsPerPage)
        firstRow = selected - rowsPerPage + 1;
}

void HallOfGames::scrollRecord (int by)
{
    // The last page may not start past the last full page: with 100 lines and 30 a page, firstLine
    // stays within 0 to 70; with fewer lines than a page it stays 0.
    firstLine = juce::jlimit (0, juce::jmax (0, recordLines.size() - linesPerPage), firstLine + by);
}

void HallOfGames::showRecord()
{
    if (shown().empty())
        return;

    auto& game = shown()[(size_t) selected];
    // A damaged game's record is not read at all; an empty text falls to the messages below.
    auto text = game.damaged ? juce::String() : PastGames::recordText (game);
    recordLines.clear();

    // An empty text is explained as a game in play, a game with no record file, or else a damaged
    // record, in that order.
    if (text.isEmpty())
        recordLines.add (game.current                  ? "This game is in play: its record is written when it ends."
                         : game.record == juce::File() ? "This game has no record: it is in play, or was cut short."
                                                       : "This game's record is damaged and cannot be shown.");
    else
        recordLines.addLines (text.trimEnd());

    // Each record opens at its first line.
    firstLine = 0;
    recordShown = true;
}

void HallOfGames::watchSelected()
{
    if (shown().empty() || onWatch == nullptr)
        return;

    // onWatch returns "" when the game was watched, so the notice is then empty and not drawn.
    notice = onWatch (shown()[(size_t) selected]);
}

void HallOfGames::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    // As the game: 4:3, as large as fits, centred; drawn in the game's pixels at that scale.
    auto area = ScaledGameView::gameAreaFor (getWidth(), getHeight());
    // Clipped to the 4:3 area so nothing is drawn in the black margins. Scaling by the area's
    // width over the game's width, then moving to the area's corner, lets every drawing below use
    // the game's own pixel coordinates.
    g.reduceClipRegion (area);
    g.addTransform (juce::AffineTransform::scale ((float) area.getWidth() / (float) width)
                        .translated ((float) area.getX(), (float) area.getY()));

    g.setColour (Palette::panel);
    g.fillRect (0, 0, width, height);
    g.setColour (Palette::frame);
    g.drawRect (2, 2, width - 4, height - 4, 1);
    g.setColour (juce::Colours::black);

    if (recordShown)
        paintRecord (g);
    else
        paintList (g);

    if (notice.isNotEmpty())
    {
        g.setColour (Palette::panelShadow);
        g.fillRect (10, height - 58, width - 20, 24);
        g.setColour (juce::Colours::black);
        g.setFont (juce::Font (14.0f, juce::Font::bold));
        g.drawText (notice, 16, height - 58, width - 32, 24, juce::Justification::centred, true);
    }
}

void HallOfGames::paintList (juce::Graphics& g)
{
    g.setFont (juce::Font (20.0f, juce::Font::bold));
    g.drawText ("Past Games", 16, 10, 300, 28, juce::Justification::centredLeft, false);
    g.setFont (juce::Font (14.0f, juce::Font::plain));
    g.drawText (sortedByScore ? "by score: the ten best are the high scores" : "the newest first", 330, 10, 454, 28,
                juce::Justification::centredRight, false);

    g.setFont (juce::Font (14.0f, juce::Font::bold));

    for (auto& column : columns)
        g.drawText (column.title, column.x, listTop - rowHeight - 4, column.width, rowHeight, column.justification,
                    false);

    g.fillRect (16, listTop - 4, width - 32, 1);
    auto& games = shown();
    g.setFont (juce::Font (14.0f, juce::Font::plain));

    if (games.empty())
        g.drawText ("No games kept yet: every game played is kept here.", 16, listTop + 8, width - 32, rowHeight,
                    juce::Justification::centredLeft, false);

    for (int i = firstRow; i < juce::jmin ((int) games.size(), firstRow + rowsPerPage); ++i)
    {
        // Rows are placed from the page's first row, not from the list's first.
        auto y = listTop + (i - firstRow) * rowHeight;

        if (i == selected)
        {
            g.setColour (Palette::panelShadow);
            g.fillRect (10, y, width - 20, rowHeight);
            g.setColour (juce::Colours::black);
        }

        // The high scores end with the tenth.
        if (sortedByScore && i == PastGames::highScores && i > firstRow)
            g.fillRect (16, y, width - 32, 1);

        auto rank = sortedByScore && i < PastGames::highScores && games[(size_t) i].hasRecord() ? i + 1 : 0;
        auto cells = rowOf (games[(size_t) i], rank);

        for (int c = 0; c < (int) std::size (columns); ++c)
            g.drawText (cells[c], columns[c].x, y, columns[c].width, rowHeight, columns[c].justification, true);
    }

    g.drawText ("Up, Down: choose    Return: the record    w: watch    s: by score or by date    Escape: back", 16,
                height - 30, width - 32, 20, juce::Justification::centred, false);
}

void HallOfGames::paintRecord (juce::Graphics& g)
{
    auto& game = shown()[(size_t) selected];
    g.setFont (juce::Font (20.0f, juce::Font::bold));
    g.drawText ("The game of " + game.shownDate(), 16, 10, width - 32, 28, juce::Justification::centredLeft, false);

    g.setFont (juce::Font (juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain));

    for (int i = firstLine; i < juce::jmin (recordLines.size(), firstLine + linesPerPage); ++i)
        g.drawText (recordLines[i], 16, recordTop + (i - firstLine) * lineHeight, width - 32, lineHeight,
                    juce::Justification::centredLeft, false);

    g.setFont (juce::Font (14.0f, juce::Font::plain));
    auto where = recordLines.size() > linesPerPage
                     ? "lines " + juce::String (firstLine + 1) + " to "
                           + juce::String (juce::jmin (recordLines.size(), firstLine + linesPerPage)) + " of "
                           + juce::String (recordLines.size()) + "    "
                     : juce::String();
    g.drawText (where + "Up, Down, Page Up, Page Down: scroll    w: watch    Escape: back to the list", 16, height - 30,
                width - 32, 20, juce::Justification::centred, false);
}
