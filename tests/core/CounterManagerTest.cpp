/*
 * Exercises the program-wide CounterManager. Named integer counters are created by their first
 * add() and listed one "name total\r\n" line each, sorted by UTF-16 code units. A total score sums
 * every counter with 32-bit wraparound, and listeners are told when a counter lands on a multiple
 * of their period. The high score lives in the user folder's high.score file as four little-endian
 * score bytes followed by a zero-terminated UTF-8 name. The counter tests expect to start with no
 * counters and no listeners, while the HighScoreTest fixture deletes the file first and uses
 * reset() to make the manager read it again.
 */
#include "core/CounterManager.h"
#include "records/UserFolder.h"
#include "support/FileHelpers.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
// All tests share this one object, as IsOneObjectForTheWholeProgram checks.
CounterManager& counters() { return CounterManager::getInstance(); }

// The file the manager reads after reset() and rewrites when updateHighScore finds a better score;
// tests compare its raw bytes with record().
juce::File highScoreFile() { return getUserFolder().getChildFile ("high.score"); }

/** A listener that writes down what it is told. */
struct Recorder : public CounterNotification
{
    // Stores each call as the name, a space and the amount passed, for example "Examine 3", then
    // runs onCall, so both the order of calls and nested work can be checked.
    void counterReached (const juce::String& counterName, int amount) override
    {
        calls.add (counterName + " " + juce::String (amount));

        if (onCall)
            onCall (counterName, amount);
    }

    // Every notification in the order received, in the form above.
    juce::StringArray calls;
    // Optional hook run after recording; tests use it to log which listener was told and to add to
    // counters from inside a notification.
    std::function<void (const juce::String&, int)> onCall;
};

// Starts from an empty array because listCounters appends to whatever it is given.
juce::StringArray listed()
{
    juce::StringArray lines;
    counters().listCounters (lines);
    return lines;
}

// Builds the bytes the high-score file should hold: for example record (305, "Bob") gives 0x31,
// 0x01, 0, 0, 'B', 'o', 'b', 0, since 305 is 0x0131.
std::vector<unsigned char> record (int score, const std::string& utf8Name)
{
    std::vector<unsigned char> bytes;

    // The cast to unsigned makes the shift work on the two's-complement bits, so -1 gives four
    // 0xff bytes.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back ((unsigned char) (((unsigned) score >> shift) & 0xff));

    for (auto c : utf8Name)
        bytes.push_back ((unsigned char) c);

    // The terminating zero is written even for an empty name, so record (3, "") is five bytes
    // long.
    bytes.push_back (0);
    return bytes;
}

class HighScoreTest : public testing::Test
{
protected:
    // deleteRecursively also clears a folder left at that path by
    // AFolderNamedHighScoreIsIgnoredAndSurvives.
    void SetUp() override { highScoreFile().deleteRecursively(); }

    /** A fresh run of the program: the high score is read again. */
    static void restart() { counters().reset(); }
};
} // namespace

//==============================================================================
TEST (CounterManager, IsOneObjectForTheWholeProgram)
{
    EXPECT_EQ (&CounterManager::getInstance(), &CounterManager::getInstance());
}

TEST (CounterManager, AddingToANewNameStartsItAtTheAmount)
{
    // A name never added reads as 0.
    EXPECT_EQ (counters().getTotal ("Walked"), 0);
    // Without an amount, add adds one.
    counters().add ("Walked");
    counters().add ("Walked");
    counters().add ("Ouch", 7);
    // Adding zero leaves Ouch at 7.
    counters().add ("Ouch", 0);

    EXPECT_EQ (counters().getTotal ("Walked"), 2);
    EXPECT_EQ (counters().getTotal ("Ouch"), 7);
    EXPECT_EQ (counters().getTotal ("walked"), 0) << "names are case-sensitive";
}

TEST (CounterManager, ListsEveryCounterInCodeUnitOrder)
{
    for (auto* name : { "Blind", "B-52s", "Applied Item to Monster", "Bikini Whale", "Applied Item to Item" })
        counters().add (name);

    counters().add ("Ouch", 12);
    counters().add ("Blind", 2);

    // Blind holds 1 + 2. The hyphen (0x2D) sorts below every letter, so "B-52s" precedes "Bikini
    // Whale", and "Bikini Whale" precedes "Blind" because 'i' is below 'l'.
    EXPECT_EQ (listed(), juce::StringArray ({ "Applied Item to Item 1\r\n", "Applied Item to Monster 1\r\n",
                                              "B-52s 1\r\n", "Bikini Whale 1\r\n", "Blind 3\r\n", "Ouch 12\r\n" }));
}

TEST (CounterManager, OrderIsByUtf16CodeUnitsNotByLetters)
{
    // clang-format off
    auto grin = juce::String (juce::CharPointer_UTF8 ("\xf0\x9f\x98\x80"));      // U+1F600, two code units
    auto replacement = juce::String (juce::CharPointer_UTF8 ("\xef\xbf\xbd"));  // U+FFFD
    auto umlaut = juce::String (juce::CharPointer_UTF8 ("\xc3\x84rger"));       // "Ärger"
    // clang-format on

    for (auto& name :
         { replacement, umlaut, grin, juce::String ("apple"), juce::String ("Zebra"), juce::String ("Zebr") })
        counters().add (name, 2);

    // The expected order by UTF-16 code units runs as follows. A name comes before any longer name
    // it begins, so "Zebr" precedes "Zebra". Capital Z (0x5A) comes before small a (0x61), and Ä
    // (0xC4) follows. U+1F600 comes next, because its first code unit is the surrogate 0xD83D, and
    // U+FFFD is last. Ordering by code points would instead put U+FFFD before U+1F600.
    juce::StringArray expected;

    for (auto& name :
         { juce::String ("Zebr"), juce::String ("Zebra"), juce::String ("apple"), umlaut, grin, replacement })
        expected.add (name + " 2\r\n");

    EXPECT_EQ (listed(), expected);
}

TEST (CounterManager, ListingAppendsToWhatIsAlreadyThere)
{
    // A negative amount on a new name gives a negative total, listed with its minus sign.
    counters().add ("Looked", -3);
    juce::StringArray lines { "earlier" };
    counters().listCounters (lines);
    // The line already present is kept, and the counter's line follows it.
    EXPECT_EQ (lines, juce::StringArray ({ "earlier", "Looked -3\r\n" }));
}

TEST (CounterManager, TheTotalScoreIsTheSumOfAllCounters)
{
    // With no counters the sum is 0.
    EXPECT_EQ (counters().totalScore(), 0);
    counters().add ("Blink", 10);
    counters().add ("Ouch", 5);
    counters().add ("Odd", -2);
    // 10 + 5 - 2.
    EXPECT_EQ (counters().totalScore(), 13);
}

TEST (CounterManager, TheTotalScoreWrapsLikeA32BitNumber)
{
    counters().add ("A", INT_MAX);
    counters().add ("B", 1);
    // INT_MAX + 1 wraps to INT_MIN, as in 32-bit two's complement.
    EXPECT_EQ (counters().totalScore(), INT_MIN);
}

//==============================================================================
TEST (CounterManager, AListenerHearsEveryMultipleOfItsPeriodWithTheAmountAdded)
{
    Recorder listener;
    // Registering a listener creates the counter at 0 when it does not exist yet.
    counters().addListener ("Examine", 2, &listener);
    EXPECT_EQ (listed(), juce::StringArray ({ "Examine 0\r\n" })) << "listening makes the counter";

    // clang-format off
    counters().add ("Examine");       // 1
    counters().add ("Examine");       // 2
    counters().add ("Examine", 3);    // 5
    counters().add ("Examine", 3);    // 8
    counters().add ("Examine", 2);    // 10
    // clang-format on
    counters().add ("Other", 2);

    // After each add only the new total is checked against period 2. Totals 1 and 5 are skipped,
    // while 2, 8 and 10 are heard. Each call carries the amount just added (1, 3, 2), not the
    // total. Other has no listener.
    EXPECT_EQ (listener.calls, juce::StringArray ({ "Examine 1", "Examine 3", "Examine 2" }));
}

TEST (CounterManager, AJumpOverAMultipleIsNotHeard)
{
    Recorder listener;
    counters().addListener ("Examine", 2, &listener);

    counters().add ("Examine", 1);
    counters().add ("Examine", 3); // 1 to 4: a multiple
    // 4 is a multiple, so the whole jump of 3 is reported.
    EXPECT_EQ (listener.calls, juce::StringArray ({ "Examine 3" }));

    counters().add ("Examine", 1); // 5
    // Clearing here leaves only the calls from the next three additions.
    listener.calls.clear();
    counters().add ("Examine", 3); // 5 to 8
    counters().add ("Examine", 1); // 9
    counters().add ("Examine", 3); // 9 to 12
    EXPECT_EQ (listener.calls, juce::StringArray ({ "Examine 3", "Examine 3" }));

    Recorder other;
    counters().addListener ("Web", 2, &other);
    // Total 2 is itself a multiple and is heard; the calls are cleared so only the next step is
    // checked.
    counters().add ("Web", 2); // 2
    other.calls.clear();
    counters().add ("Web", 3); // 2 to 5: not a multiple
    EXPECT_TRUE (other.calls.isEmpty());
}

TEST (CounterManager, EveryRegistrationIsToldInTheOrderMade)
{
    Recorder first, second;
    counters().addListener ("Picked Up", 3, &first);
    counters().addListener ("Picked Up", 2, &second);
    counters().addListener ("Picked Up", 1, &first);

    std::vector<std::string> order;
    first.onCall = [&order] (const juce::String&, int) { order.push_back ("first"); };
    second.onCall = [&order] (const juce::String&, int) { order.push_back ("second"); };

    for (int i = 0; i < 6; ++i)
        counters().add ("Picked Up");

    // Totals 1..6: period 1 always; period 2 at 2, 4, 6; period 3 at 3, 6.
    EXPECT_EQ (first.calls.size(), 6 + 2);
    // The registration with period 2 fires at totals 2, 4 and 6.
    EXPECT_EQ (second.calls.size(), 3);
    EXPECT_EQ (order.back(), "first");
    // At total 6 all three registrations fire in the order made: first's period 3, then second's
    // period 2, then first's period 1.
    EXPECT_EQ (std::vector<std::string> (order.end() - 3, order.end()),
               (std::vector<std::string> { "first", "second", "first" }));
}

TEST (CounterManager, AZeroOrNegativeMultipleIsHeardToo)
{
    Recorder listener;
    counters().addListener ("Odd", 2, &listener);
    counters().add ("Odd", 0);
    counters().add ("Odd", -2);
    counters().add ("Odd", -1);
    // Adding 0 leaves the total at 0, which is a multiple of 2, so it is heard. -2 is also a
    // multiple, but -3 after adding -1 is not.
    EXPECT_EQ (listener.calls, juce::StringArray ({ "Odd 0", "Odd -2" }));
}

TEST (CounterManager, AListenerMayCountWhileItIsBeingTold)
{
    Recorder listener;
    counters().addListener ("Killed Octopus", 2, &listener);
    listener.onCall = [] (const juce::String&, int)
    {
        // As the engine does when the psychedelic octopus arrives: new counters, in any order.
        for (auto* name : { "Dreamt of colours and swirls", "A", "Z", "Monster Born", "Killed Octopus" })
            counters().add (name);
    };

    // While being told about total 2, the listener adds to four new counters and to Killed Octopus
    // itself; the checks below show every nested addition lands.
    counters().add ("Killed Octopus", 2);

    // The nested add takes Killed Octopus to 3, which is not a multiple of 2, so there is no
    // second call.
    EXPECT_EQ (listener.calls, juce::StringArray ({ "Killed Octopus 2" }));
    EXPECT_EQ (counters().getTotal ("Killed Octopus"), 3);
    EXPECT_EQ (counters().getTotal ("Dreamt of colours and swirls"), 1);
    // Four new names plus Killed Octopus.
    EXPECT_EQ (listed().size(), 5);
}

TEST (CounterManager, AListenerThatLeavesIsNoLongerTold)
{
    Recorder leaving, staying;
    counters().addListener ("Examine", 2, &leaving);
    counters().addListener ("Examine", 3, &staying);
    counters().addListener ("Broke Weapon", 2, &leaving);

    // Removes both of leaving's registrations, the one on Examine and the one on Broke Weapon.
    counters().removeListener (&leaving);

    for (int i = 0; i < 6; ++i)
        counters().add ("Examine");

    counters().add ("Broke Weapon", 2);

    EXPECT_TRUE (leaving.calls.isEmpty());
    // Over totals 1 to 6, staying hears only 3 and 6.
    EXPECT_EQ (staying.calls, juce::StringArray ({ "Examine 1", "Examine 1" })) << "its period stays its own";
}

//==============================================================================
TEST_F (HighScoreTest, WithoutAFileThereIsNoHighScore)
{
    restart();
    // Without a file the high score is 0 with an empty name.
    EXPECT_EQ (counters().getHighScore(), 0);
    EXPECT_EQ (counters().getHighScoreName(), "");
}

TEST_F (HighScoreTest, AScoreOfNothingIsNeverStored)
{
    // The total score is 0, which is not above the starting high score of 0, so nothing is
    // written.
    counters().updateHighScore ("Bob");
    EXPECT_FALSE (highScoreFile().exists());
    EXPECT_EQ (counters().getHighScore(), 0);
    EXPECT_EQ (counters().getHighScoreName(), "");

    // A total of -5 is below 0 as well.
    counters().add ("Odd", -5);
    counters().updateHighScore ("Bob");
    EXPECT_FALSE (highScoreFile().exists());
}

TEST_F (HighScoreTest, TheFirstBestScoreIsWrittenAsFourLittleEndianBytesAndTheName)
{
    counters().add ("Walked", 300);
    counters().add ("Blink", 5);
    counters().updateHighScore ("Bob");

    // 300 + 5.
    EXPECT_EQ (counters().getHighScore(), 305);
    EXPECT_EQ (counters().getHighScoreName(), "Bob");
    EXPECT_EQ (readBytes (highScoreFile()), record (305, "Bob"));
    EXPECT_EQ (readBytes (highScoreFile()), (std::vector<unsigned char> { 0x31, 0x01, 0, 0, 'B', 'o', 'b', 0 }));
}

TEST_F (HighScoreTest, OnlyABetterScoreIsWritten)
{
    // Seeding the file and restarting makes 50 by Eve the score to beat.
    writeBytes (highScoreFile(), record (50, "Eve"));
    restart();
    EXPECT_EQ (counters().getHighScore(), 50);
    EXPECT_EQ (counters().getHighScoreName(), "Eve");

    // The total becomes 50, equal to Eve's.
    counters().add ("Walked", 50);
    counters().updateHighScore ("Bob");
    EXPECT_EQ (counters().getHighScoreName(), "Eve") << "an equal score is not better";
    EXPECT_EQ (readBytes (highScoreFile()), record (50, "Eve"));

    counters().add ("Walked", 1);
    // 51 beats 50, so both the memory and the file take Al's record.
    counters().updateHighScore ("Al");
    EXPECT_EQ (counters().getHighScore(), 51);
    EXPECT_EQ (counters().getHighScoreName(), "Al");
    EXPECT_EQ (readBytes (highScoreFile()), record (51, "Al")) << "nothing of the longer old name is left";
}

TEST_F (HighScoreTest, LargeScoresKeepTheirByteOrder)
{
    counters().add ("Blink", 0x12345678);
    counters().updateHighScore ("X");
    // 0x12345678 is written low byte first.
    EXPECT_EQ (readBytes (highScoreFile()), (std::vector<unsigned char> { 0x78, 0x56, 0x34, 0x12, 'X', 0 }));

    restart();
    // Reading uses the same byte order, so the value comes back unchanged.
    EXPECT_EQ (counters().getHighScore(), 0x12345678);
}

TEST_F (HighScoreTest, ANameBeyondAsciiIsStoredAsUtf8AndReadsBackTheSame)
{
    auto name = juce::String (juce::CharPointer_UTF8 ("Zo\xc3\xab \xc5\xa6\xe2\x82\xac \xf0\x9f\x98\x80"));
    counters().add ("Walked", 7);
    counters().updateHighScore (name);

    // The file holds the name's UTF-8 bytes unchanged, with a single zero after them.
    EXPECT_EQ (readBytes (highScoreFile()), record (7, "Zo\xc3\xab \xc5\xa6\xe2\x82\xac \xf0\x9f\x98\x80"));

    restart();
    EXPECT_EQ (counters().getHighScore(), 7);
    // Decoding the stored bytes as UTF-8 gives back the same string.
    EXPECT_EQ (counters().getHighScoreName(), name);
}

TEST_F (HighScoreTest, AnEmptyNameIsStoredToo)
{
    counters().add ("Walked", 3);
    counters().updateHighScore ("");
    // Four score bytes and a lone zero.
    EXPECT_EQ (readBytes (highScoreFile()), record (3, ""));
}

TEST_F (HighScoreTest, TheUserFolderIsMadeWhenItIsMissing)
{
    // Removes the whole user folder, not just the file, so updateHighScore has to create the
    // folder before writing.
    getUserFolder().deleteRecursively();
    counters().add ("Walked", 3);
    counters().updateHighScore ("Bob");
    EXPECT_EQ (readBytes (highScoreFile()), record (3, "Bob"));
}

TEST_F (HighScoreTest, DamagedFilesGiveWhatCanBeRead)
{
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        // The score expected after reading. Fewer than four bytes give 0, and "more after the
        // zero" reads 9 + 1 × 256 = 265.
        int score;
        // The name expected: the bytes up to the first zero, or up to the end of the file when
        // there is no zero.
        const char* name;
    } cases[] = {
        { "empty", {}, 0, "" },
        { "three bytes", { 9, 0, 0 }, 0, "" },
        { "only the score", { 9, 0, 0, 0 }, 9, "" },
        { "no zero byte", { 9, 0, 0, 0, 'A', 'n', 'n' }, 9, "Ann" },
        { "more after the zero", { 9, 1, 0, 0, 'A', 'n', 'n', 0, 'x', 'y', 0 }, 265, "Ann" },
        { "an empty name", { 1, 0, 0, 0, 0 }, 1, "" },
        { "negative", { 0xff, 0xff, 0xff, 0xff, 'N', 0 }, -1, "N" },
    };

    for (auto& c : cases)
    {
        writeBytes (highScoreFile(), c.bytes);
        // Makes the manager read the file written just above.
        restart();
        EXPECT_EQ (counters().getHighScore(), c.score) << c.what;
        EXPECT_EQ (counters().getHighScoreName(), c.name) << c.what;
    }
}

TEST_F (HighScoreTest, GarbageNeverCrashes)
{
    std::vector<std::vector<unsigned char>> garbage = {
        // clang-format off
        { 5, 0, 0, 0, 0xff, 0xfe, 0x80, 0xc3 },       // broken sequences running into the end
        { 5, 0, 0, 0, 0xf0, 0x9f },                   // a cut four-byte sequence at the end
        { 5, 0, 0, 0, 0xe2, 0, 'x' },
        { 0x80, 0x80, 0x80, 0x80, 0xc0, 0xaf, 0 },
    };
    // clang-format on

    juce::Random random (99);

    // Seed 99 gives the same random files on every run.
    for (int i = 0; i < 50; ++i)
    {
        // Lengths run from 0 to 63, so some files are shorter than the four score bytes.
        std::vector<unsigned char> bytes ((size_t) random.nextInt (64));

        for (auto& b : bytes)
            b = (unsigned char) random.nextInt (256);

        garbage.push_back (bytes);
    }

    for (auto& bytes : garbage)
    {
        writeBytes (highScoreFile(), bytes);
        restart();

        // Fewer than four bytes give 0. Otherwise the score is the first four bytes read low byte
        // first. The top byte is made unsigned before the 24-bit shift, so a value of 0x80 or more
        // fits before the result is turned back into an int.
        auto expected =
            bytes.size() < 4 ? 0 : (int) (bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | ((unsigned) bytes[3] << 24));
        EXPECT_EQ (counters().getHighScore(), expected);
        // Whatever the broken sequences decode to, the name re-encoded as UTF-8 is never longer
        // than the whole file.
        EXPECT_LE (counters().getHighScoreName().getNumBytesAsUTF8(), bytes.size());
    }
}

TEST_F (HighScoreTest, AFolderNamedHighScoreIsIgnoredAndSurvives)
{
    // create() on a child makes the high.score path a folder that holds a file.
    highScoreFile().getChildFile ("inside").create();
    restart();
    // A folder at that path reads as no high score.
    EXPECT_EQ (counters().getHighScore(), 0);
    EXPECT_EQ (counters().getHighScoreName(), "");

    counters().add ("Walked", 4);
    counters().updateHighScore ("Bob");

    EXPECT_EQ (counters().getHighScore(), 4) << "kept in memory for the rest of the run";
    EXPECT_EQ (counters().getHighScoreName(), "Bob");
    // The folder and its content are left in place, so the new record lives only in memory.
    EXPECT_TRUE (highScoreFile().isDirectory());
    EXPECT_TRUE (highScoreFile().getChildFile ("inside").existsAsFile());
}

TEST_F (HighScoreTest, AFailedWriteKeepsTheOldRecordWhole)
{
    writeBytes (highScoreFile(), record (20, "Eve"));
    restart();
    counters().add ("Walked", 1000);

    {
        ScopedFileSizeLimit limit (6);
        // The new record needs 4 + 11 + 1 = 16 bytes, which is more than the limit of 6 set here.
        counters().updateHighScore ("Bartholomew");
    }

    // Memory takes the new record even though the file could not.
    EXPECT_EQ (counters().getHighScore(), 1000);
    EXPECT_EQ (counters().getHighScoreName(), "Bartholomew");
    // The file still holds Eve's whole record, not a cut-off new one.
    EXPECT_EQ (readBytes (highScoreFile()), record (20, "Eve"));

    restart();
    // Only after a restart does the file's 20 show again.
    EXPECT_EQ (counters().getHighScore(), 20);
    EXPECT_EQ (counters().getHighScoreName(), "Eve");
}
