// The hall of past games: the games kept in the records folder, read as files anyone may have
// written, listed the newest first or by score, each game's record shown and scrolled.

#include "app/GameRecorder.h"
#include "app/HallOfGames.h"
#include "app/PastGames.h"
#include "support/FileHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The time of game 0's files. Each game n gets this time plus n minutes, so the times rise with n,
// while the names from stampOf do not: n = 28 starts again on day 1.
const juce::Time firstWritten { 2026, 0, 2, 9, 0, 0, 0, true };

/** A record as the game writes it, with the parts the hall reads. */
juce::String recordFor (const juce::String& name, const juce::String& ending, int score, int deepest, int turns)
{
    // The header, the name line and the ending come first, and the Score, Turns and Level lines
    // follow; these are what the parser checks. The 60 map lines make the record longer than two
    // pages. After trimEnd it has 76 lines: 15 lines up to "  Spade", one empty line, then the 60
    // map lines.
    juce::String text;
    text << "Vusko game record\n\n"
         << name << " the wanderer\n"
         << ending << "\n"
         << "Score: " << score << "\n"
         << "High score: 900 (Zed)\n"
         << "Turns: " << turns << "\n"
         << "Health: 0 (10)\n"
         << "Level: " << deepest << ", the deepest reached: " << deepest << "\n"
         << "\nAchievements:\n  Walked " << turns << "\n\nRucksack:\n  Spade\n";

    // Each map line starts with a newline, so an empty line falls between "  Spade" and the first
    // map line.
    for (int line = 0; line < 60; ++line)
        text << "\n  a line of the map " << line;

    return text + "\n";
}

/** Game n of the folder: began on day n, written n minutes after the first. */
juce::String stampOf (int n)
{
    // The day is 1 + n % 28, the minute is n / 28 and the second is n % 60, so no two n below 100
    // share a stamp. For n = 100: day 17, minute 3, second 40, giving "2026-01-17_10-03-40".
    return juce::Time (2026, 0, 1 + n % 28, 10, n / 28, n % 60, 0, true).formatted ("%Y-%m-%d_%H-%M-%S");
}

// Game n's files are a .txt record, only when the text is not empty, and a .recording unless told
// otherwise. A recording with no record stands for a game that has no record yet.
void keepGame (int n, const juce::String& record, bool withRecording = true)
{
    auto folder = GameRecorder::getRecordsFolder();
    folder.createDirectory();
    auto stamp = stampOf (n);
    auto written = firstWritten + juce::RelativeTime::minutes (n);

    // An empty record writes no .txt at all, which is how the hall's no-record rows are made.
    if (record.isNotEmpty())
    {
        auto file = folder.getChildFile (stamp + ".txt");
        // Written with "\n" line endings, so the file holds the text exactly as built.
        file.replaceWithText (record, false, false, "\n");
        // Set after writing, because writing the file stamps it with the current time.
        file.setLastModificationTime (written);
    }

    if (withRecording)
    {
        auto file = folder.getChildFile (stamp + ".recording");
        file.replaceWithText ("Vusko recording 1\n");
        file.setLastModificationTime (written);
    }
}

// The six fields are joined by " | ": date, name, ending, score, deepest level and turns. Rows for
// games without a record leave the last three empty.
juce::String row (const juce::String& date, const juce::String& name, const juce::String& ending, int score,
                  int deepest, int turns)
{
    return date + " | " + name + " | " + ending + " | " + juce::String (score) + " | " + juce::String (deepest) + " | "
           + juce::String (turns);
}

// Sizes the hall before the snapshot, because the drawing depends on the bounds. The default is
// 800 by 600.
juce::Image frameOf (HallOfGames& hall, int width = 800, int height = 600)
{
    hall.setSize (width, height);
    return hall.createComponentSnapshot (hall.getLocalBounds(), true, 1.0f);
}

// Counts over a's size, so the frames compared are taken at the same size.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

    return count;
}

/** Saves a picture for a person to look at when VUSKO_HALL_SHOTS names a folder. */
void keepShot (const juce::Image& image, const juce::String& name)
{
    // getenv gives null when the variable is unset, so normally nothing is saved.
    if (auto* folder = std::getenv ("VUSKO_HALL_SHOTS"))
    {
        juce::File file (juce::File (folder).getChildFile (name + ".png"));
        // juce::FileOutputStream writes on at the end of an existing file, so the old picture is
        // removed first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}

void press (HallOfGames& hall, int keyCode, juce::juce_wchar character = 0)
{
    // Every key must be claimed by the hall, including keys that change nothing.
    EXPECT_TRUE (hall.keyPressed (juce::KeyPress (keyCode, {}, character)));
}

/** The scores of the hundred games: none equal, so the order by score is known. */
int scoreOf (int n) { return (n * 37) % 101 + 10 * n; }
} // namespace

TEST (PastGames, ARecordIsReadAsTheGameWritesItAndAnythingElseIsDamaged)
{
    PastGame game;
    ASSERT_TRUE (PastGames::parseRecord (recordFor ("Dora", "Killed by a Rat on level 3.", 56, 4, 120), game));
    EXPECT_EQ (game.name, "Dora");
    EXPECT_EQ (game.ending, "Killed by a Rat on level 3.");
    EXPECT_EQ (game.score, 56);
    EXPECT_EQ (game.deepest, 4);
    EXPECT_EQ (game.turns, 120);

    PastGame amazing;
    // The name is still "Zed" with two spaces and another title after it.
    ASSERT_TRUE (PastGames::parseRecord (
        recordFor ("Zed", "Quit on level 1.", 1, 1, 2).replace ("Zed the wanderer", "Zed  the amazing"), amazing));
    EXPECT_EQ (amazing.name, "Zed");

    // Each text must fail: empty, the header alone, the wrong header, a score that is not a
    // number, turns beyond the range of int, and a Level line without its deepest part.
    for (auto text : { juce::String(), juce::String ("Vusko game record\n"), juce::String ("Not a record\n\nA\nB\n"),
                       recordFor ("Ann", "Quit.", 1, 1, 1).replace ("Score: 1", "Score: lots"),
                       recordFor ("Ann", "Quit.", 1, 1, 1).replace ("Turns: 1", "Turns: 99999999999999"),
                       recordFor ("Ann", "Quit.", 1, 1, 1).replace (", the deepest reached: 1", "") })
    {
        PastGame damaged;
        EXPECT_FALSE (PastGames::parseRecord (text, damaged)) << text;
    }
}

TEST (PastGames, NoGamesNoRowsAndTheHallSaysSo)
{
    EXPECT_TRUE (PastGames::read (GameRecorder::getRecordsFolder()).empty());

    HallOfGames hall (PastGames::read (GameRecorder::getRecordsFolder()));
    EXPECT_TRUE (hall.getShownRows().isEmpty());
    keepShot (frameOf (hall), "hall-empty");

    // Nothing to choose, sort or show: the keys change nothing and break nothing.
    for (auto key : { juce::KeyPress::downKey, juce::KeyPress::returnKey, juce::KeyPress::endKey })
        press (hall, key);

    // Sorting by score with no games still leaves nothing shown.
    press (hall, 's', 's');
    EXPECT_FALSE (hall.isRecordShown());
    EXPECT_TRUE (hall.getShownRows().isEmpty());
}

TEST (PastGames, OneGameIsListedAndItsRecordShownAndScrolled)
{
    const auto text = recordFor ("Dora", "Killed by a Rat on level 3.", 56, 4, 120);
    const auto lines = juce::StringArray::fromLines (text.trimEnd()).size();
    // More than two pages, so Page Down, End and Up each land on a different first line.
    ASSERT_GT (lines, HallOfGames::linesPerPage * 2);
    keepGame (1, text);
    HallOfGames hall (PastGames::read (GameRecorder::getRecordsFolder()));
    EXPECT_EQ (hall.getShownRows(),
               juce::StringArray ({ row ("2026-01-02 10:00:01", "Dora", "Killed by a Rat on level 3.", 56, 4, 120) }));
    auto list = frameOf (hall);
    keepShot (list, "hall-one");

    press (hall, juce::KeyPress::returnKey);
    ASSERT_TRUE (hall.isRecordShown());
    EXPECT_EQ (hall.getRecordLines()[0], "Vusko game record");
    EXPECT_EQ (hall.getRecordLines()[2], "Dora the wanderer");
    EXPECT_EQ (hall.getRecordLines().size(), lines);
    auto record = frameOf (hall);
    // A large share of the picture must change, so the record is really drawn and not just the
    // list with a mark.
    EXPECT_GT (differingPixels (record, list), 5000) << "the record is drawn instead of the list";

    press (hall, juce::KeyPress::pageDownKey);
    EXPECT_EQ (hall.getFirstRecordLine(), HallOfGames::linesPerPage);
    press (hall, juce::KeyPress::endKey);
    EXPECT_EQ (hall.getFirstRecordLine(), lines - HallOfGames::linesPerPage);
    press (hall, juce::KeyPress::upKey);
    EXPECT_EQ (hall.getFirstRecordLine(), lines - HallOfGames::linesPerPage - 1);
    press (hall, juce::KeyPress::homeKey);
    EXPECT_EQ (hall.getFirstRecordLine(), 0);

    press (hall, juce::KeyPress::escapeKey);
    EXPECT_FALSE (hall.isRecordShown());
    EXPECT_EQ (hall.getShownRows().size(), 1);
}

TEST (PastGames, AHundredGamesOneDamagedNewestFirstThenByScoreWithTheTenBestRanked)
{
    // Game 97 gets bytes that are not UTF-8 in place of a record, and no recording.
    for (int n = 0; n < 100; ++n)
    {
        if (n == 97)
            writeBytes (GameRecorder::getRecordsFolder().getChildFile (stampOf (n) + ".txt"),
                        { 'V', 'u', 's', 0xff, 0xfe, 0 }); // not UTF-8
        else
            keepGame (n, recordFor ("Wanderer " + juce::String (n), "Quit on level 1.", scoreOf (n), n % 50 + 1, n));
    }

    // writeBytes leaves the current time on the file. Without this, game 97 would count as the
    // newest and leave its place between 98 and 96.
    GameRecorder::getRecordsFolder()
        .getChildFile (stampOf (97) + ".txt")
        .setLastModificationTime (firstWritten + juce::RelativeTime::minutes (97));

    // A game in play elsewhere: its recording, no record yet.
    keepGame (100, {}, true);

    auto games = PastGames::read (GameRecorder::getRecordsFolder());
    // 101 games: the 98 good records, the damaged game 97 and game 100, which has only a
    // recording.
    ASSERT_EQ (games.size(), 101u);

    HallOfGames hall (games);
    auto rows = hall.getShownRows();
    ASSERT_EQ (rows.size(), HallOfGames::rowsPerPage);
    // Game 100 is newest by file time. Its stamp gives day 17, 10:03:40.
    EXPECT_EQ (rows[0], juce::String ("2026-01-17 10:03:40 |  | (no record: in play, or cut short) |  |  | "));
    // The deepest level is 99 % 50 + 1 = 50.
    EXPECT_EQ (rows[1], row ("2026-01-16 10:03:39", "Wanderer 99", "Quit on level 1.", scoreOf (99), 50, 99));
    EXPECT_EQ (rows[2], row ("2026-01-15 10:03:38", "Wanderer 98", "Quit on level 1.", scoreOf (98), 49, 98));
    // Game 97's stamp gives day 1 + 13 = 14 and 10:03:37.
    EXPECT_EQ (rows[3], juce::String ("2026-01-14 10:03:37 |  | (damaged record) |  |  | "));
    auto newest = frameOf (hall);
    keepShot (newest, "hall-hundred");

    // The record of a damaged game says so.
    press (hall, juce::KeyPress::downKey);
    press (hall, juce::KeyPress::downKey);
    press (hall, juce::KeyPress::downKey);
    // Three steps down from row 0 select row 3, the damaged game.
    press (hall, juce::KeyPress::returnKey);
    ASSERT_TRUE (hall.isRecordShown());
    EXPECT_EQ (hall.getRecordLines(), juce::StringArray ("This game's record is damaged and cannot be shown."));
    // Drawing the damaged game's message must not fail, though the picture is not checked.
    frameOf (hall);
    press (hall, juce::KeyPress::returnKey);

    // Down to the last page and back.
    press (hall, juce::KeyPress::endKey);
    // Index 100 is the last of the 101 games.
    EXPECT_EQ (hall.getSelected(), 100);
    EXPECT_EQ (hall.getShownRows().size(), HallOfGames::rowsPerPage);
    // Game 0 is the oldest, so it ends the last page: day 1 at 10:00:00, score 0, level 1, turns
    // 0.
    EXPECT_EQ (hall.getShownRows().getReference (HallOfGames::rowsPerPage - 1),
               row ("2026-01-01 10:00:00", "Wanderer 0", "Quit on level 1.", scoreOf (0), 1, 0));
    press (hall, juce::KeyPress::homeKey);
    EXPECT_EQ (hall.getSelected(), 0);

    // By score: the best first, the ten best ranked, the games without a record last.
    press (hall, 's', 's');
    ASSERT_TRUE (hall.isSortedByScore());
    rows = hall.getShownRows();
    std::vector<int> byScore;

    for (int n = 0; n < 100; ++n)
        if (n != 97)
            byScore.push_back (n);

    // Among equal scores the newer first.
    std::sort (byScore.begin(), byScore.end(),
               [] (int a, int b) { return scoreOf (a) != scoreOf (b) ? scoreOf (a) > scoreOf (b) : a > b; });

    for (int i = 0; i < HallOfGames::rowsPerPage; ++i)
    {
        auto n = byScore[(size_t) i];
        // The rank goes in front of the date field, so only the first highScores rows carry "1. ",
        // "2. " and so on.
        auto rank = i < PastGames::highScores ? juce::String (i + 1) + ". " : juce::String();
        EXPECT_EQ (
            rows[i],
            row (rank + juce::Time (2026, 0, 1 + n % 28, 10, n / 28, n % 60, 0, true).formatted ("%Y-%m-%d %H:%M:%S"),
                 "Wanderer " + juce::String (n), "Quit on level 1.", scoreOf (n), n % 50 + 1, n))
            << i;
    }

    auto sorted = frameOf (hall);
    // Reordering the page must change the picture, not only the rows.
    EXPECT_GT (differingPixels (sorted, newest), 5000);
    keepShot (sorted, "hall-by-score");
    keepShot (frameOf (hall, 1440, 1080), "hall-by-score-1440x1080");

    // The best game's record.
    press (hall, juce::KeyPress::returnKey);
    // The best is game 98: (98 × 37) mod 101 = 91, plus 980, gives 1071, above game 95's 1031 and
    // game 99's 1017.
    EXPECT_EQ (hall.getRecordLines()[2], "Wanderer " + juce::String (byScore[0]) + " the wanderer");
    keepShot (frameOf (hall), "hall-record");
    press (hall, juce::KeyPress::escapeKey);

    press (hall, juce::KeyPress::endKey);
    rows = hall.getShownRows();
    // The games without a score come last, and of these the newer, game 100, comes before the
    // damaged game 97.
    EXPECT_EQ (rows[HallOfGames::rowsPerPage - 2],
               juce::String ("2026-01-17 10:03:40 |  | (no record: in play, or cut short) |  |  | "));
    EXPECT_EQ (rows[HallOfGames::rowsPerPage - 1], juce::String ("2026-01-14 10:03:37 |  | (damaged record) |  |  | "));

    press (hall, 's', 's');
    // Pressing s again goes back to newest first and selects the top row.
    EXPECT_FALSE (hall.isSortedByScore());
    EXPECT_EQ (hall.getSelected(), 0);
}

TEST (PastGames, TheWindowsOwnGameInPlayIsToldFromAGameCutShort)
{
    keepGame (1, {}, true);
    keepGame (2, {}, true);
    auto folder = GameRecorder::getRecordsFolder();
    // The second argument names the window's own recording. That game alone is marked as this game
    // in play, while game 1's recording without a record still reads as in play elsewhere or cut
    // short.
    HallOfGames hall (PastGames::read (folder, folder.getChildFile (stampOf (2) + ".recording")));
    EXPECT_EQ (hall.getShownRows(),
               juce::StringArray ({ "2026-01-03 10:00:02 |  | (this game, in play) |  |  | ",
                                    "2026-01-02 10:00:01 |  | (no record: in play, or cut short) |  |  | " }));
    press (hall, juce::KeyPress::returnKey);
    // Each kind of game without a record shows its own one-line message instead of a record.
    EXPECT_EQ (hall.getRecordLines(), juce::StringArray ("This game is in play: its record is written when it ends."));
    press (hall, juce::KeyPress::escapeKey);
    press (hall, juce::KeyPress::downKey);
    press (hall, juce::KeyPress::returnKey);
    EXPECT_EQ (hall.getRecordLines(), juce::StringArray ("This game has no record: it is in play, or was cut short."));
}

TEST (PastGames, TheHallTakesEveryKeySoNoneReachesTheGameBehindIt)
{
    keepGame (1, recordFor ("Dora", "Quit on level 1.", 5, 1, 3));
    HallOfGames hall (PastGames::read (GameRecorder::getRecordsFolder()));

    // The game's keys (moves, rest, the rucksack, quit) and others.
    for (auto key : { juce::KeyPress ('j'), juce::KeyPress ('.'), juce::KeyPress ('i'), juce::KeyPress (' '),
                      juce::KeyPress ('q', juce::ModifierKeys::altModifier, 'q'), juce::KeyPress ('x') })
        EXPECT_TRUE (hall.keyPressed (key)) << key.getTextDescription();

    // None of the keys opened the record or changed the sort, 'x' and space included.
    EXPECT_FALSE (hall.isRecordShown());
    EXPECT_FALSE (hall.isSortedByScore());
}

TEST (PastGames, FilesThatAreNoFilesOfTheGameAreListedOrLeftAndNeverChanged)
{
    auto folder = GameRecorder::getRecordsFolder();
    keepGame (1, recordFor ("Dora", "Quit on level 1.", 5, 1, 3));
    // Ten characters past largestRecord: the game is listed as damaged, and its file must not be
    // touched.
    keepGame (2, juce::String::repeatedString ("x", (int) PastGames::largestRecord + 10));
    // A folder named like a record is neither listed nor removed. notes.md has no stamp name and
    // is not listed either.
    folder.getChildFile (stampOf (3) + ".txt").createDirectory();
    folder.getChildFile ("notes.md").replaceWithText ("mine");
    auto before = readBytes (folder.getChildFile (stampOf (2) + ".txt"));

    auto games = PastGames::read (folder);
    ASSERT_EQ (games.size(), 2u);
    // Game 2 is newer than game 1, so it comes first in what read returns.
    EXPECT_TRUE (games[0].damaged);
    EXPECT_EQ (games[1].name, "Dora");
    EXPECT_EQ (readBytes (folder.getChildFile (stampOf (2) + ".txt")), before);
    EXPECT_TRUE (folder.getChildFile (stampOf (3) + ".txt").isDirectory());
}
