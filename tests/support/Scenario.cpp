/*
 * Builds the fixture that lets an engine test swap a fresh GameEngine's level for a hand-drawn
 * picture. SetUp makes the engine first, then empties the registries, the level's items, creatures
 * and scenery, the rucksack, the counters, the shared call record and the message log, and makes
 * the engine listen to the counters again; TearDown destroys the engine and drops any scripted
 * random values. setLevel turns a picture into the map, staircases, the wanderer's place and one
 * TestMonster per letter, remembering the first of each letter for creature(). drawMap turns a map
 * back into strings so a test can compare whole maps.
 */
#include "support/Scenario.h"

#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "core/MessageLog.h"

namespace
{
// Only '#' and ' ' have tiles of their own; every other character, unknown ones included, becomes
// floor.
int tileFor (char symbol)
{
    switch (symbol)
    {
        case '#': return Wall;
        case ' ': return Blank;
        default: return Floor; // '.', '@', '<', '>' and creatures stand on floor
    }
}
} // namespace

juce::StringArray pendingMessages() { return MessageLog::getInstance().getPending(); }

std::vector<std::string> drawMap (const LevelMap& map)
{
    std::vector<std::string> rows;

    // The loops cover the whole fixed map size, so every row has LevelMap::width characters
    // whatever size the picture was.
    for (int y = 0; y < LevelMap::height; ++y)
    {
        std::string row;

        for (int x = 0; x < LevelMap::width; ++x)
        {
            auto tile = map.getTile (x, y);
            // Tiles other than wall, floor and blank are drawn as the last decimal digit of their
            // value, so tile 13 shows as '3'.
            row += tile == Wall ? '#' : tile == Floor ? '.' : tile == Blank ? ' ' : (char) ('0' + tile % 10);
        }

        rows.push_back (row);
    }

    return rows;
}

const std::vector<std::string>& hallWithStairs()
{
    // Built once on first call and shared by reference between tests.
    static const std::vector<std::string> hall = {
        // clang-format off
        "#########################",
        "#.......................#",
        "#..<....................#",
        "#.......................#",
        "#.......................#",
        "#.......................#",
        "#.......................#",
        "#.......................#",
        "#...........@...........#",
        "#.......................#",
        "#.......................#",
        "#.......................#",
        "#.......................#",
        "#...................>...#",
        "#....#..................#",
        "#########################",
    };
    // clang-format on

    return hall;
}

std::unique_ptr<LevelMap> mapFromPicture (const std::vector<std::string>& rows)
{
    auto map = std::make_unique<LevelMap>();
    // Filling with walls first is what turns cells below the last row or right of a short row into
    // walls.
    map->fill (Wall);

    // Rows beyond LevelMap::height and characters beyond LevelMap::width are dropped without
    // notice.
    for (int y = 0; y < (int) rows.size() && y < LevelMap::height; ++y)
        for (int x = 0; x < (int) rows[(size_t) y].size() && x < LevelMap::width; ++x)
            map->setTile (x, y, tileFor (rows[(size_t) y][(size_t) x]));

    return map;
}

void ScenarioTest::SetUp()
{
    // The engine has to exist before the clearing below, since what its construction set up is
    // what gets emptied.
    engine = std::make_unique<GameEngine>();

    // The test decides which kinds exist; what the engine registered is put away until the end.
    registries.clearAll();

    engine->level.items.clear();
    engine->level.monsters.clear();
    engine->level.scenery.clear();
    engine->player.inventory.clear();
    engine->player.wieldedIndex = -1;

    // Stocking the first level counted births and the start of a game; a test counts from 0.
    // Resetting the counters also forgets the engine's listeners, so it listens again.
    CounterManager::getInstance().reset();
    engine->listenToCounters();

    // The flag is static and shared by every plain TestItem, so an identification from an earlier
    // test would otherwise carry over.
    TestItem::identified = false;
    // The call record is a process-wide list that lives across tests.
    testCalls().clear();
    MessageLog::getInstance().clear();
}

void ScenarioTest::TearDown()
{
    engine.reset();
    // Random values a test scripted would otherwise feed the next test.
    GameRandom::clearScript();
}

void ScenarioTest::setLevel (const std::vector<std::string>& rows, const std::map<char, CreatureSetup>& creatures,
                             bool memoryMirrors)
{
    engine->level.monsters.clear();
    // The letter map points at creatures in the monster list, so both are emptied together and it
    // never points at creatures from an earlier picture.
    lettered.clear();

    auto level = mapFromPicture (rows);
    // With the staircases cleared, a picture without '<' or '>' has none; with several, the last
    // in reading order wins.
    level->setUpstairs (-1, -1);
    level->setDownstairs (-1, -1);

    for (int y = 0; y < (int) rows.size(); ++y)
    {
        for (int x = 0; x < (int) rows[(size_t) y].size(); ++x)
        {
            auto symbol = rows[(size_t) y][(size_t) x];

            if (symbol == '@')
            {
                // Several '@' leave the wanderer on the last one in reading order.
                engine->player.x = x;
                engine->player.y = y;
            }
            else if (symbol == '<')
            {
                level->setUpstairs (x, y);
            }
            else if (symbol == '>')
            {
                level->setDownstairs (x, y);
            }
            else if (juce::CharacterFunctions::isLetter ((juce::juce_wchar) symbol))
            {
                auto found = creatures.find (symbol);
                // A letter with no entry in the table gets the default setup: "Test Monster", no
                // traits, 5 health, action cost 4.
                auto setup = found != creatures.end() ? found->second : CreatureSetup();
                auto* monster = new TestMonster (setup.name, setup.traits, setup.health, setup.actionCost);
                monster->x = x;
                monster->y = y;
                engine->level.monsters.add (monster);

                // Later creatures with the same letter are placed but are not reachable through
                // creature().
                if (lettered.count (symbol) == 0)
                    lettered[symbol] = monster;
            }
        }
    }

    auto memory = std::make_unique<LevelMap>();

    if (memoryMirrors)
        *memory = *level;
    else
        memory->setType (level->type);

    // Both branches end with the real staircase positions in memory.
    memory->setUpstairs (level->upstairsX, level->upstairsY);
    memory->setDownstairs (level->downstairsX, level->downstairsY);

    engine->level.map = *level;
    engine->level.memory = *memory;
}

TestMonster& ScenarioTest::creature (char letter)
{
    auto found = lettered.find (letter);

    // A misspelt letter fails the test with a message instead of dereferencing the end of the map.
    if (found == lettered.end())
        throw std::runtime_error (std::string ("no creature drawn as ") + letter);

    return *found->second;
}

void ScenarioTest::carryUntil (int n)
{
    // Names count on from the current size: with 2 items carried, carryUntil (4) adds "Pebble 3"
    // and "Pebble 4"; when n is not above the size, nothing is added.
    while (engine->player.inventory.size() < n)
        carry (new TestItem ("Pebble " + juce::String (engine->player.inventory.size() + 1), "Pebble"));
}

juce::StringArray ScenarioTest::messages() const { return pendingMessages(); }

int ScenarioTest::total (const juce::String& counterName)
{
    // SetUp reset the counters, so this is the total since the test began.
    return CounterManager::getInstance().getTotal (counterName);
}
