#include "app/PastGames.h"

#include "records/UntrustedFile.h"

#include <algorithm>
#include <map>

namespace
{
/** The text of a file of the records folder, or nothing when it is too large or not UTF-8. */
bool readText (const juce::File& file, juce::String& text)
{
    juce::MemoryBlock bytes;

    if (UntrustedFile::readBytes (file, PastGames::largestRecord, bytes) != UntrustedFile::Problem::none
        || ! UntrustedFile::isValidUtf8 (bytes.getData(), bytes.getSize()))
        return false;

    text = juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());
    return true;
}

/** The whole number after a line's label ("Score: 56" gives 56); false when there is none. */
bool numberAfter (const juce::String& line, const juce::String& label, int& value)
{
    if (! line.startsWith (label))
        return false;

    auto digits = line.substring (label.length()).trimStart().initialSectionContainingOnly ("-0123456789");

    if (digits.isEmpty() || digits.length() > 10)
        return false;

    value = digits.getIntValue();
    return true;
}
} // namespace

juce::String PastGame::shownDate() const { return PastGames::dateOfStamp (stamp); }

juce::String PastGames::dateOfStamp (const juce::String& stamp)
{
    // "2026-06-10_14-30-00", maybe with "_2" after it for a second game begun in the same second.
    if (stamp.length() < 19 || stamp[10] != '_')
        return stamp;

    return stamp.substring (0, 10) + " " + stamp.substring (11, 19).replaceCharacter ('-', ':');
}

bool PastGames::parseRecord (const juce::String& text, PastGame& game)
{
    juce::StringArray lines;
    lines.addLines (text);

    if (lines.size() < 9 || lines[0] != "Vusko game record" || lines[1].isNotEmpty())
        return false;

    // The name as the status line shows it, without the title the record puts after it.
    auto name = lines[2];

    for (auto title : { " the wanderer", " the amazing" })
        if (name.endsWith (title))
            name = name.dropLastCharacters ((int) strlen (title)).trimEnd();

    game.name = name;
    game.ending = lines[3];

    int level = 0;
    bool scored = false, counted = false, levelled = false;

    for (int i = 4; i < juce::jmin (lines.size(), 12); ++i)
    {
        scored = scored || numberAfter (lines[i], "Score:", game.score);
        counted = counted || numberAfter (lines[i], "Turns:", game.turns);

        if (numberAfter (lines[i], "Level:", level))
            levelled = numberAfter (lines[i].fromFirstOccurrenceOf (",", false, false).trim(),
                                    "the deepest reached:", game.deepest);
    }

    return scored && counted && levelled;
}

std::vector<PastGame> PastGames::read (const juce::File& folder, const juce::File& currentRecording)
{
    std::map<juce::String, PastGame> games;

    for (auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        auto file = entry.getFile();
        auto extension = file.getFileExtension();

        if (extension != ".txt" && extension != ".recording")
            continue;

        auto& game = games[file.getFileNameWithoutExtension()];
        game.stamp = file.getFileNameWithoutExtension();
        (extension == ".txt" ? game.record : game.recording) = file;
        game.written = juce::jmax (game.written, entry.getModificationTime());
    }

    std::vector<PastGame> list;

    for (auto& [stamp, game] : games)
    {
        juce::String text;

        if (game.record != juce::File())
            game.damaged = ! readText (game.record, text) || ! parseRecord (text, game);

        game.current = currentRecording != juce::File() && game.recording == currentRecording;

        list.push_back (game);
    }

    // By when each was last written, as the folder keeps the newest: a clock that was once ahead
    // would make an old game's name look newer.
    std::stable_sort (list.begin(), list.end(),
                      [] (const PastGame& a, const PastGame& b)
                      { return a.written != b.written ? a.written > b.written : a.stamp > b.stamp; });
    return list;
}

std::vector<PastGame> PastGames::byScore (std::vector<PastGame> games)
{
    std::stable_sort (games.begin(), games.end(),
                      [] (const PastGame& a, const PastGame& b)
                      {
                          if (a.hasRecord() != b.hasRecord())
                              return a.hasRecord();

                          return a.score > b.score;
                      });
    return games;
}

juce::String PastGames::recordText (const PastGame& game)
{
    juce::String text;

    if (game.record == juce::File() || ! readText (game.record, text))
        return {};

    return text;
}
