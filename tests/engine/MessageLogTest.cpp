/*
 * Checks the program-wide message log. Texts posted to it wait in a queue until takeNext hands
 * them out oldest first. Each text handed out goes to the front of a history, which recall(1)
 * reads as the newest and which holds at most 128 entries. The log also keeps a running total of
 * lost health. Every test reaches the log through getInstance and expects to start with nothing
 * pending, an empty history and no lost health.
 */
#include "engine/MessageLog.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace
{
// Every test goes through this one accessor, so they all share the same log object.
MessageLog& messageLog() { return MessageLog::getInstance(); }

// Posts and at once takes each numbered message, so after count calls the history ends with
// "message count" as its newest entry.
void showMessages (int count)
{
    for (int i = 1; i <= count; ++i)
    {
        messageLog().post ("message " + juce::String (i));
        // A fatal assertion in a void helper only returns from the helper; the calling test then
        // goes on with its own checks.
        ASSERT_EQ (messageLog().takeNext(), "message " + juce::String (i));
    }
}
} // namespace

TEST (MessageLog, IsOneObjectForTheWholeProgram) { EXPECT_EQ (&MessageLog::getInstance(), &MessageLog::getInstance()); }

TEST (MessageLog, TakeNextOnAnEmptyLogGivesAnEmptyTextAndRemembersNothing)
{
    EXPECT_EQ (messageLog().takeNext(), "");
    EXPECT_EQ (messageLog().getHistory().size(), 0);
    // Asking past the end of the history gives this fixed text, not an empty string.
    EXPECT_EQ (messageLog().recall (1), "No more messages.");
}

TEST (MessageLog, MessagesAreShownOldestFirstAndThenRemembered)
{
    messageLog().post ("first");
    messageLog().post ("second");
    messageLog().post ("third");
    EXPECT_EQ (messageLog().pendingCount(), 3);

    EXPECT_EQ (messageLog().takeNext(), "first");
    EXPECT_EQ (messageLog().pendingCount(), 2);
    EXPECT_EQ (messageLog().recall (1), "first");
    // Only one message has been shown, so depth 2 is already past the end.
    EXPECT_EQ (messageLog().recall (2), "No more messages.");

    EXPECT_EQ (messageLog().takeNext(), "second");
    EXPECT_EQ (messageLog().recall (1), "second");
    EXPECT_EQ (messageLog().recall (2), "first");

    // A pending message is not in the history until it has been shown.
    EXPECT_EQ (messageLog().recall (3), "No more messages.");
    EXPECT_EQ (messageLog().pendingCount(), 1);
}

TEST (MessageLog, PostingKeepsTheTextExactly)
{
    messageLog().post ("Ouch!  You got burnt.");
    messageLog().post ("");
    EXPECT_EQ (messageLog().takeNext(), "Ouch!  You got burnt.");
    EXPECT_EQ (messageLog().pendingCount(), 1);
    EXPECT_EQ (messageLog().takeNext(), "");
    EXPECT_EQ (messageLog().pendingCount(), 0);
}

TEST (MessageLog, KeepsExactly128ShownMessages)
{
    showMessages (128);
    EXPECT_EQ (messageLog().getHistory().size(), 128);
    // With exactly 128 shown, the deepest recall still reaches the very first message.
    EXPECT_EQ (messageLog().recall (128), "message 1");

    // A count of zero runs the loop no times: nothing is posted or taken.
    showMessages (0);
    messageLog().post ("message 129");
    messageLog().takeNext();

    EXPECT_EQ (messageLog().getHistory().size(), 128);
    EXPECT_EQ (messageLog().recall (1), "message 129");
    // The 129th shown message pushed "message 1" out, so the oldest one kept is now "message 2".
    EXPECT_EQ (messageLog().recall (128), "message 2");
    EXPECT_EQ (messageLog().recall (129), "No more messages.");
}

TEST (MessageLog, TheOldestMessagesKeepFallingOutOfTheHistory)
{
    showMessages (300);
    EXPECT_EQ (messageLog().getHistory().size(), 128);
    EXPECT_EQ (messageLog().recall (1), "message 300");
    // Only the last 128 of 300 stay, so depth 128 is message 300 - 127 = 173.
    EXPECT_EQ (messageLog().recall (128), "message 173");
    EXPECT_EQ (messageLog().recall (129), "No more messages.");
}

TEST (MessageLog, CountsTheHealthLostSinceItWasLastReset)
{
    EXPECT_EQ (messageLog().getLostHealth(), 0);
    // Amounts add up until the reset: 3 + 4 = 7.
    messageLog().addLostHealth (3);
    messageLog().addLostHealth (4);
    EXPECT_EQ (messageLog().getLostHealth(), 7);
    messageLog().resetLostHealth();
    EXPECT_EQ (messageLog().getLostHealth(), 0);
}
