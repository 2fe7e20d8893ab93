#pragma once

#include "core/CounterNotification.h"

#include <map>
#include <memory>
#include <vector>

/** The named counters of the game: every event adds to one, their sum is the score, and the best
    score ever reached is kept in "high.score" with its holder's name. One per process. */
class CounterManager
{
public:
    static CounterManager& getInstance();

    /** Adds to a counter (creating it at 0), then tells every listener whose period divides the
        new total. The amount, not the total, is passed on. */
    void add (const juce::String& counterName, int amount = 1);

    void addListener (const juce::String& counterName, int period, CounterNotification* listener);

    /** Forgets every registration of a listener that is going away. */
    void removeListener (CounterNotification* listener);

    int totalScore() const;
    int getTotal (const juce::String& counterName) const;

    /** One line per counter in name order: the name, a blank, the total and "\r\n". */
    void listCounters (juce::StringArray& lines) const;

    /** Raises the high score to the total score when that is better, and stores it. */
    void updateHighScore (const juce::String& playerName);

    int getHighScore() const { return highScore; }
    const juce::String& getHighScoreName() const { return highScoreName; }

    /** Drops every counter and listener and reads the high score file again: a fresh run, for
        tests and tools. */
    void reset();

    static juce::File getHighScoreFile();

private:
    CounterManager();
    void readHighScore();
    void writeHighScore() const;

    struct Counter
    {
        int total = 0;
        std::vector<int> periods;
        std::vector<CounterNotification*> listeners;
    };

    // Compared by 16-bit code units, case-sensitive: "B-52s" < "Bikini Whale" < "Blind".
    struct CodeUnitOrder
    {
        bool operator() (const juce::String& a, const juce::String& b) const;
    };

    Counter& counterNamed (const juce::String& counterName);

    using Counters = std::map<juce::String, std::unique_ptr<Counter>, CodeUnitOrder>;

    Counters counters;
    int highScore = 0;
    juce::String highScoreName;

public:
    /** Every counter with its listeners, and the high score as it was read: a game set aside while
        another one plays in the process takes them along. */
    struct Contents
    {
        Counters counters;
        int highScore = 0;
        juce::String highScoreName;
    };

    /** Takes everything out and reads the high score file again, as a fresh process does. */
    Contents takeOut();

    /** Puts back what takeOut took, in place of whatever the counters hold now. */
    void putBack (Contents contents);

private:
    JUCE_DECLARE_NON_COPYABLE (CounterManager)
};

/** Adds to a named counter of the one counter manager: how every part of the game counts. */
inline void count (const juce::String& counterName, int amount = 1)
{
    CounterManager::getInstance().add (counterName, amount);
}
