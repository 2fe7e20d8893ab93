/*
 * Builds the lines of the key list from PanelFacts::keysOf, putting a bold "Window" heading before
 * the application's own commands, then draws them down the first column and on into the next. The
 * number of rows in each column sets the line height, which shrinks until every row fits in the
 * area and never grows past the height asked for.
 */
#include "app/KeysList.h"

#include "app/ApplicationKeys.h"
#include "app/PanelFacts.h"

namespace
{
/** A line of the list: a command and its keys, or the heading above the window's commands. */
struct Line
{
    juce::String command, keys;
    bool isHeading = false;
};

juce::Array<Line> linesOf (juce::ApplicationCommandManager& commands)
{
    juce::Array<Line> lines;
    juce::String category;

    for (auto& row : PanelFacts::keysOf (commands))
    {
        // The application's own commands (its Quit is the window's, beside the game's) apart.
        if (row.category == ApplicationKeys::category && category != row.category)
            lines.add ({ "Window", {}, true });

        category = row.category;
        lines.add ({ row.command, row.keys.isEmpty() ? juce::String ("(none)") : row.keys, false });
    }

    return lines;
}
} // namespace

void KeysList::paint (juce::Graphics& g, juce::Rectangle<int> area, juce::ApplicationCommandManager& commands,
                      float largestLine, int columns)
{
    const auto lines = linesOf (commands);
    columns = juce::jmax (1, columns);
    // Rounded up, so every line has a place: 25 lines in 2 columns give 13 rows a column.
    const auto perColumn = (lines.size() + columns - 1) / columns;

    if (perColumn == 0 || area.isEmpty())
        return;

    // With an area 260 high and 13 rows a column, each line gets 20, under a largest line of 22;
    // the font is then 16.
    const auto line = juce::jmin (largestLine, (float) area.getHeight() / (float) perColumn);
    const auto size = line * 0.8f;
    const auto columnWidth = area.getWidth() / columns;
    const juce::Font plain (size, juce::Font::plain), bold (size, juce::Font::bold);
    g.setColour (juce::Colours::black);

    for (int i = 0; i < lines.size(); ++i)
    {
        const auto column = i / perColumn, row = i % perColumn;
        auto place = juce::Rectangle<float> ((float) (area.getX() + column * columnWidth),
                                             (float) area.getY() + line * (float) row, (float) columnWidth, line)
                         .toNearestInt();

        // Lines outside the area being repainted are skipped.
        if (! g.clipRegionIntersects (place))
            continue;

        auto& text = lines.getReference (i);

        if (text.isHeading)
        {
            g.setFont (bold);
            g.drawText (text.command, place, juce::Justification::centredLeft, false);
            continue;
        }

        g.setFont (plain);
        // The command takes the left three fifths of its column; the keys take the rest, less half
        // a letter's height on the right.
        g.drawFittedText (text.command, place.removeFromLeft (columnWidth * 3 / 5), juce::Justification::centredLeft,
                          1);
        g.setFont (bold);
        g.drawFittedText (text.keys, place.withTrimmedRight (juce::roundToInt (size * 0.5f)),
                          juce::Justification::centredLeft, 1);
    }
}

juce::String KeysList::firstKeyOf (juce::ApplicationCommandManager& commands, int commandId)
{
    auto keys = commands.getKeyMappings()->getKeyPressesAssignedToCommand (commandId);
    // The first key assigned, as the framework describes it; "" when none is.
    return keys.isEmpty() ? juce::String() : keys.getFirst().getTextDescription();
}
