/*
 * Reads what the side panel shows out of a GameEngine: the wanderer's status, the things in sight
 * sorted by distance, one cell's description, and the command table with its keys. Sight comes
 * from MapView::cellsInSight, so none of these calls changes the level's memory map, and a cell
 * out of sight is described only from that memory. Items are named and pictured through shownName
 * and shownImage, while creatures and scenery use their plain name and getImage.
 */
#include "app/PanelFacts.h"

#include "app/GameRecord.h"
#include "app/MapView.h"

namespace
{
juce::String terrainName (int tile) { return tile == Floor ? "Floor" : tile == Wall ? "Wall" : juce::String(); }

juce::String ladderAt (const LevelMap& map, juce::Point<int> cell)
{
    if (cell == juce::Point<int> (map.upstairsX, map.upstairsY))
        return "Ladder up";

    if (cell == juce::Point<int> (map.downstairsX, map.downstairsY))
        return "Ladder down";

    return {};
}

// Appends every member of the list that stands on the cell, several if they share it; used for
// creatures and scenery, whose names are shown as they are.
template <typename Kind>
void addAt (juce::Array<PanelFacts::Thing>& things, const juce::OwnedArray<Kind>& list, juce::Point<int> cell)
{
    for (auto* thing : list)
        if (juce::Point<int> (thing->x, thing->y) == cell)
            things.add ({ thing->getImage(), thing->name, cell });
}
} // namespace

PanelFacts::Wanderer PanelFacts::wandererOf (const GameEngine& engine, Quit quit)
{
    auto& player = engine.player;
    Wanderer wanderer;
    wanderer.name = player.name;
    wanderer.title = player.title;
    wanderer.health = player.health;
    wanderer.maxHealth = player.maxHealth;
    wanderer.turn = player.turns;
    wanderer.level = engine.levelNumber;
    wanderer.drunk = player.drunkenness > 0;

    if (auto* weapon = player.getWielded())
        wanderer.wields = weapon->shownName();

    juce::StringArray worn;

    for (auto* item : player.inventory)
        if (item->isWorn())
            worn.add (item->shownName());

    // Empty when nothing is worn, since joining an empty array gives an empty string.
    wanderer.wears = worn.joinIntoString (", ");

    // While the game runs the ending stays empty.
    if (engine.gameOver)
        wanderer.ending = GameRecord::endingOf (engine, quit);

    return wanderer;
}

juce::Array<PanelFacts::Thing> PanelFacts::inSight (GameEngine& engine)
{
    juce::Array<Thing> things;
    auto& level = engine.level;

    for (auto cell : MapView::cellsInSight (engine))
    {
        addAt (things, level.monsters, cell);

        // Items go through shownImage and shownName rather than addAt, so an unidentified item
        // appears as the player knows it.
        for (auto* item : level.items)
            if (juce::Point<int> (item->x, item->y) == cell)
                things.add ({ item->shownImage(), item->shownName(), cell });

        addAt (things, level.scenery, cell);
    }

    // Nearest first; a stable sort keeps the creatures before the rest at one distance.
    const juce::Point<int> wanderer (engine.player.x, engine.player.y);
    // Squared distance is enough for ordering: the wanderer's own cell gives 0, one step straight
    // away 1, one step diagonally 2, and (7, 6) seen from (5, 5) gives 4 + 1 = 5.
    auto distance = [wanderer] (const Thing& thing)
    {
        auto offset = thing.cell - wanderer;
        return offset.x * offset.x + offset.y * offset.y;
    };

    // Ties keep the order things were added: cell by cell as cellsInSight lists them, and within
    // one cell creatures, then items, then scenery.
    std::stable_sort (things.begin(), things.end(),
                      [&] (const Thing& a, const Thing& b) { return distance (a) < distance (b); });
    return things;
}

juce::StringArray PanelFacts::inCell (GameEngine& engine, juce::Point<int> cell)
{
    auto& level = engine.level;
    juce::StringArray lines;

    // A cell off the map, such as (-1, 0), gives an empty list before the memory is read.
    if (! juce::Rectangle<int> (LevelMap::width, LevelMap::height).contains (cell))
        return lines;

    const auto known = level.memory.getTile (cell.x, cell.y);

    if (known == Blank)
    {
        lines.add ("Not seen yet");
        return lines;
    }

    const auto seen = MapView::cellsInSight (engine).contains (cell);
    lines.add (terrainName (known));
    lines.add (ladderAt (level.memory, cell));

    if (seen)
    {
        for (auto* piece : level.scenery)
            if (juce::Point<int> (piece->x, piece->y) == cell)
                lines.add (piece->name);

        for (auto* item : level.items)
            if (juce::Point<int> (item->x, item->y) == cell)
                lines.add (item->shownName());

        for (auto* monster : level.monsters)
            if (juce::Point<int> (monster->x, monster->y) == cell)
                lines.add (monster->name);

        if (cell == juce::Point<int> (engine.player.x, engine.player.y))
            lines.add (engine.player.name);
    }

    // Drops an empty terrain or ladder line, as for a floor cell with no ladder.
    lines.removeEmptyStrings();

    // Out of sight, the first line takes everything left and the rest is then cut: a remembered
    // floor with the up ladder becomes the single line "Remembered: Floor, Ladder up". In sight
    // the range removed is empty and every line stays.
    if (! seen)
        lines.set (0, "Remembered: " + lines.joinIntoString (", "));

    lines.removeRange (seen ? lines.size() : 1, lines.size());
    return lines;
}

juce::Array<PanelFacts::KeyRow> PanelFacts::keysOf (juce::ApplicationCommandManager& commands)
{
    juce::Array<KeyRow> rows;
    auto& mappings = *commands.getKeyMappings();
    auto categories = commands.getCommandCategories();

    // The game's categories as the table orders them, the application's last.
    categories.removeString ("Application");
    categories.add ("Application");

    for (auto& category : categories)
    {
        for (auto id : commands.getCommandsInCategory (category))
        {
            juce::StringArray keys;

            for (auto& key : mappings.getKeyPressesAssignedToCommand (id))
                keys.add (key.getTextDescription());

            // An ID the manager has no info for is skipped; a command with no key gets an empty
            // keys column.
            if (auto* info = commands.getCommandForID (id))
                rows.add ({ category, info->shortName, keys.joinIntoString (", ") });
        }
    }

    return rows;
}
