#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** One step of a recorded game, in the order the game met it. */
struct RecordingEntry
{
    enum Kind
    {
        command, ///< number: the command performed
        tick,    ///< number: how many timer ticks in a row
        paint,   ///< number: how many paints in a row
        choose,  ///< text: the key that answered the rucksack ("a" ... "n", "space", "escape")
        name,    ///< text: the name typed at name entry
        close,   ///< the achievements or the key setup closed
        clock,   ///< time: the date the calendar rules read from here on
        keys,    ///< keyList: the keys of the game's commands from here on
        file,    ///< text: a file's name, bytes: its contents, present in the user folder at the start
        check    ///< text: the fingerprint of the game's state at this point (see GameCheck)
    };

    Kind kind = command;
    int number = 0;
    juce::String text;
    juce::Time time;
    juce::MemoryBlock bytes;
    std::vector<std::pair<int, juce::String>> keyList;
};

/** A whole game as written by the recorder: a small versioned text format, one entry a line.

        Vusko recording 1
        game 0.10
        seed 1234567
        clock 2026-12-13T04:15:00
        file high.score DAAAAEJvYgA=
        keys
        key 2 "j"
        command 22
        name "Bob"
        paint 2
        tick 3
        choose a
        check 0123456789abcdef
        end game over; turn 12; health 0 (4); level 1; score 40; messages waiting 0

    The lines before the first command are the header: the game's version, the seed of the
    random source, the clock, the files the game may read (the high score and any bones) and the
    keys. "check" lines, after every level change and every few hundred commands, hold a
    fingerprint of the game's state that a replay must reach there too. "end" is written when the game closes normally:
   a recording without it stopped with a crash or a kill. The reader refuses anything it does not understand with the
   line's number and never trusts a count, a length or a name it reads. */
class GameRecording
{
public:
    static constexpr int formatVersion = 1;
    static constexpr const char* firstLinePrefix = "Vusko recording ";

    /** Limits far above anything a game writes. */
    static constexpr juce::int64 maxFileBytes = 64 * 1024 * 1024;
    static constexpr int maxLineLength = 16 * 1024 * 1024;
    static constexpr int maxCount = 1000000;
    static constexpr int maxTextLength = 100000;

    juce::String gameVersion;
    juce::int64 seed = 0;
    bool seeded = false; ///< whether the header's "seed" line was read
    juce::Time startClock;
    std::vector<RecordingEntry> entries;
    bool ended = false;
    juce::String endState;

    /** Reads a recording; false with a one-line reason ("line 7: ...") when it is none. */
    static bool read (const juce::File& file, GameRecording& recording, juce::String& error);
    static bool parse (const juce::MemoryBlock& bytes, GameRecording& recording, juce::String& error);

    // The pieces the recorder writes.
    static juce::String firstLine();
    static juce::String lineFor (const RecordingEntry& entry);
    static juce::String quote (const juce::String& text);
    static juce::String formatTime (juce::Time time);

    /** Whether a name may be written into the user folder: a plain file name of the game's. */
    static bool isSafeFileName (const juce::String& name);
};
