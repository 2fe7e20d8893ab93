/*
 * Builds a turn-stamped list of what happened in a game by comparing snapshots between calls to
 * update(). The first update in play takes a baseline: kill counts from the counters, the
 * rucksack's true names and the identified kinds. Each later update turns the differences into
 * "Turn N: ..." events, adds levels entered for the first time, and stores the health and the
 * remembered map of each level. The game's end is noted once, after which updates do nothing.
 */
#include "app/GameTimeline.h"

#include "app/GameRecord.h"
#include "core/CounterManager.h"

namespace
{
/** The rucksack by the items' true names, which identifying a kind does not change. */
juce::StringArray trueNamesOf (const Player& player)
{
    juce::StringArray names;

    for (auto* item : player.inventory)
        names.add (item->name);

    return names;
}
} // namespace

std::map<juce::String, int> GameTimeline::killsOf()
{
    // The counters are the one place every kill is told: "Killed " and the creature's name.
    juce::StringArray lines;
    CounterManager::getInstance().listCounters (lines);
    std::map<juce::String, int> found;

    for (auto& line : lines)
    {
        // A counter line reads "Killed " + name + " " + count. The name is everything between the
        // prefix and the last space, so "Killed giant rat 3" counts 3 for "giant rat".
        auto trimmed = line.trimEnd();

        if (trimmed.startsWith ("Killed "))
            found[trimmed.upToLastOccurrenceOf (" ", false, false).substring (7)] =
                trimmed.fromLastOccurrenceOf (" ", false, false).getIntValue();
    }

    return found;
}

void GameTimeline::update (GameEngine& engine, bool inPlay)
{
    // Updates outside play are skipped, except the one that shows the game over, so the end is
    // still noted.
    if (ended || (! inPlay && ! engine.gameOver))
        return;

    auto& player = engine.player;
    auto turn = "Turn " + juce::String (player.turns) + ": ";

    // The first look is the start: the rucksack packed, the kinds known, nothing happened yet.
    if (! started)
    {
        started = true;
        kills = killsOf();
        carried = trueNamesOf (player);
        identified = GameRecord::identifiedKinds();
    }
    else
    {
        noteKills (turn);
        noteFinds (turn, player);
        noteIdentified (turn);
    }

    // insert reports a level only the first time it is seen. Levels reached by the update that
    // ends the game are not told.
    if (levelsEntered.insert (engine.levelNumber).second && ! engine.gameOver)
        events.add (turn + "entered level " + juce::String (engine.levelNumber));

    if (engine.gameOver)
        noteEnd (turn, engine);

    // The health is stored after noteEnd, so noteEnd still compares against the health from the
    // update before.
    health = player.health;
    rememberedMaps[engine.levelNumber] = engine.level.memory;
}

void GameTimeline::noteKills (const juce::String& turn)
{
    auto now = killsOf();

    // There is one event per kill since the last look. A count going from 2 to 4 gives two events.
    // Names not seen before start at 0 through the map's operator[].
    for (auto& [name, total] : now)
        for (int i = kills[name]; i < total; ++i)
            events.add (turn + "killed " + GameRecord::withArticle (name));

    kills = now;
}

void GameTimeline::noteFinds (const juce::String& turn, const Player& player)
{
    auto now = trueNamesOf (player);
    auto before = carried;

    // Told by the name the wanderer knows it by then.
    for (int i = 0; i < now.size(); ++i)
    {
        auto index = before.indexOf (now[i]);

        if (index >= 0)
            before.remove (index);
        else
            events.add (turn + "found " + GameRecord::withArticle (player.inventory[i]->shownName()));
    }

    carried = now;
}

void GameTimeline::noteIdentified (const juce::String& turn)
{
    auto now = GameRecord::identifiedKinds();

    for (auto& pair : now)
        if (! identified.contains (pair))
            events.add (turn + "identified " + pair.replace (": ", " as "));

    identified = now;
}

void GameTimeline::noteEnd (const juce::String& turn, const GameEngine& engine)
{
    ended = true;
    auto& player = engine.player;

    // Only a death is told. An end with health left adds no event.
    if (player.health > 0)
        return;

    // For example, health 7 at the last look and -2 now gives "taking 9 health (from 7 to -2)".
    auto lost = health - player.health;
    events.add (turn + GameRecord::endingOf (engine, Quit::no).trimCharactersAtEnd (".") + ", the last blows taking "
                + juce::String (lost) + " health (from " + juce::String (health) + " to " + juce::String (player.health)
                + ")");
}
