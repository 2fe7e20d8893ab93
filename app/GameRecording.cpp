/*
 * Turns the bytes of a recording into a GameRecording, and gives the pieces for writing one back.
 * parse() checks the whole file (size, no NUL bytes, valid UTF-8, the exact first line and format
 * version), then passes each later line to readLine(). readLine() takes the line's first word,
 * finds its reader in the readers table and either stores the reader's entry or merges it into the
 * one before. A reader either changes the recording's header fields itself or fills in one
 * RecordingEntry. quote() and formatTime() write text and times in the form that unquote() and
 * parseTime() read back.
 */
#include "app/GameRecording.h"

#include "records/UntrustedFile.h"

#include <cerrno>
#include <cstdlib>

namespace
{
// Reads a whole number between -limit and limit. The seed is passed the largest int64 as its
// limit, which leaves only strtoll's own overflow check. "-5" gives -5; "--5", "+5", "" and "5x"
// are refused before strtoll runs, because after one leading minus only digits may follow.
bool parseWhole (const juce::String& text, juce::int64 limit, juce::int64& value)
{
    auto digits = text.startsWithChar ('-') ? text.substring (1) : text;

    // Nineteen digits cover every int64. This length cap also keeps strtoll from reading very long
    // input.
    if (digits.isEmpty() || digits.length() > 19 || ! digits.containsOnly ("0123456789"))
        return false;

    // strtoll reports overflow only through errno, so errno has to be cleared first. For example,
    // "9223372036854775808" passes the digit test and is then refused here as ERANGE.
    errno = 0;
    auto read = std::strtoll (text.toRawUTF8(), nullptr, 10);

    // The seed may be any 64-bit number; other numbers are bounded on both sides alike.
    if (errno == ERANGE || (limit < std::numeric_limits<juce::int64>::max() && (read < -limit || read > limit)))
        return false;

    value = (juce::int64) read;
    return true;
}

bool parseTime (const juce::String& text, juce::Time& time)
{
    // 2026-12-13T04:15:00, read as the local time it was written in.
    if (text.length() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':')
        return false;

    // Each field has a fixed place in the text: year at 0 (four digits), then month, day, hour,
    // minute and second, two digits each at 5, 8, 11, 14 and 17.
    int parts[6];
    const int starts[] = { 0, 5, 8, 11, 14, 17 };
    const int lengths[] = { 4, 2, 2, 2, 2, 2 };

    for (int i = 0; i < 6; ++i)
    {
        auto part = text.substring (starts[i], starts[i] + lengths[i]);

        // getIntValue alone would also accept a sign or a space. Checking for digits first refuses
        // "2026-1 -13T04:15:00".
        if (! part.containsOnly ("0123456789"))
            return false;

        parts[i] = part.getIntValue();
    }

    // Only the range of each field is checked. The day is checked against 1 to 31, not against the
    // length of its month.
    if (parts[0] < 1970 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31 || parts[3] > 23
        || parts[4] > 59 || parts[5] > 59)
        return false;

    // juce::Time counts months from 0, so "12" becomes 11. The final true reads the fields as
    // local time.
    time = juce::Time (parts[0], parts[1] - 1, parts[2], parts[3], parts[4], parts[5], 0, true);
    return true;
}

/** Reads a quoted text as quote() writes it; false when it is not exactly one. */
bool unquote (const juce::String& written, juce::String& text)
{
    // An unescaped quote may appear only at each end. A quote inside the text is refused below, so
    // "a"b" is not one text.
    if (written.length() < 2 || ! written.startsWithChar ('"') || ! written.endsWithChar ('"'))
        return false;

    juce::String result;
    auto inner = written.substring (1, written.length() - 1);

    for (int i = 0; i < inner.length(); ++i)
    {
        auto c = inner[i];

        if (c == '"')
            return false;

        if (c != '\\')
        {
            result << juce::String::charToString (c);
            continue;
        }

        if (++i >= inner.length())
            return false;

        switch (inner[i])
        {
            // clang-format off
            case '\\': result << "\\"; break;
            case '"':  result << "\""; break;
            case 'n':  result << "\n"; break;
            case 'r':  result << "\r"; break;
            case 't':  result << "\t"; break;
            // clang-format on
            case 'u':
            {
                auto hex = inner.substring (i + 1, i + 5);

                if (hex.length() != 4 || ! hex.containsOnly ("0123456789abcdefABCDEF"))
                    return false;

                auto code = (juce::juce_wchar) hex.getHexValue32();

                // A NUL would end a juce::String early, and a lone UTF-16 surrogate is no
                // character, so both are refused.
                if (code == 0 || (code >= 0xd800 && code <= 0xdfff))
                    return false;

                result << juce::String::charToString (code);
                i += 4;
                break;
            }
            default: return false;
        }
    }

    text = result;
    return true;
}

// Any single character counts as a key. The only longer names accepted are the five listed here.
bool isKeyWord (const juce::String& word)
{
    return word.length() == 1 || word == "space" || word == "escape" || word == "return" || word == "tab"
           || word == "backspace";
}

/** What a keyword's reader makes of the rest of its line: a problem (the line is no entry), an
    entry to add, or neither when it changed the recording itself. */
struct Outcome
{
    juce::String problem;
    bool addsEntry = false;
};

// fail carries the problem, add keeps the filled entry, and done means the reader changed the
// recording's own fields.
Outcome fail (const juce::String& problem) { return { problem, false }; }
Outcome add() { return { {}, true }; }
Outcome done() { return {}; }

using Reader = Outcome (*) (const juce::String& keyword, const juce::String& rest, GameRecording& recording,
                            RecordingEntry& entry);

Outcome readGame (const juce::String&, const juce::String& rest, GameRecording& recording, RecordingEntry&)
{
    // The version text is cut to 100 characters, so a long line cannot grow the header.
    recording.gameVersion = rest.substring (0, 100);
    return done();
}

Outcome readSeed (const juce::String&, const juce::String& rest, GameRecording& recording, RecordingEntry&)
{
    if (! parseWhole (rest, std::numeric_limits<juce::int64>::max(), recording.seed))
        return fail ("the seed \"" + rest.substring (0, 40) + "\" is no whole number");

    recording.seeded = true;
    return done();
}

Outcome readCount (const juce::String& keyword, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    juce::int64 number = 0;

    // tick and paint counts must be at least 1. A command number only has to lie within ±maxCount.
    if (! parseWhole (rest, GameRecording::maxCount, number) || (keyword != "command" && number < 1))
        return fail ("\"" + rest.substring (0, 40) + "\" is no count for " + keyword);

    entry.kind = keyword == "command" ? RecordingEntry::command
                 : keyword == "tick"  ? RecordingEntry::tick
                                      : RecordingEntry::paint;
    entry.number = (int) number;
    return add();
}

Outcome readChoose (const juce::String&, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    if (! isKeyWord (rest))
        return fail ("\"" + rest.substring (0, 40) + "\" is no key for the rucksack");

    entry.kind = RecordingEntry::choose;
    entry.text = rest;
    return add();
}

Outcome readName (const juce::String&, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    // The length is checked before unquoting, so a huge name is refused without being copied. The
    // extra 2 allows for the two quotes.
    if (rest.length() > GameRecording::maxTextLength + 2 || ! unquote (rest, entry.text))
        return fail ("the name is not one quoted text");

    entry.kind = RecordingEntry::name;
    return add();
}

Outcome readClose (const juce::String&, const juce::String&, GameRecording&, RecordingEntry& entry)
{
    entry.kind = RecordingEntry::close;
    return add();
}

Outcome readClock (const juce::String&, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    if (! parseTime (rest, entry.time))
        return fail ("\"" + rest.substring (0, 40) + "\" is no date and time like 2026-12-13T04:15:00");

    entry.kind = RecordingEntry::clock;
    return add();
}

Outcome readKeys (const juce::String&, const juce::String&, GameRecording&, RecordingEntry& entry)
{
    entry.kind = RecordingEntry::keys;
    return add();
}

Outcome readKey (const juce::String&, const juce::String& rest, GameRecording& recording, RecordingEntry&)
{
    auto& entries = recording.entries;

    // A "key" line belongs to the "keys" entry just before it. Any other line in between ends the
    // list.
    if (entries.empty() || entries.back().kind != RecordingEntry::keys)
        return fail ("a key outside a list of keys");

    // A line such as key 2 "j" gives the number from before the first space and the quoted key
    // from after it. If there is no space, the quoted part is empty and unquote refuses it.
    auto id = rest.upToFirstOccurrenceOf (" ", false, false);
    juce::int64 number = 0;
    juce::String description;

    if (! parseWhole (id, GameRecording::maxCount, number)
        || ! unquote (rest.fromFirstOccurrenceOf (" ", false, false), description) || description.length() > 100)
        return fail ("a key is written as: key <command> \"<key>\"");

    // The list holds at most 1000 keys, so a file cannot make the list grow without bound.
    if (entries.back().keyList.size() >= 1000)
        return fail ("too many keys");

    entries.back().keyList.emplace_back ((int) number, description);
    return done();
}

Outcome readFile (const juce::String&, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    auto fileName = rest.upToFirstOccurrenceOf (" ", false, false);

    // The name must be a plain file name before it is stored. Names with path separators or a
    // leading dot are refused.
    if (! GameRecording::isSafeFileName (fileName))
        return fail ("\"" + fileName.substring (0, 40) + "\" is no file of the game's");

    juce::MemoryOutputStream bytes (entry.bytes, false);

    // Invalid Base64 makes the decode fail, and the line is then refused rather than kept as
    // partial bytes.
    if (! juce::Base64::convertFromBase64 (bytes, rest.fromFirstOccurrenceOf (" ", false, false)))
        return fail ("the contents of " + fileName + " are damaged");

    entry.kind = RecordingEntry::file;
    entry.text = fileName;
    return add();
}

Outcome readCheck (const juce::String&, const juce::String& rest, GameRecording&, RecordingEntry& entry)
{
    // Exactly 16 lowercase hex digits, the form a check line is written in. Uppercase digits are
    // refused.
    if (rest.length() != 16 || ! rest.containsOnly ("0123456789abcdef"))
        return fail ("\"" + rest.substring (0, 40) + "\" is no fingerprint of a game");

    entry.kind = RecordingEntry::check;
    entry.text = rest;
    return add();
}

Outcome readEnd (const juce::String&, const juce::String& rest, GameRecording& recording, RecordingEntry&)
{
    // Once ended is set, readLine refuses every later line.
    recording.ended = true;
    recording.endState = rest.substring (0, 1000);
    return done();
}

struct KeywordReader
{
    const char* keyword;
    // bare means the keyword must be the whole line. readerFor skips such a row when the line has
    // a space, so "close x" finds no reader.
    bool bare; // the whole line is the keyword: "close x" is no entry
    Reader read;
};

// clang-format off
// keyword     bare   reader
const KeywordReader readers[] = {
    { "game",    false, readGame },
    { "seed",    false, readSeed },
    { "command", false, readCount },
    { "tick",    false, readCount },
    { "paint",   false, readCount },
    { "choose",  false, readChoose },
    { "name",    false, readName },
    { "close",   true,  readClose },
    { "clock",   false, readClock },
    { "keys",    true,  readKeys },
    { "key",     false, readKey },
    { "file",    false, readFile },
    { "check",   false, readCheck },
    { "end",     false, readEnd },
};
// clang-format on

const KeywordReader* readerFor (const juce::String& keyword, const juce::String& line)
{
    // The keyword is compared whole, so "keys" and "key" reach different readers.
    for (auto& reader : readers)
        if (keyword == reader.keyword && ! (reader.bare && line.containsChar (' ')))
            return &reader;

    return nullptr;
}

/** Reads the body of one line into the recording; an error text when the line is no entry. */
juce::String readLine (const juce::String& line, GameRecording& recording)
{
    auto keyword = line.upToFirstOccurrenceOf (" ", false, false);
    auto rest = line.fromFirstOccurrenceOf (" ", false, false);
    auto& entries = recording.entries;

    // Nothing may follow an "end" line.
    if (recording.ended)
        return "there is more after the end";

    auto* reader = readerFor (keyword, line);

    if (reader == nullptr)
        return "\"" + line.substring (0, 40) + "\" is no entry of a recording";

    RecordingEntry entry;
    auto outcome = reader->read (keyword, rest, recording, entry);

    // The reader either found a problem or changed the header without adding an entry. In both
    // cases the problem text (empty when there is none) is the result.
    if (! outcome.addsEntry)
        return outcome.problem;

    // Runs of ticks and paints are counted, but hostile counts must not add up without bound.
    if ((entry.kind == RecordingEntry::tick || entry.kind == RecordingEntry::paint) && ! entries.empty()
        && entries.back().kind == entry.kind)
    {
        // Two tick or paint lines in a row become one entry. For example, "tick 3" then "tick 4"
        // leave a single tick 7. A total above maxCount is refused.
        if (entries.back().number + entry.number > GameRecording::maxCount)
            return "too many " + keyword + "s in a row";

        entries.back().number += entry.number;
        return {};
    }

    entries.push_back (std::move (entry));
    return {};
}
} // namespace

bool GameRecording::read (const juce::File& file, GameRecording& recording, juce::String& error)
{
    // Read the careful way, as every file of the user folder: a pipe or a link to a device is
    // refused without waiting or reading on.
    juce::MemoryBlock bytes;

    // A missing path and one that is not a plain file share one message. Every other problem falls
    // through to the general message below.
    switch (UntrustedFile::readBytes (file, maxFileBytes, bytes))
    {
        case UntrustedFile::Problem::none: return parse (bytes, recording, error);
        case UntrustedFile::Problem::missing:
        case UntrustedFile::Problem::notAFile: error = "there is no file " + file.getFullPathName(); return false;
        case UntrustedFile::Problem::tooLarge:
            error = "the file is larger than any recording (" + juce::String (maxFileBytes / (1024 * 1024)) + " MB)";
            return false;
        case UntrustedFile::Problem::unreadable:
        case UntrustedFile::Problem::notUtf8:
        case UntrustedFile::Problem::malformed:
        case UntrustedFile::Problem::tooDeep:
        case UntrustedFile::Problem::tooMany:
        case UntrustedFile::Problem::wrongKind: break;
    }

    error = "the file cannot be read";
    return false;
}

bool GameRecording::parse (const juce::MemoryBlock& bytes, GameRecording& recording, juce::String& error)
{
    // The recording is cleared first. After a failure it holds the entries read before the bad
    // line.
    recording = {};
    auto* data = static_cast<const char*> (bytes.getData());
    auto size = bytes.getSize();

    if (size == 0)
    {
        error = "the file is empty";
        return false;
    }

    // The size is checked again here because parse can be given bytes that did not come through
    // read().
    if ((juce::int64) size > maxFileBytes)
    {
        error = "the file is larger than any recording (" + juce::String (maxFileBytes / (1024 * 1024)) + " MB)";
        return false;
    }

    // A NUL byte would cut the decoded text short, so a file with one is refused together with
    // invalid UTF-8.
    if (std::memchr (data, 0, size) != nullptr || ! juce::CharPointer_UTF8::isValidString (data, (int) size))
    {
        error = "the file is not text (it holds bytes that are no UTF-8)";
        return false;
    }

    size_t start = 0;
    int lineNumber = 0;

    while (start < size)
    {
        // Each line runs to the next newline. A trailing "\r" is trimmed, so CRLF files read the
        // same as LF files.
        auto* newline = static_cast<const char*> (std::memchr (data + start, '\n', size - start));
        auto end = newline != nullptr ? (size_t) (newline - data) : size;
        auto line = juce::String::fromUTF8 (data + start, (int) (end - start)).trimCharactersAtEnd ("\r");
        ++lineNumber;
        // For the last line, which has no newline, start goes past size and the loop ends.
        start = end + 1;

        // The first line has to match exactly, format version included. Only this format version
        // is read.
        if (lineNumber == 1)
        {
            if (! line.startsWith (firstLinePrefix))
            {
                error = "this is not a Vusko recording (its first line is not \"" + firstLine() + "\")";
                return false;
            }

            auto version = line.substring ((int) strlen (firstLinePrefix));

            if (version != juce::String (formatVersion))
            {
                error = "this recording is of version \"" + version.substring (0, 20) + "\"; this replay reads version "
                        + juce::String (formatVersion) + " only";
                return false;
            }

            continue;
        }

        // A line that a killed game did not finish writing is dropped: the recording stops before it.
        if (newline == nullptr)
            break;

        auto problem = readLine (line, recording);

        if (problem.isNotEmpty())
        {
            error = "line " + juce::String (lineNumber) + ": " + problem;
            return false;
        }
    }

    // A file that is just the first line, or has no "game" line, counts as cut off. For example, a
    // file holding only the first line and then a newline fails here.
    if (lineNumber < 2 || recording.gameVersion.isEmpty())
    {
        error = "the recording is cut off before its header ends (no \"game\" line)";
        return false;
    }

    return true;
}

juce::String GameRecording::firstLine() { return firstLinePrefix + juce::String (formatVersion); }

// Only entry kinds have lines here. "game", "seed" and "end" are not entries. A keys entry becomes
// several lines joined by "\n", one "key" line per pair.
juce::String GameRecording::lineFor (const RecordingEntry& entry)
{
    switch (entry.kind)
    {
        // clang-format off
        case RecordingEntry::command: return "command " + juce::String (entry.number);
        case RecordingEntry::tick:    return "tick " + juce::String (entry.number);
        case RecordingEntry::paint:   return "paint " + juce::String (entry.number);
        case RecordingEntry::choose:  return "choose " + entry.text;
        case RecordingEntry::name:    return "name " + quote (entry.text);
        case RecordingEntry::close:   return "close";
        case RecordingEntry::check:   return "check " + entry.text;
        case RecordingEntry::clock:   return "clock " + formatTime (entry.time);
        case RecordingEntry::file:    return "file " + entry.text + " " + juce::Base64::toBase64 (entry.bytes.getData(), entry.bytes.getSize());
            // clang-format on

        case RecordingEntry::keys:
        {
            juce::String lines ("keys");

            for (auto& key : entry.keyList)
                lines << "\nkey " << key.first << " " << quote (key.second);

            return lines;
        }
    }

    return {};
}

juce::String GameRecording::quote (const juce::String& text)
{
    juce::String result ("\"");

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        auto c = *p;

        // clang-format off
        if (c == '\\')      result << "\\\\";
        else if (c == '"')  result << "\\\"";
        else if (c == '\n') result << "\\n";
        else if (c == '\r') result << "\\r";
        else if (c == '\t') result << "\\t";
        // clang-format on
        else if (c < 0x20 || c == 0x7f)
            result << "\\u" << juce::String::toHexString ((int) c).paddedLeft ('0', 4);
        else
            result << juce::String::charToString (c);
    }

    return result + "\"";
}

// Writes the 19-character shape that parseTime reads back.
juce::String GameRecording::formatTime (juce::Time time) { return time.formatted ("%Y-%m-%dT%H:%M:%S"); }

bool GameRecording::isSafeFileName (const juce::String& name)
{
    // Only letters, digits, dot, underscore and hyphen are allowed, and no leading dot. This rules
    // out "..", hidden files and any path separator. At most 64 characters.
    return name.isNotEmpty() && name.length() <= 64 && ! name.startsWithChar ('.')
           && name.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-");
}
