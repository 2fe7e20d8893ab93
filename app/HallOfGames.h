#pragma once

#include "app/PastGames.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The hall of past games: every game kept in the records folder, the newest first, with the
    date and time it began, the wanderer's name, how it ended, the score, the deepest level and
    the turns. s sorts it by score (the ten best are the high scores) and back by date; Return
    shows the chosen game's record, scrolled by the arrow and page keys, until Escape or Return
    goes back to the list; w, in the list or the record, watches the chosen game (onWatch);
    Escape closes the hall.

    It lies over the whole window, outside the game: opening it changes nothing in the game, and
    it takes every key while it is open, so none reaches a game command behind it (the
    application's own commands are heard before it, see ApplicationKeys). It lays itself out as
    the game does, at the largest 4:3 size that fits, and draws its texts at that size. */
class HallOfGames final : public juce::Component
{
public:
    explicit HallOfGames (std::vector<PastGame> games);

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void parentSizeChanged() override;

    /** The rows of the list as they are shown now: date, name, ending, score, deepest, turns. */
    juce::StringArray getShownRows() const;

    bool isSortedByScore() const { return sortedByScore; }
    bool isRecordShown() const { return recordShown; }
    int getSelected() const { return selected; }
    int getFirstRecordLine() const { return firstLine; }
    const juce::StringArray& getRecordLines() const { return recordLines; }

    /** Why the last w watched nothing, shown until the next key ("" when it watched). */
    const juce::String& getNotice() const { return notice; }

    /** Watches the game given (w) and comes back when the watch ends; returns why it could not
        be watched, or "" when it was. */
    std::function<juce::String (const PastGame& game)> onWatch;

    static constexpr int rowsPerPage = 24;
    static constexpr int linesPerPage = 30;

private:
    const std::vector<PastGame>& shown() const { return sortedByScore ? bestFirst : newestFirst; }
    static juce::StringArray rowOf (const PastGame& game, int rank);
    void moveSelection (int by);
    void scrollRecord (int by);
    void showRecord();
    void watchSelected();
    void paintList (juce::Graphics& g);
    void paintRecord (juce::Graphics& g);

    std::vector<PastGame> newestFirst, bestFirst;
    bool sortedByScore = false;
    int selected = 0, firstRow = 0;
    bool recordShown = false;
    juce::StringArray recordLines;
    int firstLine = 0;
    juce::String notice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HallOfGames)
};
