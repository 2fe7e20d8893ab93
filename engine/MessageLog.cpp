/*
 * Holds posted messages in a queue until takeNext hands each out in posting order and moves it
 * into a history of at most historyLimit entries, which recall reads back from the newest.
 */
#include "engine/MessageLog.h"

MessageLog& MessageLog::getInstance()
{
    static MessageLog log;
    return log;
}

void MessageLog::post (const juce::String& text) { pending.add (text); }

juce::String MessageLog::takeNext()
{
    if (pending.isEmpty())
        return {};

    auto message = pending[0];
    pending.remove (0);
    history.add (message);

    // Each call adds only one entry, so dropping the oldest one keeps the history at historyLimit.
    if (history.size() > historyLimit)
        history.remove (0);

    return message;
}

juce::String MessageLog::recall (int n) const
{
    // recall(1) is the message taken last; with three in the history, recall(3) is history[0].
    if (n < 1 || n > history.size())
        return "No more messages.";

    return history[history.size() - n];
}

void MessageLog::clear()
{
    pending.clear();
    history.clear();
    lostHealth = 0;
}
