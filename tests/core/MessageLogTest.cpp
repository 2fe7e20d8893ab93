/*
 * Checks the program-wide MessageLog. post queues text as pending, and takeNext hands out the
 * oldest pending message and moves it into a history. recall (n) gives the n-th most recently
 * shown message, or "No more messages." beyond the history, which keeps the last 128 shown. The
 * log also sums lost health until resetLostHealth. Each test expects an empty queue and history at
 * its start.
 */
#include "core/MessageLog.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

namespace
{
MessageLog& messageLog() { return MessageLog::getInstance(); }

// Posts each message and takes it at once, so each goes straight into the history; a failed ASSERT
// returns only from this helper.
void showMessages (int count)
{
    for (int i = 1; i <= count; ++i)
    {
        messageLog().post ("message " + juce::String (i));
        ASSERT_EQ (messageLog().takeNext(), "message " + juce::String (i));
    }
}
} // namespace

TEST (MessageLog, IsOneObjectForTheWholeProgram) { EXPECT_EQ (&MessageLog::getInstance(), &MessageLog::getInstance()); }

TEST (MessageLog, TakeNextOnAnEmptyLogGivesAnEmptyTextAndRemembersNothing)
{
    // An empty queue gives an empty text and adds nothing to the history.
    EXPECT_EQ (messageLog().takeNext(), "");
    EXPECT_EQ (messageLog().getHistory().size(), 0);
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
    EXPECT_EQ (messageLog().recall (2), "No more messages.");

    EXPECT_EQ (messageLog().takeNext(), "second");
    EXPECT_EQ (messageLog().recall (1), "second");
    EXPECT_EQ (messageLog().recall (2), "first");

    // A pending message is not in the history until it has been shown.
    EXPECT_EQ (messageLog().recall (3), "No more messages.");
    EXPECT_EQ (messageLog().pendingCount(), 1);
}

TEST (MessageLog, AQueueOfThousandsKeepsItsOrderWhilePostingAndTakingInterleave)
{
    int posted = 0, taken = 0;
    auto postSome = [&] (int count)
    {
        for (int i = 0; i < count; ++i)
            messageLog().post ("message " + juce::String (++posted));
    };
    auto takeSome = [&] (int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ (messageLog().takeNext(), "message " + juce::String (++taken));
    };

    postSome (3000);
    takeSome (1499);
    postSome (7);
    takeSome (2);
    // 3007 posted minus 1501 taken leaves 1506 pending.
    EXPECT_EQ (messageLog().pendingCount(), 3000 + 7 - 1501);
    // The oldest pending message is the first one not yet taken.
    EXPECT_EQ (messageLog().getPending()[0], "message 1502");
    EXPECT_EQ (messageLog().getPending().size(), messageLog().pendingCount());
    EXPECT_EQ (messageLog().getPending().strings.getLast(), "message 3007");

    takeSome (1506);
    EXPECT_EQ (messageLog().pendingCount(), 0);
    EXPECT_TRUE (messageLog().getPending().isEmpty());
    EXPECT_EQ (messageLog().takeNext(), "");
    EXPECT_EQ (messageLog().recall (1), "message 3007");
}

TEST (MessageLog, PostingKeepsTheTextExactly)
{
    messageLog().post ("Ouch!  You got burnt.");
    messageLog().post ("");
    EXPECT_EQ (messageLog().takeNext(), "Ouch!  You got burnt.");
    EXPECT_EQ (messageLog().pendingCount(), 1);
    // An empty message comes back as empty text, just like an empty queue; only pendingCount tells
    // the two apart.
    EXPECT_EQ (messageLog().takeNext(), "");
    EXPECT_EQ (messageLog().pendingCount(), 0);
}

TEST (MessageLog, KeepsExactly128ShownMessages)
{
    showMessages (128);
    EXPECT_EQ (messageLog().getHistory().size(), 128);
    EXPECT_EQ (messageLog().recall (128), "message 1");

    // Posts nothing, so the history is unchanged.
    showMessages (0);
    messageLog().post ("message 129");
    messageLog().takeNext();

    EXPECT_EQ (messageLog().getHistory().size(), 128);
    EXPECT_EQ (messageLog().recall (1), "message 129");
    // Showing the 129th message pushes out message 1.
    EXPECT_EQ (messageLog().recall (128), "message 2");
    EXPECT_EQ (messageLog().recall (129), "No more messages.");
}

TEST (MessageLog, TheOldestMessagesKeepFallingOutOfTheHistory)
{
    showMessages (300);
    EXPECT_EQ (messageLog().getHistory().size(), 128);
    EXPECT_EQ (messageLog().recall (1), "message 300");
    // 300 - 128 + 1 = 173, the oldest message kept.
    EXPECT_EQ (messageLog().recall (128), "message 173");
    EXPECT_EQ (messageLog().recall (129), "No more messages.");
}

TEST (MessageLog, CountsTheHealthLostSinceItWasLastReset)
{
    EXPECT_EQ (messageLog().getLostHealth(), 0);
    messageLog().addLostHealth (3);
    messageLog().addLostHealth (4);
    EXPECT_EQ (messageLog().getLostHealth(), 7);
    messageLog().resetLostHealth();
    EXPECT_EQ (messageLog().getLostHealth(), 0);
}
