// The game's record beyond the game itself: when it began and ended, the version and the seed,
// the wanderer at the end, what was identified, and only the achievements reached.

#include "app/GameRecord.h"
#include "app/GameTimeline.h"
#include "core/CounterManager.h"
#include "core/GameRandom.h"
#include "entities/items/Blades.h"
#include "entities/items/Clothing.h"

#include <gtest/gtest.h>

namespace
{
/** The lines of a section of the record, up to the blank line after it. */
juce::StringArray sectionOf (const juce::String& text, const juce::String& title)
{
    // Lines must equal the title exactly. If the title is missing, indexOf gives −1 and the start
    // >= 0 guard leaves the section empty. Otherwise the section ends at the first empty line or
    // at the end of the text.
    juce::StringArray lines, section;
    lines.addLines (text);
    auto start = lines.indexOf (title);

    for (int i = start + 1; start >= 0 && i < lines.size() && lines[i].isNotEmpty(); ++i)
        section.add (lines[i]);

    return section;
}
} // namespace

TEST (GameRecordText, TheWandererAtTheEndWhatWasIdentifiedAndOnlyTheAchievementsReached)
{
    GameEngine engine;
    auto& player = engine.player;
    // The rucksack is emptied and nothing is wielded, so the record can show only the knife and
    // boots added here.
    player.inventory.clear();
    player.wieldedIndex = -1;
    auto* knife = new SharpKnife();
    player.inventory.add (knife);
    player.wield (knife);
    auto* boots = new SpeedyBoots();
    player.inventory.add (boots);
    // The boots are put on through applyToSelf, and the assertion stops the test early if that did
    // not make them worn.
    boots->applyToSelf (player);
    ASSERT_TRUE (boots->isWorn());
    boots->setIdentified (true);
    player.drunkenness = 3;
    player.strength = 14;
    player.sightRadius = 6;
    CounterManager::getInstance().add ("Walked", 2);
    // A counter added with 0 must not reach the achievements, as checked below.
    CounterManager::getInstance().add ("Examine", 0);

    // The random state and the score are taken before write and compared after it.
    const auto drawn = GameRandom::state();
    const auto score = CounterManager::getInstance().totalScore();
    GameRecord::Facts facts;
    facts.began = "2026-06-10 14:30:00";
    facts.ended = "2026-06-10 15:02:09";
    // A negative 64-bit seed: the Seed line below must keep the sign and every digit.
    facts.seed = -4611686018427387904LL;
    auto text = GameRecord::write (engine, "Quit on level 1.", 1, false, GameRecord::rucksackOf (player), facts);

    // Writing the record draws nothing and counts nothing: the game goes on as without it.
    EXPECT_EQ (GameRandom::state(), drawn);
    EXPECT_EQ (CounterManager::getInstance().totalScore(), score);

    // One exact run of lines, so their order, level then deepest reached, Began, Ended, Version
    // and Seed, is fixed too.
    EXPECT_TRUE (text.contains ("\nLevel: 1, the deepest reached: 1\nBegan: 2026-06-10 14:30:00\n"
                                "Ended: 2026-06-10 15:02:09\nVersion: 0.10\nSeed: -4611686018427387904\n"))
        << text;
    // Strength, Sight, Drunkenness, Wielded and Worn, in this order. The lookups by index 3 and 4
    // further down depend on it.
    EXPECT_EQ (sectionOf (text, "The wanderer at the end:"),
               juce::StringArray ({ "  Strength: 14", "  Sight: 6", "  Drunkenness: 3", "  Wielded: Sharp Knife",
                                    "  Worn: Speedy Boots" }));
    // An identified item pairs its unidentified name with its true one, indented by two spaces.
    EXPECT_TRUE (sectionOf (text, "Identified:").contains ("  " + boots->unidentifiedName + ": Speedy Boots")) << text;

    auto achievements = sectionOf (text, "Achievements:");
    EXPECT_TRUE (achievements.contains ("  Walked 2"));
    EXPECT_FALSE (achievements.contains ("  Examine 0"));

    for (auto& line : achievements)
        EXPECT_FALSE (line.endsWith (" 0")) << line;

    // Nothing identified, nothing wielded or worn.
    const auto mystery = boots->unidentifiedName;
    // The unidentified name is kept first, since the check below needs it after the flag is
    // cleared. With the rucksack emptied and {} passed in place of rucksackOf, nothing is wielded,
    // worn or identified.
    boots->setIdentified (false);
    player.inventory.clear();
    player.wieldedIndex = -1;
    auto plain = GameRecord::write (engine, "Quit on level 1.", 1, false, {}, facts);
    EXPECT_FALSE (sectionOf (plain, "Identified:").contains ("  " + mystery + ": Speedy Boots"));
    // Index 3 is the Wielded line and index 4 the Worn line, following the order checked above.
    EXPECT_EQ (sectionOf (plain, "The wanderer at the end:")[3], "  Wielded: nothing");
    EXPECT_EQ (sectionOf (plain, "The wanderer at the end:")[4], "  Worn: nothing");
}

TEST (GameTimeline, LevelsEnteredKillsFindsIdentificationsAndTheLastBlowEachWithItsTurn)
{
    GameEngine engine;
    auto& player = engine.player;
    player.inventory.clear();
    player.wieldedIndex = -1;
    engine.levelNumber = 1;
    player.turns = 0;
    player.health = 4;

    GameTimeline timeline;
    // An update with false records nothing. The next update, with true, gives the first event,
    // entering level 1 at turn 0.
    timeline.update (engine, false); // the title: nothing yet
    EXPECT_TRUE (timeline.getEvents().isEmpty());
    timeline.update (engine, true);

    auto* boots = new SpeedyBoots();
    boots->setIdentified (false);
    const auto mystery = boots->unidentifiedName;
    player.turns = 5;
    CounterManager::getInstance().add ("Killed Rat");
    CounterManager::getInstance().add ("Killed Octopus", 2);
    player.inventory.add (boots);
    // At turn 5 the two Octopus kills come out as two lines ahead of the Rat, and the find comes
    // after the kills, as the expected list shows.
    timeline.update (engine, true);

    player.turns = 6;
    boots->setIdentified (true);
    engine.levelNumber = 2;
    // At turn 6 the identification is listed before entering level 2.
    timeline.update (engine, true);

    player.turns = 7;
    engine.levelNumber = 1;
    // Going back to level 1 at turn 7 adds no line; the expected list has nothing for turn 7.
    timeline.update (engine, true);
    engine.levelNumber = 2;
    player.turns = 9;
    player.health = -2;
    engine.killedBy = "Octopus";
    engine.gameOver = true;
    // The last blow compares health with the 4 set at the start: 4 − (−2) = 6 health lost by turn
    // 9.
    timeline.update (engine, false);
    player.turns = 10;
    // A further update after the game is over adds nothing, since the list ends at turn 9.
    timeline.update (engine, false);

    const juce::String expected[] = {
        "Turn 0: entered level 1",
        "Turn 5: killed an Octopus",
        "Turn 5: killed an Octopus",
        "Turn 5: killed a Rat",
        "Turn 5: found a " + mystery,
        "Turn 6: identified " + mystery + " as Speedy Boots",
        "Turn 6: entered level 2",
        "Turn 9: Killed by an Octopus on level 2, the last blows taking 6 health (from 4 to -2)"
    };
    EXPECT_EQ (timeline.getEvents(), juce::StringArray (expected, (int) std::size (expected)))
        << timeline.getEvents().joinIntoString ("\n");
    // Two maps, one for each level, and level 1 is kept once even though it was entered twice.
    EXPECT_EQ (timeline.getRememberedMaps().size(), 2u);
    EXPECT_EQ (timeline.getRememberedMaps().count (1), 1u);
    boots->setIdentified (false);
}

TEST (GameRecordText, TheOtherLevelsVisitedAsTheWandererLastRememberedThem)
{
    GameEngine engine;
    engine.levelNumber = 3;
    LevelMap first, second;

    // Row 1 gets walls and row 2 floors, from x = 1 to 4.
    for (int x = 1; x <= 4; ++x)
    {
        first.setTile (x, 1, Wall);
        first.setTile (x, 2, Floor);
    }

    // Row 2 then reads floor, up, floor, down from x = 1, which is the ".<.>" line of the expected
    // map behind its indent.
    first.setUpstairs (2, 2);
    first.setDownstairs (4, 2);
    second.setTile (0, 0, Floor);
    // The ladder down was never seen, so the drawing of level 2 shows only the floor at 0,0.
    second.setDownstairs (20, 10); // never seen: not drawn

    GameRecord::Facts facts;
    // The level the game ended on, 3, is given by its memory and drawn under its own title without
    // the "as the wanderer last remembered it" words.
    auto text = GameRecord::write (engine, "Quit on level 3.", 3, false, {}, facts, {},
                                   { { 1, first }, { 2, second }, { 3, engine.level.memory } });

    EXPECT_TRUE (text.contains ("\nMap of level 3:\n")) << text;
    EXPECT_FALSE (text.contains ("Map of level 3, as")) << "the level the game ended on is drawn once";
    const auto levelOne = "\nMap of level 1, as the wanderer last remembered it:\n  \n   ####\n   .<.>\n  \n";
    EXPECT_TRUE (text.contains (levelOne)) << text;
    EXPECT_TRUE (text.contains ("\nMap of level 2, as the wanderer last remembered it:\n  .\n  \n")) << text;
    // Remembered levels are drawn in their number order.
    EXPECT_LT (text.indexOf ("Map of level 1,"), text.indexOf ("Map of level 2,"));
}
