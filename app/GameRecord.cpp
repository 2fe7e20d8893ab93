/*
 * Builds the plain-text record of a finished game. write puts a header of facts first, then
 * sections made by section, then the current level's map from mapText and the other levels from
 * rememberedMapText. The helpers endingOf, rucksackOf, wandererOf and identifiedKinds turn engine
 * state into lines. The caller chooses which rucksack to pass, so a record can list what a dead
 * wanderer carried before it fell. Each map is a grid of one character per cell, with its trailing
 * blanks trimmed.
 */
#include "app/GameRecord.h"

#include "app/MapView.h"
#include "core/CounterManager.h"
#include "core/MessageLog.h"
#include "engine/Registries.h"

#include <algorithm>

namespace
{

// Each line is indented by two spaces; an empty list prints "(none)" so the heading never stands
// bare.
juce::String section (const juce::String& title, const juce::StringArray& lines)
{
    juce::String text;
    text << "\n" << title << "\n";

    for (auto& line : lines)
        text << "  " << line << "\n";

    if (lines.isEmpty())
        text << "  (none)\n";

    return text;
}
} // namespace

juce::String GameRecord::withArticle (const juce::String& name)
{
    // Only the first letter decides: "Octopus" starts with 'o' and becomes "an Octopus", "Rat"
    // becomes "a Rat".
    auto first = juce::CharacterFunctions::toLowerCase (name[0]);
    return (juce::String ("aeiou").containsChar (first) ? "an " : "a ") + name;
}

juce::String GameRecord::endingOf (const GameEngine& engine, Quit quit)
{
    auto level = " on level " + juce::String (engine.levelNumber) + ".";

    // The tutorial is tested first, so neither a death nor a win in it is told as one.
    if (engine.tutorial)
        return engine.gameOver ? "Finished the tutorial." : "Left the tutorial" + level;

    if (engine.gameOver && engine.player.health <= 0)
        return engine.killedBy.isNotEmpty() ? "Killed by " + withArticle (engine.killedBy) + level : "Died" + level;

    if (engine.gameOver && engine.player.engineRestarted)
        return "Won: the Planetary Engine turns again and the wanderer has climbed out.";

    // A game that is neither over nor quit ends as "Ended on level N.".
    return quit == Quit::yes ? "Quit" + level : "Ended" + level;
}

juce::StringArray GameRecord::rucksackOf (const Player& player)
{
    // The true names; the kinds stay as unknown as they were.
    juce::StringArray names;

    for (int i = 0; i < player.inventory.size(); ++i)
        names.add (player.inventory[i]->name + (i == player.wieldedIndex ? " (weapon)" : ""));

    return names;
}

juce::String GameRecord::write (GameEngine& engine, const juce::String& ending, int deepestLevel, bool gameOver,
                                const juce::StringArray& rucksack, const Facts& facts,
                                const juce::StringArray& timeline, const std::map<int, LevelMap>& otherLevels)
{
    auto& counters = CounterManager::getInstance();
    auto& player = engine.player;
    auto score = counters.totalScore();
    auto highScore = counters.getHighScore();
    auto holder = counters.getHighScoreName();

    // The game-over page raises the stored high score when it paints; the record says the same
    // whether or not that page has been painted yet.
    if (gameOver && score > highScore)
    {
        highScore = score;
        holder = player.name;
    }

    juce::String text;
    text << "Vusko game record\n\n"
         << (player.name + " " + player.title).trim() << "\n"
         << ending << "\n"
         << "Score: " << score << "\n"
         << "High score: " << highScore << (holder.isNotEmpty() ? " (" + holder + ")" : juce::String()) << "\n"
         << "Turns: " << player.turns << "\n"
         << "Health: " << player.health << " (" << player.maxHealth << ")\n"
         << "Level: " << engine.levelNumber << ", the deepest reached: " << deepestLevel << "\n"
         << "Began: " << facts.began << "\n"
         << "Ended: " << facts.ended << "\n"
         << "Version: " << JUCE_APPLICATION_VERSION_STRING << "\n"
         << "Seed: " << facts.seed << "\n";

    text << section ("The wanderer at the end:", wandererOf (player));
    text << section ("Identified:", identifiedKinds());
    text << section ("Timeline:", timeline);

    // Only the achievements reached: every counter the game has named is listed, most at 0.
    juce::StringArray counted, achievements;
    counters.listCounters (counted);

    for (auto& line : counted)
        if (! line.trimEnd().endsWith (" 0"))
            achievements.add (line.trimEnd());

    text << section ("Achievements:", achievements);

    text << section ("Rucksack:", rucksack);

    auto& log = MessageLog::getInstance();
    juce::StringArray messages (log.getHistory());
    messages.addArray (log.getPending());
    // Keeps only the last messagesShown lines: with 40 history and pending lines, the first 10 are
    // removed.
    messages.removeRange (0, messages.size() - messagesShown);

    text << section ("Last messages:", messages);
    text << "\nMap of level " << engine.levelNumber << ":\n" << mapText (engine);

    // The current level is skipped here because its full map is already written above.
    for (auto& [number, memory] : otherLevels)
        if (number != engine.levelNumber)
            text << "\nMap of level " << number << ", as the wanderer last remembered it:\n"
                 << rememberedMapText (memory);

    return text;
}

juce::String GameRecord::rememberedMapText (const LevelMap& memory)
{
    juce::String text;

    for (int y = 0; y < LevelMap::height; ++y)
    {
        juce::String row;

        for (int x = 0; x < LevelMap::width; ++x)
        {
            auto tile = memory.getTile (x, y);
            auto symbol = tile == Blank ? ' ' : tile == Wall ? '#' : '.';

            // A ladder is drawn only on a remembered cell, so an unseen ladder stays blank.
            if (tile != Blank && x == memory.upstairsX && y == memory.upstairsY)
                symbol = '<';
            else if (tile != Blank && x == memory.downstairsX && y == memory.downstairsY)
                symbol = '>';

            row << juce::String::charToString ((juce::juce_wchar) symbol);
        }

        // Trailing blanks are trimmed, so a row with nothing known prints as two spaces.
        text << "  " << row.trimEnd() << "\n";
    }

    return text;
}

juce::StringArray GameRecord::wandererOf (const Player& player)
{
    // An index outside the rucksack reads as null in a JUCE array, and the line then says
    // "nothing".
    auto* wielded = player.inventory[player.wieldedIndex];
    juce::StringArray worn;

    for (auto* item : player.inventory)
        if (item->isWorn())
            worn.add (item->name);

    return { "Strength: " + juce::String (player.strength), "Sight: " + juce::String (player.sightRadius),
             "Drunkenness: " + juce::String (player.drunkenness),
             "Wielded: " + (wielded != nullptr ? wielded->name : juce::String ("nothing")),
             "Worn: " + (worn.isEmpty() ? juce::String ("nothing") : worn.joinIntoString (", ")) };
}

juce::StringArray GameRecord::identifiedKinds()
{
    std::vector<std::pair<juce::String, juce::String>> pairs;
    auto& kinds = getItemConstructors();

    for (int i = 0; i < kinds.size(); ++i)
    {
        // A fresh item of each kind is made only to read its names; the unique_ptr deletes it at
        // the end of the step.
        std::unique_ptr<Item> item (kinds[i].create());

        if (item->isIdentified() && item->unidentifiedName != item->name)
            pairs.emplace_back (item->unidentifiedName, item->name);
    }

    // Pairs sort by the mysterious name first, then by the true name.
    std::sort (pairs.begin(), pairs.end());
    juce::StringArray lines;

    for (auto& [mystery, name] : pairs)
        lines.add (mystery + ": " + name);

    return lines;
}

juce::String GameRecord::mapText (GameEngine& engine)
{
    auto& memory = engine.level.memory;
    auto& level = engine.level.map;
    const auto width = LevelMap::width, height = LevelMap::height;
    // Every row starts as width blanks, and put replaces one character in place.
    std::vector<juce::String> rows ((size_t) height, juce::String::repeatedString (" ", width));
    juce::StringArray legend;

    auto put = [&] (int x, int y, juce::juce_wchar symbol)
    {
        // Positions off the map are ignored, so a piece with bad coordinates cannot grow a row.
        if (LevelMap::isInside (x, y))
        {
            auto& row = rows[(size_t) y];
            row = row.substring (0, x) + juce::String::charToString (symbol) + row.substring (x + 1);
        }
    };

    // What the wanderer sees now is remembered, as the next paint would remember it.
    MapView view (engine);
    view.computeVisibleCells();

    auto known = [&] (int x, int y) { return LevelMap::isInside (x, y) && memory.getTile (x, y) != Blank; };

    // The drawing order sets what wins on a shared cell: tiles, ladders, scenery, items,
    // creatures, then the wanderer, so "@" is always visible.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (known (x, y))
                put (x, y, memory.getTile (x, y) == Wall ? '#' : '.');

    if (known (level.upstairsX, level.upstairsY))
        put (level.upstairsX, level.upstairsY, '<');

    if (known (level.downstairsX, level.downstairsY))
        put (level.downstairsX, level.downstairsY, '>');

    auto where = [] (int x, int y) { return " at " + juce::String (x) + ", " + juce::String (y); };

    for (auto* piece : engine.level.scenery)
        if (known (piece->x, piece->y))
        {
            put (piece->x, piece->y, '&');
            legend.add ("& " + piece->name + where (piece->x, piece->y));
        }

    for (auto* item : engine.level.items)
        if (known (item->x, item->y))
        {
            put (item->x, item->y, '*');
            legend.add ("* " + item->shownName() + where (item->x, item->y));
        }

    for (auto* monster : engine.level.monsters)
        if (monster->health > 0 && view.getVisibleCells().contains ({ monster->x, monster->y }))
        {
            // The creature's symbol is its first letter in upper case: "rat" is drawn as 'R'.
            auto symbol = juce::CharacterFunctions::toUpperCase (monster->name[0]);
            put (monster->x, monster->y, symbol);
            legend.add (juce::String::charToString (symbol) + " " + monster->name + where (monster->x, monster->y));
        }

    put (engine.player.x, engine.player.y, '@');

    juce::String text;

    for (auto& row : rows)
        text << "  " << row.trimEnd() << "\n";

    // The key lines follow the map, then the legend in drawing order: scenery, items, then
    // creatures.
    text << "\n  @ the wanderer" << where (engine.player.x, engine.player.y) << "\n"
         << "  # wall   . floor   < ladder up   > ladder down   (blank: not seen)\n";

    for (auto& line : legend)
        text << "  " << line << "\n";

    return text;
}
